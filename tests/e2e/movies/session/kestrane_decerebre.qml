// Decerebrate apparatus: the stretch rises by one unit a tick to 8 and is held.
import QtQuick

Rectangle {
    id: root
    width: 600; height: 300
    color: "wheat"
    property bool playing: false
    property int stretch: 0
    property string etirement: String(stretch)
    property string tension: ""

    Component.onCompleted: console.log("charge")
    onTensionChanged: console.log("tension " + tension)
    Timer {
        interval: 100; repeat: true; running: root.playing && root.stretch < 8
        onTriggered: root.stretch += 1
    }
}
