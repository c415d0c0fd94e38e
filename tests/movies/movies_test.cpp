// What every movie of the program must do: load cleanly from its own folder, name its
// controls for accessibility, send only the commands its window understands, and leave
// the program's keys alone.
#include "tests/movies/movie_fixture.h"
#include "tests/support/panel_commands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace movies_test {
namespace {

struct MovieCase {
    const char *file;
    bool playing;      // as the program leaves it: the presentation window stops its movie
    QStringList table; // the commands its window understands
    QStringList sent;  // what pressing every control sends
};

const QStringList panelCommands = [] {
    QStringList commands;
    for (const char *command : test_support::panelCommands)
        commands << QString::fromLatin1(command);
    return commands;
}();
// The "Mesures" group's commands.
const QStringList measuresCommands = {"garder_trace", "effacer_trace", "enregistrer_image",
                                      "exporter_csv"};
// The "Travaux pratiques" group's commands.
const QStringList practicalsCommands = {"travaux_pratiques", "haut_parleur"};
const QStringList legCommands = {"pattetiree", "pattelachee"};
const QStringList schemaCommands = {"fermer_xp", "showschema", "showphoto"};

void PrintTo(const MovieCase &movie, std::ostream *out) {
    *out << movie.file;
}

std::vector<MovieCase> movieCases() {
    return {
        {"menu_panel2.qml", true, panelCommands + measuresCommands + practicalsCommands,
         panelCommands + measuresCommands + practicalsCommands},
        {"kestrane_decerebre.qml", true, legCommands, legCommands},
        {"kestrane_demedulle.qml", true, legCommands, legCommands},
        {"kestrane_vide.qml", true, legCommands, {}},
        {"kestrane_xp.qml", false, {"fermer_xp", "quitter"}, {"fermer_xp"}},
        {"aide.qml", false, {"fermer_xp"}, {"fermer_xp"}},
        {"kestrane_schema.qml", true, schemaCommands, {"fermer_xp", "showphoto"}},
        {"kestrane_photo.qml", true, schemaCommands, {"fermer_xp", "showschema"}},
    };
}

std::string caseName(const testing::TestParamInfo<MovieCase> &info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    for (char &c : name) {
        if (c == '_')
            c = 'X';
    }
    return name;
}

class EveryMovie : public testing::TestWithParam<MovieCase> {};

TEST_P(EveryMovie, LoadsWithoutWarningAndOnlyFromItsFolder) {
    PlayedMovie movie(GetParam().file, GetParam().playing);
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    auto *root = qobject_cast<QQuickItem *>(movie.root());
    EXPECT_GT(root->width(), 0);
    EXPECT_GT(root->height(), 0);
    EXPECT_TRUE(movie.root()->property("playing").isValid());
    EXPECT_EQ(movie.root()->property("playing").toBool(), GetParam().playing);

    // Let it run a little: animations, timers and bindings have their say.
    QTest::qWait(300);
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
    EXPECT_TRUE(movie.guard().outside.isEmpty()) << movie.guard().outside.join('\n').toStdString();
    EXPECT_TRUE(movie.takeCommands().isEmpty()) << "a movie sends nothing by itself";
}

TEST_P(EveryMovie, NamesEveryControlForAccessibility) {
    PlayedMovie movie(GetParam().file, GetParam().playing);
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    const QList<QQuickItem *> controls = movie.controls();
    ASSERT_FALSE(controls.isEmpty());
    for (const QQuickItem *control : controls) {
        EXPECT_FALSE(accessibleName(control).trimmed().isEmpty())
            << control->objectName().toStdString();
        EXPECT_NE(accessibleRole(control), 0) << control->objectName().toStdString();
    }
}

TEST_P(EveryMovie, PressingEveryControlSendsOnlyItsWindowsCommands) {
    PlayedMovie movie(GetParam().file, GetParam().playing);
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    QSet<QString> sent;
    const QList<QQuickItem *> controls = movie.controls();
    for (QQuickItem *control : controls) {
        if (!PlayedMovie::shown(control) || !control->isEnabled())
            continue;
        movie.click(control);
        const QList<Command> commands = movie.takeCommands();
        EXPECT_LE(commands.size(), 1) << control->objectName().toStdString();
        for (const Command &command : commands) {
            EXPECT_TRUE(GetParam().table.contains(command.command))
                << command.command.toStdString() << " from " << control->objectName().toStdString();
            EXPECT_EQ(command.args, QString()) << command.command.toStdString();
            sent.insert(command.command);
        }
    }
    const QSet<QString> expected(GetParam().sent.begin(), GetParam().sent.end());
    EXPECT_EQ(sent, expected) << QStringList(sent.values()).join(' ').toStdString();
    EXPECT_TRUE(movie.problems().isEmpty()) << movie.problems().join('\n').toStdString();
}

// Return, Enter, Esc, Space, F5, Ctrl+Shift+S, Ctrl+Shift+F, Ctrl+S, Ctrl+E, Ctrl+G and
// Ctrl+Shift+G belong to the program's windows: no movie takes them, whichever of its
// controls was clicked last.
TEST_P(EveryMovie, LeavesTheProgramsKeysAlone) {
    PlayedMovie movie(GetParam().file, GetParam().playing);
    ASSERT_TRUE(movie.loaded()) << movie.problems().join('\n').toStdString();
    const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_F5, Qt::NoModifier},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_S, Qt::ControlModifier},
        {Qt::Key_E, Qt::ControlModifier},
        {Qt::Key_G, Qt::ControlModifier},
        {Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier},
    };
    // A ramp started by a click runs for a few seconds: the stretch is compared once it ends.
    QObject *ramp = movie.root()->findChild<QObject *>("horlogeRampe");
    auto checkKeys = [&](const std::string &after) {
        if (ramp) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !ramp->property("running").toBool(); }, 8000));
        }
        const QString stretch = movie.variable("etirement");
        for (const auto &[key, modifiers] : keys) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(&movie.window(), &press);
            EXPECT_FALSE(press.isAccepted()) << "key " << key << " after " << after;
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QCoreApplication::sendEvent(&movie.window(), &release);
        }
        QTest::qWait(20);
        EXPECT_TRUE(movie.takeCommands().isEmpty()) << after;
        EXPECT_EQ(movie.variable("etirement"), stretch) << after;
    };
    movie.window().requestActivate();
    checkKeys("loading");
    const QList<QQuickItem *> controls = movie.controls();
    for (QQuickItem *control : controls) {
        if (!PlayedMovie::shown(control) || !control->isEnabled())
            continue;
        movie.click(control);
        // What the click leads to, a ramp to its end included (a leg held is let go when
        // the ramp brings it back to 0 mm).
        if (ramp) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !ramp->property("running").toBool(); }, 8000));
        }
        movie.takeCommands();
        checkKeys(control->objectName().toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Movies, EveryMovie, testing::ValuesIn(movieCases()), caseName);

} // namespace
} // namespace movies_test
