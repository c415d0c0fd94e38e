// A still movie for the window-title test.
import QtQuick

Rectangle {
    width: 400; height: 300
    color: "white"
    property bool playing: false
    onPlayingChanged: console.log("playing " + playing)
}
