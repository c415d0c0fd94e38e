import QtQuick
import QtQuick.Shapes

// The stretching apparatus as drawn: the preparation on its table (or the empty table), the
// knee and ankle clamps, the thread, the force gauge on its carriage, the motor, the
// microélectrodes on the lumbosacral cord and a ruler in millimetres. The muscle lengthens and
// the carriage moves with "etirement". Nothing moves by itself: the drawing changes only when
// the stretch, the leg or the motor does, so that the movie costs nothing at rest.
// Drawn in a 470 × 214 box; loaded by the apparatus, presentation and photo movies.
Item {
    id: scene

    property real etirement: 0          // stretch in units (2 units = 1 mm)
    property bool avecChat: true
    property string section: ""          // "decerebre", "demedulle" or ""
    property bool patteMaintenue: false
    property bool playing: false
    readonly property real pixelsParUnite: 4

    // The motor turns: its light is on (the apparatus sets it while the stretch changes).
    property bool moteurEnMarche: false

    readonly property color porteElectrodes: "#566573"

    Couleurs {
        id: couleurs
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
        color: couleurs.metalClair
    }
    Rectangle {
        x: 0
        y: 182
        width: parent.width
        height: 32
        color: "#d5dbdb"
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

    // Microélectrodes, from above, down to the roots of the lumbosacral cord.
    readonly property real electrodesX: origineX + 212
    readonly property real electrodesY: origineY + 61
    Rectangle {
        x: scene.electrodesX - 7
        y: 0
        width: 14
        height: 26
        color: scene.porteElectrodes
        visible: scene.avecChat
    }
    Shape {
        anchors.fill: parent
        visible: scene.avecChat
        ShapePath {
            strokeColor: couleurs.trait
            strokeWidth: 1.5
            fillColor: "transparent"
            startX: scene.electrodesX
            startY: 26
            PathLine {
                x: scene.electrodesX
                y: scene.electrodesY
            }
        }
    }
    Text {
        x: scene.electrodesX + 11
        y: 2
        text: "microélectrodes\nsur la moelle lombo-sacrée"
        lineHeight: 0.9
        font.pixelSize: 10
        color: couleurs.trait
        visible: scene.avecChat
    }

    // Clamps holding the knee and the ankle.
    Repeater {
        model: [275, 328]
        Item {
            id: fixation
            required property int modelData
            Couleurs {
                id: couleursFixation
            }
            Rectangle {
                x: fixation.modelData - 3
                y: 142
                width: 6
                height: 32
                color: "#909497"
                border.color: couleursFixation.metalFonce
            }
            Rectangle {
                x: fixation.modelData - 5
                y: 137
                width: 10
                height: 10
                radius: 5
                color: "#d0d3d4"
                border.color: couleursFixation.metalFonce
                border.width: 2
            }
        }
    }
    Text {
        x: 186
        y: 184
        text: "fixations du genou et de la cheville"
        font.pixelSize: 10
        color: couleurs.metal
    }
    // The muscle stretched is an ankle extensor (the 1924 experiment used the knee's).
    Text {
        objectName: "legendeMuscle"
        visible: scene.avecChat
        x: 186
        y: 198
        text: "muscle\u00a0: extenseur de la cheville"
        font.pixelSize: 10
        font.italic: true
        color: couleurs.muscleFonce
    }
    Text {
        visible: !scene.avecChat
        x: 40
        y: 80
        text: "Aucun animal sur le dispositif"
        font.pixelSize: 18
        font.italic: true
        color: couleurs.legende
    }

    // Thread from the tendon (or the empty hook) to the force gauge.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: couleurs.nuit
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
            strokeColor: scene.avecChat ? "transparent" : couleurs.nuit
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
    // Its label follows it, above the motor's height; the motor's label sits under the motor.
    Text {
        objectName: "legendeJauge"
        x: Math.min(scene.crochetX - 14, scene.width - width - 2)
        y: scene.crochetY - 40
        text: "jauge de force"
        font.pixelSize: 10
        color: couleurs.metal
    }
    // Carriage on its rail, pulled by the motor's lead screw.
    Rectangle {
        x: 330
        y: 150
        width: 138
        height: 6
        color: couleurs.metalFonce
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
        color: couleurs.ardoise
        Text {
            anchors.centerIn: parent
            text: "M"
            font.pixelSize: 16
            font.bold: true
            color: "white"
        }
        // Lit while the motor turns.
        Rectangle {
            objectName: "voyantMoteur"
            x: 27
            y: 4
            width: 7
            height: 7
            radius: 3.5
            color: scene.moteurEnMarche ? "#2ecc71" : "#1d5e3a"
        }
    }
    Text {
        objectName: "legendeMoteur"
        x: moteur.x + (moteur.width - width) / 2
        y: 158
        text: "moteur"
        font.pixelSize: 10
        color: couleurs.metal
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
        color: couleurs.muscle
        border.color: "#641e16"
    }
    Text {
        visible: scene.patteMaintenue
        x: scene.width - width - 4
        y: 60
        text: "patte maintenue étirée"
        font.pixelSize: 11
        font.bold: true
        color: couleurs.muscleFonce
    }

    // Ruler under the carriage: one graduation per unit, labelled in millimetres.
    Item {
        x: scene.origineX + 356
        y: 196
        Repeater {
            model: 11
            Rectangle {
                required property int index
                readonly property real pas: 4 // scene.pixelsParUnite
                x: index * pas
                y: 0
                width: 1
                height: index % 2 === 0 ? 7 : 4
                color: "black"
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
            text: "5\u00a0mm"
            font.pixelSize: 9
        }
        Shape {
            ShapePath {
                strokeColor: "transparent"
                fillColor: couleurs.muscle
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

