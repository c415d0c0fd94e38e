import QtQuick
import QtQuick.Shapes

// The stretching apparatus as drawn: the preparation on its table (or the empty table), the
// knee and ankle clamps, the thread, the force gauge on its carriage, the motor, the
// micro-electrodes and a ruler in millimetres. The muscle lengthens and the carriage moves
// with "etirement". Drawn in a 470 × 214 box; loaded by the apparatus, presentation and
// photo movies.
Item {
    id: scene

    property real etirement: 0          // stretch in units (2 units = 1 mm)
    property bool avecChat: true
    property string section: ""          // "decerebre", "demedulle" or ""
    property bool patteMaintenue: false
    property bool playing: false
    readonly property real pixelsParUnite: 4

    property real respiration: 0
    SequentialAnimation on respiration {
        objectName: "animationRespiration"
        running: scene.playing && scene.avecChat
        loops: Animation.Infinite
        NumberAnimation {
            from: 0
            to: 1
            duration: 1400
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            from: 1
            to: 0
            duration: 1800
            easing.type: Easing.InOutSine
        }
    }

    objectName: "scene"
    width: 470
    height: 214
    clip: true

    readonly property real origineX: 10
    readonly property real origineY: 30
    readonly property real allongement: scene.etirement * scene.pixelsParUnite
    // The point the thread pulls: the tendon's end, or the empty hook.
    readonly property real crochetX: origineX + 330 + allongement
    readonly property real crochetY: origineY + 100
    readonly property real chariotX: crochetX + 26

    // Table.
    Rectangle {
        x: 0
        y: 174
        width: parent.width
        height: 8
        color: "#7f8c8d"
    }
    Rectangle {
        x: 0
        y: 182
        width: parent.width
        height: 32
        color: "#d5dbdb"
    }

    // Micro-electrodes on the dorsal roots, from above.
    Rectangle {
        x: 214
        y: 0
        width: 14
        height: 26
        color: "#566573"
        visible: scene.avecChat
    }
    Shape {
        anchors.fill: parent
        visible: scene.avecChat
        ShapePath {
            strokeColor: "#17202a"
            strokeWidth: 1.5
            fillColor: "transparent"
            startX: 221
            startY: 26
            PathLine {
                x: 221
                y: 84
            }
        }
    }
    Text {
        x: 232
        y: 4
        text: "micro-électrodes"
        font.pixelSize: 11
        color: "#17202a"
        visible: scene.avecChat
    }

    Loader {
        id: chat
        x: scene.origineX
        y: scene.origineY
        active: scene.avecChat
        Component.onCompleted: {
            if (scene.avecChat)
                setSource("Chat.qml", {
                              "section": scene.section
                          });
        }
    }
    Binding {
        target: chat.item
        property: "allongement"
        value: scene.allongement
        when: chat.status === Loader.Ready
    }
    Binding {
        target: chat.item
        property: "respiration"
        value: scene.respiration
        when: chat.status === Loader.Ready
    }

    // Clamps holding the knee and the ankle.
    Repeater {
        model: [275, 328]
        Item {
            required property int modelData
            Rectangle {
                x: modelData - 3
                y: 142
                width: 6
                height: 32
                color: "#909497"
                border.color: "#515a5a"
            }
            Rectangle {
                x: modelData - 5
                y: 137
                width: 10
                height: 10
                radius: 5
                color: "#d0d3d4"
                border.color: "#515a5a"
                border.width: 2
            }
        }
    }
    Text {
        x: 186
        y: 186
        text: "fixations du genou et de la cheville"
        font.pixelSize: 10
        color: "#424949"
    }
    Text {
        visible: !scene.avecChat
        x: 40
        y: 80
        text: "Aucun animal sur le dispositif"
        font.pixelSize: 18
        font.italic: true
        color: "#5d6d7e"
    }

    // Thread from the tendon (or the empty hook) to the force gauge.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#212f3d"
            strokeWidth: 1.5
            fillColor: "transparent"
            startX: scene.crochetX
            startY: scene.crochetY
            PathLine {
                x: scene.crochetX + 8
                y: scene.crochetY
            }
        }
        ShapePath {
            strokeColor: scene.avecChat ? "transparent" : "#212f3d"
            strokeWidth: 1.5
            fillColor: "transparent"
            startX: scene.crochetX
            startY: scene.crochetY
            PathArc {
                x: scene.crochetX
                y: scene.crochetY + 10
                radiusX: 5
                radiusY: 5
                direction: PathArc.Counterclockwise
            }
        }
    }
    // Force gauge, on the carriage.
    Rectangle {
        x: scene.crochetX + 8
        y: scene.crochetY - 8
        width: 18
        height: 16
        color: "#f4d03f"
        border.color: "#7d6608"
    }
    Text {
        x: Math.min(scene.crochetX - 14, 424 - width)
        y: scene.crochetY - 40
        text: "jauge de force"
        font.pixelSize: 10
        color: "#424949"
    }
    // Carriage on its rail, pulled by the motor's lead screw.
    Rectangle {
        x: 330
        y: 150
        width: 138
        height: 6
        color: "#515a5a"
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "#7b7d7d"
            strokeWidth: 3
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [1, 0.7]
            startX: scene.chariotX + 18
            startY: 136
            PathLine {
                x: 430
                y: 136
            }
        }
    }
    Rectangle {
        id: chariot
        objectName: "chariot"
        x: scene.chariotX
        y: 118
        width: 18
        height: 32
        radius: 2
        color: "#85929e"
        border.color: "#2c3e50"
    }
    Rectangle {
        id: moteur
        x: 428
        y: 110
        width: 38
        height: 40
        radius: 4
        color: "#34495e"
        Text {
            anchors.centerIn: parent
            text: "M"
            font.pixelSize: 16
            font.bold: true
            color: "white"
        }
        Rectangle {
            x: 27
            y: 4
            width: 7
            height: 7
            radius: 3.5
            color: "#2ecc71"
            SequentialAnimation on opacity {
                objectName: "animationVoyantMoteur"
                running: scene.playing
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation {
                    to: 0.3
                    duration: 600
                }
                NumberAnimation {
                    to: 1
                    duration: 600
                }
            }
        }
    }
    Text {
        x: 428
        y: 94
        text: "moteur"
        font.pixelSize: 10
        color: "#424949"
    }
    // The lock that holds the leg stretched.
    Rectangle {
        objectName: "verrou"
        visible: scene.patteMaintenue
        x: scene.chariotX - 4
        y: 146
        width: 26
        height: 14
        radius: 3
        color: "#c0392b"
        border.color: "#641e16"
    }
    Text {
        visible: scene.patteMaintenue
        x: scene.width - width - 4
        y: 60
        text: "patte maintenue étirée"
        font.pixelSize: 11
        font.bold: true
        color: "#922b21"
    }

    // Ruler under the carriage: one graduation per unit, labelled in millimetres.
    Item {
        x: scene.origineX + 356
        y: 196
        Repeater {
            model: 11
            Rectangle {
                required property int index
                x: index * scene.pixelsParUnite
                y: 0
                width: 1
                height: index % 2 === 0 ? 7 : 4
                color: "#17202a"
            }
        }
        Text {
            x: -3
            y: 7
            text: "0"
            font.pixelSize: 9
        }
        Text {
            x: 10 * scene.pixelsParUnite - 3
            y: 7
            text: "5 mm"
            font.pixelSize: 9
        }
        Shape {
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#c0392b"
                startX: scene.allongement
                startY: 0
                PathLine {
                    x: scene.allongement - 4
                    y: -6
                }
                PathLine {
                    x: scene.allongement + 4
                    y: -6
                }
            }
        }
    }
}

