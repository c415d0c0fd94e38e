// Control panel for the hostile test: once the apparatus had time to do its worst, asks
// the program to quit.
import QtQuick

Rectangle {
    id: root
    width: 300; height: 700
    color: "lightsteelblue"
    property bool playing: false
    signal fscommand(string command, string args)

    Timer {
        interval: 2500
        running: root.playing
        onTriggered: {
            console.log("quitter")
            root.fscommand("quitter", "")
        }
    }
}
