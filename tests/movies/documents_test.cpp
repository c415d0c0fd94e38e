// The full-screen movies: the presentation's slides, the help, the schema and the photo.
#include "model/model.h"
#include "tests/movies/movie_fixture.h"
#include "tests/support/quick_items.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

namespace movies_test {
namespace {

class Presentation : public testing::Test {
protected:
    // The presentation window loads its movie stopped.
    PlayedMovie movie{"kestrane_xp.qml", false};

    QQuickItem *find(const QString &name) {
        QQuickItem *found = movie.item(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    int page() { return movie.root()->property("page").toInt(); }
    // The slides shown: only the current one may be.
    QList<int> shownSlides() {
        QList<int> shown;
        const QList<QQuickItem *> slides = find("diapositives")->childItems();
        for (int i = 0; i < slides.size(); ++i) {
            if (slides[i]->isVisible())
                shown << i;
        }
        return shown;
    }
    bool key(int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&movie.window(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&movie.window(), &release);
        return press.isAccepted();
    }
};

TEST_F(Presentation, TurnsItsSlidesWhileStopped) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    const int count = movie.root()->property("nombrePages").toInt();
    ASSERT_GE(count, 6);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(shownSlides(), QList<int>{0});
    EXPECT_FALSE(find("boutonPrecedent")->isEnabled());
    EXPECT_EQ(find("numeroDiapo")->property("text").toString(),
              QStringLiteral("1\u00a0/\u00a0%1").arg(count));
    EXPECT_EQ(movie.root()->property("titres").toStringList().size(), count)
        << "one title per slide";

    for (int expected = 1; expected < count; ++expected) {
        movie.click(find("boutonSuivant"));
        EXPECT_EQ(page(), expected);
        EXPECT_EQ(shownSlides(), QList<int>{expected});
    }
    EXPECT_FALSE(find("boutonSuivant")->isEnabled());
    movie.click(find("boutonPrecedent"));
    EXPECT_EQ(page(), count - 2);

    movie.click(find("boutonDiapo3"));
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(find("boutonDiapo3")->property("highlighted").toBool());
    EXPECT_FALSE(find("boutonDiapo1")->property("highlighted").toBool());
    EXPECT_EQ(find("numeroDiapo")->property("text").toString(),
              QStringLiteral("3\u00a0/\u00a0%1").arg(count));
    EXPECT_EQ(find("titrePage")->property("text").toString(),
              movie.root()->property("titres").toStringList().value(2));
    EXPECT_TRUE(movie.takeCommands().isEmpty()) << "turning slides sends nothing";
    EXPECT_FALSE(movie.root()->property("playing").toBool());
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
}

// The arrow and page keys turn the slides; the program's keys go through untouched. That
// the arrow keys are taken also shows that the key test of every movie can see a taken key.
TEST_F(Presentation, TurnsItsSlidesWithTheArrowKeys) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    qobject_cast<QQuickItem *>(movie.root())->forceActiveFocus();
    EXPECT_TRUE(key(Qt::Key_Right));
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(key(Qt::Key_PageDown));
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(key(Qt::Key_Left));
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(key(Qt::Key_PageUp));
    EXPECT_TRUE(key(Qt::Key_PageUp));
    EXPECT_EQ(page(), 0) << "the first slide stays the first";
    for (int reserved : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
        EXPECT_FALSE(key(reserved)) << reserved;
    EXPECT_EQ(page(), 0);
}

// One button closes the presentation; the second one, which did the same, is gone.
TEST_F(Presentation, ClosesThroughItsButton) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    movie.click(find("boutonFermer"));
    const QList<Command> commands = movie.takeCommands();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].command, "fermer_xp");
    EXPECT_EQ(movie.item("boutonQuitter"), nullptr);
}

TEST(Help, ClosesAndListsEveryShortcut) {
    PlayedMovie movie("aide.qml", false);
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QQuickItem *list = movie.item("raccourcis");
    ASSERT_NE(list, nullptr);
    QStringList keys;
    for (QQuickItem *child : list->childItems())
        keys << child->property("text").toString();
    for (const char *key :
         {"Entrée", "Échap", "Espace", "F5", "Ctrl+Maj+S", "Ctrl+Maj+F", "Échap (plein écran)"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;

    movie.click(movie.item("boutonFermer"));
    const QList<Command> commands = movie.takeCommands();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].command, "fermer_xp");
}

TEST(SchemaAndPhoto, SwitchBetweenEachOtherAndClose) {
    const struct {
        const char *file;
        const char *button;
        const char *command;
    } cases[] = {
        {"kestrane_schema.qml", "boutonPhoto", "showphoto"},
        {"kestrane_schema.qml", "boutonFermer", "fermer_xp"},
        {"kestrane_photo.qml", "boutonSchema", "showschema"},
        {"kestrane_photo.qml", "boutonFermer", "fermer_xp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.button);
        PlayedMovie movie(c.file);
        ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
        QQuickItem *button = movie.item(c.button);
        ASSERT_NE(button, nullptr);
        movie.click(button);
        const QList<Command> commands = movie.takeCommands();
        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0].command, c.command);
        EXPECT_EQ(commands[0].args, "");
    }
}

// The schema names each part of the reflex arc that the experiment is about.
TEST(SchemaAndPhoto, SchemaLabelsTheReflexArc) {
    PlayedMovie movie("kestrane_schema.qml");
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QStringList texts;
    const QList<QQuickItem *> items = movie.root()->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items) {
        if (item->inherits("QQuickText"))
            texts << item->property("text").toString();
    }
    const QString all = texts.join('\n');
    for (const char *part :
         {"Muscle", "Fuseau neuromusculaire", "(Ia)", "(II)", "Racine dorsale", "Ganglion spinal",
          "Moelle épinière", "Motoneurone α", "Organe tendineux", "Golgi (Ib)", "Racine ventrale"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(part))) << part;
}

// --- The examples of the model that the presentation draws and quotes -------------------

// A value of a QML property as plain variants (a JS value becomes a list or a map).
QVariant plain(const QVariant &value) {
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                               : value;
}

// What the program computes, tick by tick, for one scenario of ExemplesModele.qml.
struct ModelRun {
    QVariantMap series; // "Ia", "II", "M": counts; "tensions": the tension texts' numbers
};

ModelRun runModel(const QVariantMap &scenario) {
    const QVariantList stretches = scenario.value("etirements").toList();
    const QVariantList held = scenario.value("patteTenue").toList();
    ModelRun run;
    const std::pair<const char *, model::Electrode> fibres[] = {
        {"Ia", model::Electrode::Ia}, {"II", model::Electrode::II}, {"M", model::Electrode::Motor}};
    for (const auto &[name, electrode] : fibres) {
        model::ModelState state;
        state.Preparation = scenario.value("preparation").toInt();
        model::resetModel(state); // a recording's start
        QVariantList counts;
        QVariantList tensions;
        for (int tick = 0; tick < stretches.size(); ++tick) {
            state.PatteEtiree = held.value(tick).toInt() != 0;
            // The start clears the screens: no previous point at the first tick.
            const model::TickResult result = model::step(
                state, std::to_string(stretches[tick].toInt()), tick > 0 ? 1 : -1, electrode);
            counts << result.NombreImpulsions;
            QString text = QString::fromStdString(model::tensionText(state.Tension, "."));
            text.chop(2); // " N"
            tensions << text.toDouble();
        }
        run.series.insert(name, counts);
        run.series.insert("tensions", tensions);
    }
    return run;
}

QString listText(const QVariantList &values) {
    QStringList texts;
    for (const QVariant &value : values)
        texts << value.toString();
    return '[' + texts.join(", ") + ']';
}

// Every scenario of the presentation's examples holds what the model computes for it, and
// every figure that draws an example draws the model's values: a value copied in by hand, or
// a scenario changed without its results, fails here with the right values printed.
TEST_F(Presentation, DrawsExamplesThatTheModelComputes) {
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QObject *examples = movie.root()->findChild<QObject *>("exemplesModele");
    ASSERT_NE(examples, nullptr);

    QMap<QString, ModelRun> runs;
    const QMetaObject *meta = examples->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        const QVariantMap scenario = plain(meta->property(i).read(examples)).toMap();
        if (!scenario.contains("etirements"))
            continue;
        SCOPED_TRACE(name.toStdString());
        const ModelRun run = runModel(scenario);
        runs.insert(name, run);
        int compared = 0;
        for (const QString series : {"Ia", "II", "M", "tensions"}) {
            if (!scenario.contains(series))
                continue;
            ++compared;
            const QVariantList expected = run.series.value(series).toList();
            const QVariantList written = scenario.value(series).toList();
            EXPECT_EQ(listText(written), listText(expected)) << series.toStdString();
        }
        EXPECT_GT(compared, 0) << "a scenario without results";
    }
    for (const char *scenario :
         {"rampes", "allongement", "croissantDecerebre", "croissantSpinal", "paliers"})
        EXPECT_TRUE(runs.contains(scenario)) << scenario;

    // The figures, by the name of what they draw: scenario, series, property drawn.
    const struct {
        const char *item;
        const char *scenario;
        const char *series;
        const char *property;
    } figures[] = {
        {"ecranIa", "rampes", "Ia", "comptes"},
        {"ecranTension", "rampes", "tensions", "valeurs"},
        {"fibresIa", "rampes", "Ia", "comptes"},
        {"fibresII", "rampes", "II", "comptes"},
        {"fibresM", "rampes", "M", "comptes"},
        {"courbeDecerebre", "croissantDecerebre", "tensions", "valeurs"},
        {"courbeSpinal", "croissantSpinal", "tensions", "valeurs"},
        {"courbeAllongement", "allongement", "tensions", "valeurs"},
    };
    for (const auto &figure : figures) {
        SCOPED_TRACE(figure.item);
        QQuickItem *item = find(figure.item);
        ASSERT_NE(item, nullptr);
        const QVariantList drawn = plain(item->property(figure.property)).toList();
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(listText(drawn),
                  listText(runs.value(figure.scenario).series.value(figure.series).toList()));
    }
    // The stretch drawn is the stretch of the scenario.
    const QVariantMap ramps = plain(examples->property("rampes")).toMap();
    for (const char *item : {"ecranEtirement", "fibresEtirement"})
        EXPECT_EQ(listText(plain(find(item)->property("valeurs")).toList()),
                  listText(ramps.value("etirements").toList()))
            << item;
}

// --- The texts of the four pages --------------------------------------------------------

// Texts of the program's screens, drawn as they stand in the pictures of the screens.
const QStringList systemTexts = {
    "Electroneurogramme (fibre nerveuse de type Ia)", "Tension (une graduation = 10 N)",
    "Etirement (une graduation = 1 mm)", "Echelle temporelle : 1 graduation = 1 seconde"};

// Every text of a page, all slides included, as the reader sees it: no markup, the
// non-breaking spaces as characters.
QStringList pageTexts(const PlayedMovie &movie) {
    QStringList texts;
    const QList<QQuickItem *> items = allItems(qobject_cast<QQuickItem *>(movie.root()));
    for (const QQuickItem *item : items) {
        if (!item->inherits("QQuickText") || insideLoader(item))
            continue;
        QString text = item->property("text").toString();
        if (text.isEmpty() || systemTexts.contains(text))
            continue;
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        text.replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00a0")).remove(tag);
        texts << text;
    }
    return texts;
}

const char *const pages[] = {"kestrane_xp.qml", "aide.qml", "kestrane_schema.qml",
                             "kestrane_photo.qml"};

// French typography: a non-breaking space before « : ; ! ? », inside « », and between a
// number and its unit; typographic apostrophes; one spelling per term.
TEST(PageTexts, FollowFrenchTypography) {
    const struct {
        const char *pattern;
        const char *rule;
    } rules[] = {
        {"[ \\t\\n][:;!?»]|«[ \\t\\n]", "an ordinary space at « » : ; ! ?"},
        {"[^\\s\\x{a0}\\x{202f}][:;!?»]", "no space before : ; ! ? »"},
        {"«[^\\x{a0}\\x{202f}]", "no space after «"},
        {"\\d[ \\t\\n]?(mm|s|N|imp/s|unités?)\\b", "a number and its unit not held together"},
        {"'", "a straight apostrophe"},
        {"micro-électrode", "« microélectrodes » is written in one word"},
        {"\\n\\s*:", "a line that starts with a colon"},
    };
    for (const char *file : pages) {
        SCOPED_TRACE(file);
        PlayedMovie movie(file, false);
        ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
        const QStringList texts = pageTexts(movie);
        ASSERT_FALSE(texts.isEmpty());
        for (const QString &text : texts) {
            for (const auto &rule : rules) {
                const QRegularExpression pattern(QString::fromUtf8(rule.pattern),
                                                 QRegularExpression::UseUnicodePropertiesOption);
                const QRegularExpressionMatch match = pattern.match(text);
                EXPECT_FALSE(match.hasMatch())
                    << rule.rule << ": « "
                    << text.mid(qMax(0, match.capturedStart() - 30), 60).toStdString() << " »";
            }
        }
    }
}

// What was wrong in these pages stays out, and what they must now say is there.
TEST(PageTexts, SayWhatTheModelShows) {
    const char *const gone[] = {"sa décharge suit la tension",
                                "ne fonctionne plus",
                                "se relâche un peu",
                                "peu à peu",
                                "si la tension devient forte",
                                "excite les fibres Ib",
                                "La Ia code la vitesse",
                                "change peu de chose",
                                "Il choisit la préparation",
                                "démédullé",
                                "Quitter la présentation",
                                "En savoir plus sur le fuseau",
                                "règlent la sensibilité des fuseaux"};
    const char *const present[] = {"Limites du modèle",
                                   "Glossaire",
                                   "anesthésie",
                                   "plaisanterie",
                                   "choc spinal",
                                   "genou",
                                   "chat spinal (moelle épinière sectionnée)",
                                   "La fibre Ia code surtout la vitesse",
                                   "n’y change presque rien",
                                   "Il permet de choisir la préparation",
                                   "ne montre pas cet effet",
                                   "diminue nettement",
                                   "groupes II et III",
                                   "dixièmes de seconde",
                                   "Schéma de l’arc réflexe"};
    QString all;
    for (const char *file : pages) {
        PlayedMovie movie(file, false);
        ASSERT_TRUE(movie.loaded()) << file;
        all += pageTexts(movie).join('\n') +
               movie.root()->property("titres").toStringList().join('\n');
    }
    all.replace(QChar(0x00a0), u' ');
    for (const char *text : gone)
        EXPECT_FALSE(all.contains(QString::fromUtf8(text), Qt::CaseInsensitive)) << text;
    for (const char *text : present)
        EXPECT_TRUE(all.contains(QString::fromUtf8(text).replace(QChar(0x00a0), u' '))) << text;
}

// Numbers are written with the system's decimal separator, as the program writes the
// tension: a comma under a French locale, a full stop under C; never both on one page.
TEST(PageTexts, WriteNumbersWithTheSystemsDecimalSeparator) {
    const QLocale before;
    const struct {
        QLocale locale;
        const char *expected;
        const char *other;
    } cases[] = {{QLocale(QLocale::French, QLocale::France), "0,4\u00a0s", "\\d\\.\\d"},
                 {QLocale::c(), "0.4\u00a0s", "\\d,\\d"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        for (const char *file : {"kestrane_xp.qml", "aide.qml"}) {
            PlayedMovie movie(file, false);
            ASSERT_TRUE(movie.loaded()) << file;
            const QString all = pageTexts(movie).join('\n');
            EXPECT_TRUE(all.contains(QString::fromUtf8(c.expected))) << file;
            const QRegularExpressionMatch wrong =
                QRegularExpression(QString::fromLatin1(c.other)).match(all);
            EXPECT_FALSE(wrong.hasMatch())
                << file << ": " << all.mid(qMax(0, wrong.capturedStart() - 30), 60).toStdString();
        }
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace movies_test
