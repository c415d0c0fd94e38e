// Apparatus for the start test: a fixed stretch; reports the tension it receives.
import QtQuick

Rectangle {
    width: 600; height: 300
    color: "wheat"
    property bool playing: false
    property string etirement: "4"
    property string tension: ""

    Component.onCompleted: console.log("charge")
    onPlayingChanged: console.log("playing " + playing)
    onTensionChanged: console.log("tension " + tension)
}
