// Variables both ways, and Play and Stop through `playing`.
#include "tests/movie_host/movie_fixture.h"

#include <QQuickItem>

namespace {

// One property of each kind the tests convert: int, real, string, bool, var, color, a read-only
// int, and double_, bound to etirement, so it reads 14 until a write replaces the binding.
const QByteArray variablesMovie = R"(import QtQuick
Rectangle {
    width: 200; height: 100
    property int etirement: 7
    property real reel: 2.5
    property string tension: "0 N"
    property bool drapeau: false
    property var libre
    property color couleur: "red"
    readonly property int fixe: 3
    property int double_: etirement * 2
}
)";

class VariablesTest : public MovieTest {};

TEST_F(VariablesTest, ReadsPropertiesAsText) {
    loadMovie(QStringLiteral("variables.qml"), variablesMovie);
    // A color reads as #rrggbb; an unset var, a missing property and an empty name all read as
    // empty text.
    const std::pair<const char *, const char *> cases[] = {
        {"etirement", "7"}, {"reel", "2.5"}, {"tension", "0 N"},     {"drapeau", "false"},
        {"libre", ""},      {"fixe", "3"},   {"couleur", "#ff0000"}, {"width", "200"},
        {"absente", ""},    {"", ""},        {"double_", "14"},
    };
    for (const auto &[name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control_->GetVariable(QString::fromLatin1(name)), QString::fromUtf8(text));
    }
}

TEST_F(VariablesTest, WritesTextConvertedToThePropertysType) {
    // Writes to an int drop the fraction toward zero (7.9 gives 7, -7.9 gives -7); text that is no
    // number or is out of int range leaves 7. "42,2" is no real, so reel keeps 2.5, while the
    // string takes it as written; for the bool, "1" gives true and "non" false.
    const struct {
        const char *name;
        const char *written;
        const char *read;
    } cases[] = {
        {"etirement", "42", "42"},   {"etirement", " 12 ", "12"}, {"etirement", "7.9", "7"},
        {"etirement", "-7.9", "-7"}, {"etirement", "abc", "7"}, // not a number: left as it was
        {"etirement", "1e12", "7"},                             // out of range: left as it was
        {"etirement", "941557690617147690617903", "7"},         // beyond 64 bits as well
        {"reel", "42.25", "42.25"},  {"reel", "42,2", "2.5"},     {"tension", "42,2 N", "42,2 N"},
        {"tension", "", ""},         {"drapeau", "true", "true"}, {"drapeau", "1", "true"},
        {"drapeau", "non", "false"}, {"libre", "texte", "texte"}, {"couleur", "#00ff00", "#00ff00"},
        {"fixe", "9", "3"},    // read-only
        {"double_", "5", "5"}, // a write replaces the binding, as in a script
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " <- \"" << c.written << "\"");
        // Each case reloads the movie, so no earlier write or broken binding carries over.
        loadMovie(QStringLiteral("variables.qml"), variablesMovie);
        control_->SetVariable(QString::fromLatin1(c.name), QString::fromUtf8(c.written));
        EXPECT_EQ(control_->GetVariable(QString::fromLatin1(c.name)), QString::fromUtf8(c.read));
    }
}

// A write to a name the movie lacks adds no dynamic property to the root object.
TEST_F(VariablesTest, AVariableTheMovieLacksIsIgnoredOnWrite) {
    loadMovie(QStringLiteral("variables.qml"), variablesMovie);
    control_->SetVariable(QStringLiteral("absente"), QStringLiteral("x"));
    EXPECT_EQ(control_->GetVariable(QStringLiteral("absente")), QString());
    EXPECT_FALSE(control_->movieRoot()->property("absente").isValid());
}

TEST_F(VariablesTest, NothingPlayingReadsEmptyAndIgnoresEverything) {
    // A fresh control, and one whose movie cannot be played.
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken movie" : "no movie");
        // The file does not exist, so the load leaves no movie; every later call must then do
        // nothing.
        if (broken)
            load(QStringLiteral("film/absent.qml"));
        control_->SetVariable(QStringLiteral("tension"), QStringLiteral("4 N"));
        control_->Play();
        control_->Stop();
        control_->takeFocus();
        EXPECT_EQ(control_->GetVariable(QStringLiteral("tension")), QString());
        EXPECT_EQ(control_->movieRoot(), nullptr);
    }
}

// Play sets the bool "playing" to true, which runs the Timer bound to it so "tours" grows; Stop
// sets it back to false.
TEST_F(VariablesTest, PlayAndStopSetTheBoolPropertyPlaying) {
    loadMovie(QStringLiteral("lecture.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    property bool playing: false
    property int tours: 0
    Timer { interval: 10; repeat: true; running: parent.playing; onTriggered: parent.tours++ }
}
)");
    control_->Play();
    EXPECT_EQ(control_->GetVariable(QStringLiteral("playing")), QStringLiteral("true"));
    ASSERT_TRUE(waitUntil([&] { return control_->GetVariable(QStringLiteral("tours")) != "0"; }));
    control_->Stop();
    EXPECT_EQ(control_->GetVariable(QStringLiteral("playing")), QStringLiteral("false"));
}

// Play touches "playing" only when it is a bool: where it is absent it stays absent, and a string
// keeps its "non".
TEST_F(VariablesTest, PlayAndStopLeaveAMovieWithoutABoolPlayingAlone) {
    loadMovie(QStringLiteral("sans.qml"), "import QtQuick\nItem { width: 10; height: 10 }\n");
    control_->Play();
    EXPECT_FALSE(control_->movieRoot()->property("playing").isValid());

    loadMovie(QStringLiteral("texte.qml"),
              "import QtQuick\nItem { width: 10; height: 10; property string playing: \"non\" }\n");
    control_->Play();
    EXPECT_EQ(control_->GetVariable(QStringLiteral("playing")), QStringLiteral("non"));
}

} // namespace
