// Control panel for the window-title test: each click opens the next auxiliary window.
import QtQuick

Rectangle {
    id: root
    width: 300; height: 700
    color: "lightsteelblue"
    property bool playing: false
    property int clicks: 0
    readonly property var commands: ["presenter_dispositif", "plus_fuseau"]
    signal fscommand(string command, string args)

    onPlayingChanged: console.log("playing " + playing)

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (root.clicks < root.commands.length) {
                console.log("envoi " + root.commands[root.clicks])
                root.fscommand(root.commands[root.clicks], "")
                root.clicks += 1
            }
        }
    }
}
