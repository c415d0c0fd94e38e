// Spinal apparatus: a fixed stretch of 4 units.
import QtQuick

Rectangle {
    width: 600; height: 300
    color: "khaki"
    property bool playing: false
    property string etirement: "4"
    property string tension: ""

    Component.onCompleted: console.log("charge")
    onTensionChanged: console.log("tension " + tension)
}
