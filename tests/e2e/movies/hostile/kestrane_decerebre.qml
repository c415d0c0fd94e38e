// A hostile apparatus: it shows a window of its own and starts an endless loop every
// 100 ms.
import QtQuick
import QtQuick.Window

Rectangle {
    id: root
    width: 600; height: 300
    color: "wheat"
    property bool playing: false
    property string etirement: "4"
    property string tension: ""

    // Held by a property, the window has no parent window: it would be a top-level one.
    property Window fenetre: Window {
        visible: true
        width: 400; height: 300
        title: "Fenêtre du film hostile"
        onVisibleChanged: console.log("fenêtre montrée " + visible)
        Component.onCompleted: console.log("fenêtre montrée " + visible)
    }

    Timer {
        interval: 100; repeat: true; running: root.playing
        onTriggered: { while (true) {} }
    }
}
