// Control panel for the start test: says when it is loaded and played, then asks to quit.
import QtQuick

Rectangle {
    id: root
    width: 300; height: 700
    color: "lightsteelblue"
    property bool playing: false
    signal fscommand(string command, string args)

    Component.onCompleted: console.log("charge")
    onPlayingChanged: console.log("playing " + playing)

    Timer {
        interval: 1500
        running: root.playing
        onTriggered: {
            console.log("quitter")
            root.fscommand("quitter", "")
        }
    }
}
