// Presentation: says whether it plays, then closes its window.
import QtQuick

Rectangle {
    id: root
    width: 800; height: 600
    color: "white"
    property bool playing: true
    signal fscommand(string command, string args)

    Component.onCompleted: console.log("charge")
    Timer {
        interval: 600; running: true
        onTriggered: {
            console.log("playing " + root.playing + ", fermer_xp")
            root.fscommand("fermer_xp", "")
        }
    }
}
