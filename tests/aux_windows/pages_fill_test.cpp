// The four full-screen pages in their real windows and movie control, at the screen sizes
// of the classroom: each fills its panel (no blank band over 2 % of the screen), keeps its
// body text at 14 pixels or more, and keeps every text on the screen and off the band of
// buttons.
#include "aux_windows/upresxp.h"
#include "aux_windows/uschema.h"
#include "movie_host/qml_movie_control.h"
#include "tests/support/quick_items.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

MovieFactory realMovies() {
    return [](QWidget *panel) { return new movie_host::QmlMovieControl(panel); };
}

// Runs the pages from the program's movie folder, as the program does from its run
// directory.
class InMovieFolder {
public:
    InMovieFolder() : before_(QDir::currentPath()) {
        QDir::setCurrent(QStringLiteral(KESTRANE_SOURCE_DIR "/movies"));
    }
    ~InMovieFolder() { QDir::setCurrent(before_); }
    InMovieFolder(const InMovieFolder &) = delete;
    InMovieFolder &operator=(const InMovieFolder &) = delete;

private:
    QString before_;
};

// The longest run of whole rows (or whole columns) painted in the page's own background
// colour alone, a band where the page shows nothing: its length, and where it ends.
struct BlankRun {
    int length = 0;
    int end = 0;
};

BlankRun longestBlankRun(const QImage &image, QRgb background, bool rows) {
    const int lines = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    BlankRun longest;
    int run = 0;
    for (int line = 0; line < lines; ++line) {
        bool blank = true;
        for (int i = 0; i < length && blank; ++i) {
            const QRgb pixel = rows ? image.pixel(i, line) : image.pixel(line, i);
            blank = (pixel & 0xffffff) == (background & 0xffffff);
        }
        run = blank ? run + 1 : 0;
        if (run > longest.length)
            longest = {run, line + 1};
    }
    return longest;
}

bool shown(const QQuickItem *item) {
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}

bool insideNamed(const QQuickItem *item, const QString &prefix) {
    for (; item; item = item->parentItem()) {
        if (item->objectName().startsWith(prefix))
            return true;
    }
    return false;
}

// The size a text shows at on the screen, in pixels.
qreal shownPixelSize(const QQuickItem *text) {
    const QFont font = text->property("font").value<QFont>();
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    const QRectF unit = text->mapRectToScene(QRectF(0, 0, 100, 100));
    return size * unit.height() / 100;
}

class PagesFill : public testing::Test {
protected:
    InMovieFolder movieFolder;
    std::unique_ptr<MovieWindow> window;

    movie_host::QmlMovieControl *openPresentation(const char *film, QSize screen) {
        auto *form = new TFormPresentationXP(FormPresentationXP, realMovies());
        window.reset(form);
        form->NomFilm = QString::fromLatin1(film);
        show(screen);
        form->Redim1Click();
        return qobject_cast<movie_host::QmlMovieControl *>(form->Flash1);
    }
    movie_host::QmlMovieControl *openSchema(bool photo, QSize screen) {
        auto *form = new TFormSchema(FormSchema, realMovies());
        window.reset(form);
        show(screen);
        form->FormActivate();
        if (photo)
            form->FlashFSCommand(QStringLiteral("showphoto"), QString());
        return qobject_cast<movie_host::QmlMovieControl *>(form->Flash);
    }
    void show(QSize screen) {
        window->setGeometry(QRect(QPoint(0, 0), screen));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // With KESTRANE_CAPTURES set to a folder, the pages shown at 1024 × 768 and
    // 1920 × 1080 are also saved there as PNG pictures of the whole window, for the
    // documentation (scripts/screenshots.sh).
    void capture(QSize screen, const QString &name, movie_host::QmlMovieControl *control) {
        const QString folder = qEnvironmentVariable("KESTRANE_CAPTURES");
        if (folder.isEmpty() || (screen != QSize(1024, 768) && screen != QSize(1920, 1080)))
            return;
        const QString file = QStringLiteral("%1/%2_%3x%4.png")
                                 .arg(folder, name)
                                 .arg(screen.width())
                                 .arg(screen.height());
        // The window's own grab leaves the Qt Quick view blank: the view's frame goes on it.
        QPixmap picture = window->grab();
        QPainter painter(&picture);
        painter.drawImage(control->view()->mapTo(window.get(), QPoint(0, 0)),
                          control->view()->grabFramebuffer());
        painter.end();
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
    }

    // Checks the page as it shows now.
    void checkPage(movie_host::QmlMovieControl *control, QSize screen, const std::string &what) {
        SCOPED_TRACE(what);
        QQuickItem *root = control->movieRoot();
        ASSERT_NE(root, nullptr) << control->errorText().toStdString();
        QQuickWidget *view = control->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return root->size() == QSizeF(view->size()); }))
            << "the page is laid out at its panel's size";
        EXPECT_EQ(root->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        EXPECT_EQ(root->mapRectToScene(QRectF(0, 0, 100, 100)).width(), 100) << "unscaled";

        // The panel fills the screen below the menu bar, and the page fills the panel.
        const QImage image = view->grabFramebuffer();
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(view->height(), screen.height() * 0.9);
        EXPECT_GE(view->width(), screen.width() - 4);
        const QRgb background = root->property("color").value<QColor>().rgb();
        const BlankRun rows = longestBlankRun(image, background, true);
        EXPECT_LE(rows.length, 0.02 * screen.height())
            << "rows of background alone, up to row " << rows.end;
        if (HasFailure() && !qEnvironmentVariableIsEmpty("KESTRANE_FAILED_PAGES"))
            image.save(qEnvironmentVariable("KESTRANE_FAILED_PAGES") + '/' +
                       QString::fromStdString(what).replace(' ', '_') + ".png");
        const BlankRun columns = longestBlankRun(image, background, false);
        EXPECT_LE(columns.length, 0.02 * screen.width())
            << "columns of background alone, up to column " << columns.end;

        // Texts: big enough, on the screen, clear of the band of buttons.
        const QQuickItem *foot = nullptr;
        const QList<QQuickItem *> items = allItems(root);
        for (const QQuickItem *item : items) {
            if (item->objectName() == QLatin1String("piedDePage"))
                foot = item;
        }
        ASSERT_NE(foot, nullptr);
        const QRectF footRect = foot->mapRectToScene(QRectF(0, 0, foot->width(), foot->height()));
        const QRectF screenRect(QPointF(0, 0), view->size());
        int checked = 0;
        for (const QQuickItem *item : items) {
            if (!item->inherits("QQuickText") || !shown(item) ||
                item->property("text").toString().trimmed().isEmpty())
                continue;
            ++checked;
            const QString text = item->property("text").toString().left(50);
            // The apparatus drawing that two pages load is another movie's, whose labels
            // are checked at its own size with that movie.
            if (insideLoader(item))
                continue;
            // Labels drawn inside a figure scale with it; running text does not go under 14.
            const bool inFigure = insideNamed(item, QStringLiteral("figure")) ||
                                  insideNamed(item, QStringLiteral("schemaArcReflexe"));
            EXPECT_GE(shownPixelSize(item) + 0.01, inFigure ? 11.5 : 14.0) << text.toStdString();
            const QRectF box =
                item->mapRectToScene(QRectF(0, 0, item->property("contentWidth").toReal(),
                                            item->property("contentHeight").toReal()));
            EXPECT_TRUE(screenRect.contains(box.adjusted(1, 1, -1, -1))) << text.toStdString();
            if (!insideNamed(item, QStringLiteral("piedDePage"))) {
                EXPECT_FALSE(footRect.intersects(box.adjusted(1, 1, -1, -1)))
                    << "over the buttons: " << text.toStdString();
            }
        }
        EXPECT_GT(checked, 3);
    }
};

const QSize screens[] = {{1024, 768}, {1366, 768}, {1920, 1080}, {1280, 1024}};

std::string sizeName(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

TEST_F(PagesFill, PresentationEverySlideAtEverySize) {
    for (const QSize screen : screens) {
        movie_host::QmlMovieControl *control = openPresentation("kestrane_xp.swf", screen);
        ASSERT_NE(control, nullptr);
        QQuickItem *root = control->movieRoot();
        ASSERT_NE(root, nullptr) << control->errorText().toStdString();
        const int slides = root->property("nombrePages").toInt();
        ASSERT_GE(slides, 8);
        for (int slide = 0; slide < slides; ++slide) {
            root->setProperty("page", slide);
            checkPage(control, screen, sizeName(screen) + " slide " + std::to_string(slide + 1));
            if (slide == 0 || slide == 4)
                capture(screen, QStringLiteral("presentation%1").arg(slide == 0 ? "" : "_fibres"),
                        control);
        }
    }
}

TEST_F(PagesFill, HelpSchemaAndPhotoAtEverySize) {
    for (const QSize screen : screens) {
        const struct {
            const char *name;
            std::function<movie_host::QmlMovieControl *()> open;
        } pages[] = {
            {"help", [&] { return openPresentation("aide.swf", screen); }},
            {"schema", [&] { return openSchema(false, screen); }},
            {"photo", [&] { return openSchema(true, screen); }},
        };
        for (const auto &page : pages) {
            movie_host::QmlMovieControl *control = page.open();
            ASSERT_NE(control, nullptr);
            checkPage(control, screen, page.name + (' ' + sizeName(screen)));
            capture(screen, QString::fromLatin1(page.name), control);
        }
    }
}

// The rule is the page's own: a movie that does not ask to fill its panel keeps the
// uniform fit, with its bands.
TEST_F(PagesFill, OtherMoviesKeepTheUniformFit) {
    movie_host::QmlMovieControl *control = openSchema(false, {1024, 768});
    QQuickItem *root = control->movieRoot();
    ASSERT_NE(root, nullptr);
    control->setMovie(QDir::currentPath() + QStringLiteral("/kestrane_vide.swf"));
    root = control->movieRoot();
    ASSERT_NE(root, nullptr) << control->errorText().toStdString();
    EXPECT_FALSE(root->property("remplirPanneau").isValid());
    const QSizeF stage = root->size();
    const QRectF shownRect = root->mapRectToScene(QRectF(QPointF(), stage));
    EXPECT_NEAR(shownRect.width() / stage.width(), shownRect.height() / stage.height(), 1e-9);
    EXPECT_TRUE(qFuzzyCompare(shownRect.width(), control->view()->width()) ||
                qFuzzyCompare(shownRect.height(), control->view()->height()));
}

} // namespace
