// The texts of the control panel and the apparatus: French typography, numbers with the
// system's decimal separator, and the figures they quote taken from the model.
#include "model/model.h"
#include "tests/movies/movie_fixture.h"

#include <QLocale>
#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace movies_test {
namespace {

// Every text the movie shows or gives to assistive technology, with where it comes from.
QList<QPair<QString, QString>> textsOf(const PlayedMovie &movie) {
    QList<QPair<QString, QString>> texts;
    QList<QQuickItem *> pending{qobject_cast<QQuickItem *>(movie.root())};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        pending << item->childItems();
        const QString where = item->objectName().isEmpty()
                                  ? QString::fromLatin1(item->metaObject()->className())
                                  : item->objectName();
        if (item->inherits("QQuickText"))
            texts.append({where, item->property("text").toString()});
        for (QObject *child : item->children())
            if (child->inherits("QQuickAccessibleAttached")) {
                texts.append({where + " (nom accessible)", child->property("name").toString()});
                texts.append({where + " (description)", child->property("description").toString()});
            }
    }
    return texts;
}

struct Rule {
    const char *what;
    QRegularExpression pattern; // what must not appear
};

const std::vector<Rule> &rules() {
    static const std::vector<Rule> list = {
        {"no ordinary space before : ; ! ?", QRegularExpression(QStringLiteral(" [:;!?]"))},
        {"a non-breaking space before : ; ! ?",
         QRegularExpression(QStringLiteral("[^\\x{a0}\\x{202f}][:;!?](\\s|$)"))},
        {"a non-breaking space inside « »",
         QRegularExpression(QStringLiteral("«[^\\x{a0}\\x{202f}]|[^\\x{a0}\\x{202f}]»"))},
        {"a non-breaking space between a number and its unit",
         QRegularExpression(
             QStringLiteral("\\d[ ]?(mm|s|N|imp/s|unités?|secondes?|newtons)(?![\\w/])"))},
        {"typographic apostrophes", QRegularExpression(QStringLiteral("'"))},
        {"no line starting with a colon", QRegularExpression(QStringLiteral("(^|\\n)\\s*:"))},
        {"one spelling: microélectrodes",
         QRegularExpression(QStringLiteral("micro-électrode"),
                            QRegularExpression::CaseInsensitiveOption)},
        {"the spinal cat is a chat spinal in our own texts",
         QRegularExpression(QStringLiteral("démédullé"),
                            QRegularExpression::CaseInsensitiveOption)},
    };
    return list;
}

class OurTexts : public testing::TestWithParam<const char *> {};

TEST_P(OurTexts, FollowFrenchTypography) {
    PlayedMovie movie(GetParam());
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    // A few states, so that texts that depend on them are seen too.
    QList<QPair<QString, QString>> texts = textsOf(movie);
    if (movie.root()->property("etirement").isValid()) {
        for (const char *stretch : {"1", "3", "10"}) {
            movie.setVariable("etirement", QString::fromLatin1(stretch));
            texts += textsOf(movie);
        }
    } else {
        for (const char *animal : {"aucun", "demedulle"}) {
            movie.setVariable("animal", QString::fromLatin1(animal));
            movie.setVariable("frequence", QStringLiteral("21"));
            texts += textsOf(movie);
        }
    }
    ASSERT_GT(texts.size(), 10);
    for (const Rule &rule : rules())
        for (const auto &[where, text] : texts) {
            const QRegularExpressionMatch found = rule.pattern.match(text);
            EXPECT_FALSE(found.hasMatch())
                << rule.what << ": " << where.toStdString() << ": «" << text.toStdString()
                << "» at «" << found.captured().toStdString() << "»";
        }
}

// "menu_panel2.qml" gives "menupanel2".
std::string movieName(const testing::TestParamInfo<const char *> &movie) {
    std::string name = movie.param;
    name = name.substr(0, name.find('.'));
    std::erase(name, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Movies, OurTexts,
                         testing::Values("menu_panel2.qml", "kestrane_decerebre.qml",
                                         "kestrane_demedulle.qml", "kestrane_vide.qml"),
                         movieName);

// Every button shows its whole text on one line: none is cut short or wraps ("Pause /
// reprise" did), whatever the state.
TEST_P(OurTexts, EveryButtonShowsItsWholeText) {
    PlayedMovie movie(GetParam());
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    for (QQuickItem *control : movie.controls()) {
        auto *label = control->property("contentItem").value<QQuickItem *>();
        if (!label || !label->inherits("QQuickText"))
            continue;
        EXPECT_FALSE(label->property("truncated").toBool())
            << control->objectName().toStdString() << ": "
            << label->property("text").toString().toStdString();
        EXPECT_EQ(label->property("lineCount").toInt(), 1) << control->objectName().toStdString();
    }
}

// The apparatus writes its numbers as the program writes the tension: with the system's
// decimal separator. Each case loads the movie under that locale.
TEST(OurNumbers, UseTheSystemsDecimalSeparator) {
    struct Case {
        QLocale locale;
        const char *fast, *stretch, *tension;
    };
    const Case cases[] = {
        {QLocale(QLocale::French, QLocale::France), "Étirer vite (0,4\u00a0s)", "1,5\u00a0mm",
         "42,2 N"},
        {QLocale::c(), "Étirer vite (0.4\u00a0s)", "1.5\u00a0mm", "42.2 N"},
    };
    const QLocale before;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        PlayedMovie movie("kestrane_decerebre.qml");
        ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
        movie.setVariable("etirement", QStringLiteral("3"));
        EXPECT_EQ(movie.item("boutonEtirerVite")->property("text").toString(),
                  QString::fromUtf8(c.fast));
        EXPECT_EQ(movie.item("affichageEtirement")->property("text").toString(),
                  QString::fromUtf8(c.stretch));
        // The tension, as the program writes it under that locale, is shown as it comes.
        const std::string tension =
            model::tensionText(42.25, c.locale.decimalPoint().toStdString());
        EXPECT_EQ(tension, c.tension);
        movie.setVariable("tension", QString::fromStdString(tension));
        EXPECT_EQ(movie.item("affichageTension")->property("text").toString(),
                  QString::fromUtf8(c.tension).replace(' ', u'\u00a0'));
    }
    QLocale::setDefault(before);
}

// The resting tensions that the apparatus's heading quotes are the model's: the tension
// sent at a stretch of 0 for the decerebrate and the spinal cat.
TEST(OurFigures, TheRestingTensionsComeFromTheModel) {
    struct Case {
        const char *movie;
        int32_t preparation;
    };
    for (const Case &c : {Case{"kestrane_decerebre.qml", 1}, Case{"kestrane_demedulle.qml", 2}}) {
        SCOPED_TRACE(c.movie);
        model::ModelState state;
        state.Preparation = c.preparation;
        model::resetModel(state);
        for (int tick = 0; tick < 20; ++tick)
            model::step(state, "0", -1, model::Electrode::II);
        const QString atRest =
            QString::fromStdString(model::tensionText(state.Tension, ",")).replace(' ', u'\u00a0');
        PlayedMovie movie(c.movie);
        ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
        const QString heading = movie.item("explicationPreparation")->property("text").toString();
        EXPECT_TRUE(heading.contains(atRest + QStringLiteral(" au repos")))
            << heading.toStdString() << " / " << atRest.toStdString();
    }
}

// What the headings say of the two cats is what the model does with a stretch held at
// 8 units: the decerebrate cat's motor fibre fires and its tension far exceeds the spinal
// cat's, which is the muscle's elasticity alone (twice the stretch) with a silent motor fibre.
TEST(OurFigures, TheReflexOfOneCatAndTheElasticityOfTheOther) {
    auto held = [](int32_t preparation, model::Electrode electrode) {
        model::ModelState state;
        state.Preparation = preparation;
        model::resetModel(state);
        model::TickResult result{};
        for (const char *stretch : {"0", "2", "4", "6", "8", "8", "8", "8"})
            result = model::step(state, stretch, 1, electrode);
        return std::pair{state.Tension, result.NombreImpulsions};
    };
    const auto [decerebrateTension, decerebrateMotor] = held(1, model::Electrode::Motor);
    const auto [spinalTension, spinalMotor] = held(2, model::Electrode::Motor);
    EXPECT_GT(decerebrateMotor, 0);
    EXPECT_EQ(spinalMotor, 0);
    EXPECT_EQ(spinalTension, 16.0);
    EXPECT_GT(decerebrateTension, 2 * spinalTension);
}

} // namespace
} // namespace movies_test
