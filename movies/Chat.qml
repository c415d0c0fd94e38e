import QtQuick
import QtQuick.Shapes

// The cat lying on its belly, head to the left, its right hind leg stretched out towards the
// apparatus on the right. The leg's extensor muscle of the ankle lies along the lower leg; its
// tendon, freed from the heel, is pulled to the right by "allongement" pixels. The brain, the
// brain stem and the spinal cord show through, with the cut of the preparation.
// Drawn in a 360 × 150 box. Loaded by the apparatus and photo movies.
Item {
    id: chat

    property real allongement: 0      // pixels the muscle is lengthened by
    property string section: ""       // "decerebre", "demedulle" or "" (no mark)

    // Where the recording microélectrodes touch the lumbosacral cord.
    readonly property point moelleLomboSacree: Qt.point(212, 61)

    // Where the tendon ends, for the thread that pulls it.
    readonly property real finTendonX: 330 + allongement
    readonly property real finTendonY: 100

    readonly property color pelage: "#b9936c"
    readonly property color trait: "#5b4636"
    readonly property color traitFin: "#3b2a20"
    readonly property color oreille: "#e8a9a0"
    readonly property color tissuNerveux: "#fcf3cf"
    readonly property color contourNerveux: "#b7950b"
    readonly property color coupe: couleurs.muscle
    readonly property color legendeCoupe: couleurs.muscleFonce

    Couleurs {
        id: couleurs
    }

    width: 360
    height: 150

    // Tail, lying on the table behind the body.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 11
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 232
            startY: 104
            PathCubic {
                control1X: 262
                control1Y: 140
                control2X: 230
                control2Y: 145
                x: 188
                y: 141
            }
        }
        ShapePath {
            strokeColor: chat.pelage
            strokeWidth: 8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 232
            startY: 104
            PathCubic {
                control1X: 262
                control1Y: 140
                control2X: 230
                control2Y: 145
                x: 188
                y: 141
            }
        }
    }

    // Hind leg: thigh, lower leg and foot.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 24
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 226
            startY: 92
            PathLine {
                x: 265
                y: 112
            }
        }
        ShapePath {
            strokeColor: chat.pelage
            strokeWidth: 21
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 226
            startY: 92
            PathLine {
                x: 265
                y: 112
            }
        }
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 13
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 265
            startY: 112
            PathLine {
                x: 318
                y: 112
            }
            PathLine {
                x: 330
                y: 130
            }
        }
        ShapePath {
            strokeColor: chat.pelage
            strokeWidth: 10
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 265
            startY: 112
            PathLine {
                x: 318
                y: 112
            }
            PathLine {
                x: 330
                y: 130
            }
        }
    }

    // Body.
    Shape {
        id: corps
        anchors.fill: parent
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 2
            fillColor: chat.pelage
            startX: 68
            startY: 78
            PathCubic {
                control1X: 75
                control1Y: 55
                control2X: 110
                control2Y: 48
                x: 150
                y: 50
            }
            PathCubic {
                control1X: 190
                control1Y: 50
                control2X: 222
                control2Y: 52
                x: 236
                y: 66
            }
            PathCubic {
                control1X: 255
                control1Y: 80
                control2X: 256
                control2Y: 104
                x: 242
                y: 116
            }
            PathCubic {
                control1X: 200
                control1Y: 126
                control2X: 130
                control2Y: 126
                x: 96
                y: 120
            }
            PathCubic {
                control1X: 76
                control1Y: 116
                control2X: 62
                control2Y: 100
                x: 68
                y: 78
            }
        }
        // Tabby stripes across the back.
        Repeater {
            model: [118, 142, 166, 190, 214]
            Shape {
                id: rayure
                required property int modelData
                readonly property color couleur: "#7d5f45"
                anchors.fill: parent
                ShapePath {
                    strokeColor: rayure.couleur
                    strokeWidth: 4
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    startX: rayure.modelData
                    startY: 53
                    PathQuad {
                        controlX: rayure.modelData + 4
                        controlY: 66
                        x: rayure.modelData - 4
                        y: 80
                    }
                }
            }
        }
    }

    // Front legs, stretched forward under the head.
    Rectangle {
        x: 18
        y: 110
        width: 74
        height: 13
        radius: 6
        color: chat.pelage
        border.color: chat.trait
        border.width: 2
    }
    Rectangle {
        x: 30
        y: 118
        width: 74
        height: 13
        radius: 6
        color: chat.pelage
        border.color: chat.trait
        border.width: 2
    }

    // Head: ears, closed eyes, nose and whiskers.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 2
            fillColor: chat.pelage
            joinStyle: ShapePath.RoundJoin
            startX: 27
            startY: 58
            PathLine {
                x: 28
                y: 29
            }
            PathLine {
                x: 46
                y: 46
            }
        }
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 2
            fillColor: chat.pelage
            joinStyle: ShapePath.RoundJoin
            startX: 50
            startY: 45
            PathLine {
                x: 67
                y: 28
            }
            PathLine {
                x: 71
                y: 56
            }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: chat.oreille
            startX: 31
            startY: 52
            PathLine {
                x: 31
                y: 37
            }
            PathLine {
                x: 41
                y: 47
            }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: chat.oreille
            startX: 55
            startY: 46
            PathLine {
                x: 65
                y: 36
            }
            PathLine {
                x: 67
                y: 52
            }
        }
        ShapePath {
            strokeColor: chat.trait
            strokeWidth: 2
            fillColor: chat.pelage
            PathAngleArc {
                centerX: 48
                centerY: 72
                radiusX: 27
                radiusY: 25
                startAngle: 0
                sweepAngle: 360
            }
        }
        // Closed eyes.
        ShapePath {
            strokeColor: chat.traitFin
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 32
            startY: 68
            PathQuad {
                controlX: 37
                controlY: 73
                x: 43
                y: 68
            }
        }
        ShapePath {
            strokeColor: chat.traitFin
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 53
            startY: 68
            PathQuad {
                controlX: 58
                controlY: 73
                x: 64
                y: 68
            }
        }
        // Nose and mouth.
        ShapePath {
            strokeColor: "#8e4f4a"
            strokeWidth: 1
            fillColor: "#d98880"
            startX: 44
            startY: 78
            PathLine {
                x: 52
                y: 78
            }
            PathLine {
                x: 48
                y: 83
            }
            PathLine {
                x: 44
                y: 78
            }
        }
        ShapePath {
            strokeColor: chat.traitFin
            strokeWidth: 1.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 42
            startY: 88
            PathQuad {
                controlX: 48
                controlY: 91
                x: 48
                y: 83
            }
            PathQuad {
                controlX: 48
                controlY: 91
                x: 54
                y: 88
            }
        }
        // Whiskers.
        ShapePath {
            strokeColor: "#efe6da"
            strokeWidth: 1
            fillColor: "transparent"
            startX: 38
            startY: 84
            PathLine {
                x: 10
                y: 80
            }
            PathMove {
                x: 38
                y: 87
            }
            PathLine {
                x: 12
                y: 91
            }
            PathMove {
                x: 58
                y: 84
            }
            PathLine {
                x: 84
                y: 80
            }
            PathMove {
                x: 58
                y: 87
            }
            PathLine {
                x: 82
                y: 92
            }
        }
    }

    // Extensor muscle of the ankle and its tendon, pulled to the right.
    Shape {
        id: muscle
        objectName: "muscle"
        anchors.fill: parent
        readonly property real origine: 270
        readonly property real fin: 316 + chat.allongement
        readonly property real demiEpaisseur: Math.max(4, 8 - 0.06 * chat.allongement)
        readonly property real milieu: (origine + fin) / 2

        ShapePath {
            strokeColor: "#efe3c8"
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: muscle.fin - 2
            startY: chat.finTendonY
            PathLine {
                x: chat.finTendonX
                y: chat.finTendonY
            }
        }
        ShapePath {
            strokeColor: "#7b241c"
            strokeWidth: 1.5
            fillColor: couleurs.muscle
            startX: muscle.origine
            startY: 100
            PathQuad {
                controlX: muscle.milieu
                controlY: 100 - 2 * muscle.demiEpaisseur
                x: muscle.fin
                y: 100
            }
            PathQuad {
                controlX: muscle.milieu
                controlY: 100 + 2 * muscle.demiEpaisseur
                x: muscle.origine
                y: 100
            }
        }
        // Fibres along the muscle.
        ShapePath {
            strokeColor: "#e6766a"
            strokeWidth: 1
            fillColor: "transparent"
            startX: muscle.origine + 8
            startY: 100 - 0.4 * muscle.demiEpaisseur
            PathLine {
                x: muscle.fin - 8
                y: 100 - 0.4 * muscle.demiEpaisseur
            }
            PathMove {
                x: muscle.origine + 8
                y: 100 + 0.4 * muscle.demiEpaisseur
            }
            PathLine {
                x: muscle.fin - 8
                y: 100 + 0.4 * muscle.demiEpaisseur
            }
        }
    }

    // The nervous system, seen through: the brain, the brain stem down to the neck, and the
    // spinal cord along the back, thicker where it gives the roots of the hind leg (the
    // lumbosacral enlargement).
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: chat.contourNerveux
            strokeWidth: 1
            fillColor: chat.tissuNerveux
            PathAngleArc {
                centerX: 50
                centerY: 57
                radiusX: 14
                radiusY: 7
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: chat.contourNerveux
            strokeWidth: 5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 60
            startY: 61
            PathQuad {
                controlX: 72
                controlY: 70
                x: 90
                y: 64
            }
            PathCubic {
                control1X: 130
                control1Y: 54
                control2X: 190
                control2Y: 54
                x: 230
                y: 70
            }
        }
        ShapePath {
            strokeColor: chat.tissuNerveux
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 60
            startY: 61
            PathQuad {
                controlX: 72
                controlY: 70
                x: 90
                y: 64
            }
            PathCubic {
                control1X: 130
                control1Y: 54
                control2X: 190
                control2Y: 54
                x: 230
                y: 70
            }
        }
        ShapePath {
            strokeColor: chat.contourNerveux
            strokeWidth: 1
            fillColor: chat.tissuNerveux
            PathAngleArc {
                centerX: chat.moelleLomboSacree.x
                centerY: chat.moelleLomboSacree.y
                radiusX: 9
                radiusY: 3
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    // Where the preparation was cut: across the brain stem, just below the brain (the
    // decerebrate cat), or across the spinal cord at the lower back (the spinal cat).
    Shape {
        anchors.fill: parent
        visible: chat.section !== ""
        ShapePath {
            strokeColor: chat.coupe
            strokeWidth: 3
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [1.5, 1]
            startX: chat.section === "decerebre" ? 61 : 170
            startY: chat.section === "decerebre" ? 56 : 48
            PathLine {
                x: chat.section === "decerebre" ? 69 : 174
                y: chat.section === "decerebre" ? 72 : 66
            }
        }
        // From the label to the cut.
        ShapePath {
            strokeColor: chat.coupe
            strokeWidth: 1
            fillColor: "transparent"
            startX: chat.section === "decerebre" ? 75 : 160
            startY: 27
            PathLine {
                x: chat.section === "decerebre" ? 67 : 171
                y: chat.section === "decerebre" ? 58 : 48
            }
        }
    }
    Text {
        visible: chat.section !== ""
        x: 60
        y: 14
        text: chat.section === "decerebre" ? "section du tronc cérébral" : "moelle épinière sectionnée"
        font.pixelSize: 11
        font.italic: true
        color: chat.legendeCoupe
    }
}
