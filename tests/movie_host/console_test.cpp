// What a movie prints goes to standard error, prefixed with its file's name; the program's
// own messages go on to the handler installed before.
#include "movie_host/console_output.h"
#include "tests/movie_host/movie_fixture.h"

namespace {

class ConsoleTest : public MovieTest {};

TEST_F(ConsoleTest, MovieOutputGoesToStandardErrorPrefixedWithTheFileName) {
    // Bouton.qml beside the main file serves as the Bouton type, so its output shows that each
    // file gets its own name, not the name of the file that loads it.
    write(QStringLiteral("film/Bouton.qml"),
          "import QtQuick\nItem { Component.onCompleted: console.log(\"du bouton\") }\n");
    write(QStringLiteral("film/menu_panel2.qml"), R"(import QtQuick
Item {
    width: 10; height: 10
    Bouton {}
    Component.onCompleted: {
        console.log("texte")
        console.warn("attention", 2)
        console.error("grave")
        print("imprimé")
    }
}
)");
    QString out;
    {
        // The capture is closed at the end of this block, before its text is examined.
        StderrCapture capture;
        load(QStringLiteral("film/menu_panel2.swf")); // played as menu_panel2.qml
        out = capture.text();
    }
    // console.warn joins its arguments with a space, and print is expected to come out like
    // console.log.
    for (const char *line :
         {"menu_panel2.qml: texte\n", "menu_panel2.qml: attention 2\n", "menu_panel2.qml: grave\n",
          "menu_panel2.qml: imprimé\n", "Bouton.qml: du bouton\n"}) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(line))) << line << "in:\n" << out.toStdString();
    }
    // The movie's lines must not also reach the program's previous handler.
    for (const QString &message : programMessages())
        EXPECT_FALSE(message.contains(QStringLiteral("texte"))) << message.toStdString();
}

TEST_F(ConsoleTest, TheProgramsOwnMessagesGoOnToThePreviousHandler) {
    qWarning("message du programme");
    EXPECT_TRUE(programMessages().contains(QStringLiteral("message du programme")));
}

// Feeds movieConsoleLine hand-made log contexts. Only the qml or js categories with a file: URL
// give a line: the file's base name, a colon and the message. An engine category, a missing file,
// a qrc resource or a missing category each give a null string.
TEST(ConsoleLine, OnlyScriptOutputOfAFileIsAMoviesLine) {
    const struct {
        const char *category;
        const char *file;
        const char *line; // null: not a movie's message
    } cases[] = {
        {"qml", "file:///films/menu.qml", "menu.qml: texte"},
        {"js", "file:///films/lib.js", "lib.js: texte"},
        {"default", "file:///films/menu.qml", nullptr}, // the engine's own warnings
        {"qml", nullptr, nullptr},
        {"qml", "qrc:/movie_host/Stage.qml", nullptr},
        {nullptr, "file:///films/menu.qml", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.category ? c.category : "(none)") << " "
                                        << (c.file ? c.file : "(none)"));
        const QMessageLogContext context(c.file, 3, "expression", c.category);
        const QString line = movie_host::movieConsoleLine(context, QStringLiteral("texte"));
        if (c.line)
            EXPECT_EQ(line, QString::fromLatin1(c.line));
        else
            EXPECT_TRUE(line.isNull());
    }
}

} // namespace
