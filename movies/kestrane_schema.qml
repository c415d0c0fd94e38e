import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes

// Schema of the stretch reflex arc: the muscle with a neuromuscular spindle and a Golgi
// tendon organ, the Ia, II and Ib afferents through the dorsal root and its ganglion into
// the spinal cord, the interneurons, and the alpha motor neuron whose axon leaves through
// the ventral root back to the muscle. Shown full screen; "showphoto" switches to the
// drawing of the preparation.
Rectangle {
    id: schema

    signal fscommand(string command, string args)

    property bool playing: false

    readonly property color couleurIa: "#1f618d"
    readonly property color couleurII: "#1e8449"
    readonly property color couleurIb: "#7d3c98"
    readonly property color couleurMotrice: "#c0392b"

    width: 1280
    height: 700
    color: "#fbfcfc"

    component BoutonFilm: Button {
        id: bouton

        // Never takes the keyboard focus: Space, Return, Enter and Esc belong to the
        // program's shortcuts.
        focusPolicy: Qt.NoFocus
        implicitHeight: 38
        font.pixelSize: 16
        Accessible.name: text
        Accessible.role: Accessible.Button

        contentItem: Text {
            text: bouton.text
            font: bouton.font
            color: "#1b2631"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A nerve fibre through the given points.
    component Trajet: Shape {
        property var points: []
        property color couleur: "black"
        property real epaisseur: 3
        anchors.fill: parent
        ShapePath {
            strokeColor: couleur
            strokeWidth: epaisseur
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline {
                path: points
            }
        }
    }

    // A disc: a cell body, a synaptic knob.
    component Disque: Rectangle {
        property real cx
        property real cy
        property real rayon: 5
        x: cx - rayon
        y: cy - rayon
        width: 2 * rayon
        height: 2 * rayon
        radius: rayon
    }

    // A label with a thin line from (versX, versY) to the text.
    component Etiquette: Item {
        id: etiquette
        property alias texte: libelle.text
        property real texteX: 0
        property real texteY: 0
        property real versX: NaN
        property real versY: NaN
        property bool gras: false
        property color couleur: "#1b2631"
        anchors.fill: parent
        Shape {
            anchors.fill: parent
            visible: !isNaN(etiquette.versX)
            ShapePath {
                strokeColor: "#7f8c8d"
                strokeWidth: 1
                fillColor: "transparent"
                startX: isNaN(etiquette.versX) ? 0 : etiquette.versX
                startY: isNaN(etiquette.versY) ? 0 : etiquette.versY
                PathLine {
                    x: libelle.x + (etiquette.versX < libelle.x ? 0 : (etiquette.versX > libelle.x
                                                                        + libelle.width ? libelle.width : libelle.width / 2))
                    y: libelle.y + libelle.height / 2
                }
            }
        }
        Text {
            id: libelle
            x: etiquette.texteX
            y: etiquette.texteY
            font.pixelSize: 14
            font.bold: etiquette.gras
            color: etiquette.couleur
            style: Text.Outline
            styleColor: schema.color
        }
    }

    Text {
        x: 40
        y: 18
        text: "L'arc réflexe myotatique"
        font.pixelSize: 30
        font.bold: true
        color: "#1b4f72"
    }
    Rectangle {
        x: 40
        y: 60
        width: 120
        height: 4
        color: "#c0392b"
    }

    Item {
        id: dessin
        objectName: "schemaArcReflexe"
        x: 0
        y: 0
        width: 1280
        height: 640

        // Spinal cord in cross-section: white matter, grey matter, central canal.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#7e5109"
                strokeWidth: 2
                fillColor: "#fdf2e9"
                PathAngleArc {
                    centerX: 330
                    centerY: 250
                    radiusX: 170
                    radiusY: 122
                    startAngle: 0
                    sweepAngle: 360
                }
            }
            ShapePath {
                strokeColor: "#a04000"
                strokeWidth: 1.5
                fillColor: "#d5d8dc"
                startX: 330
                startY: 230
                PathCubic {
                    control1X: 345
                    control1Y: 205
                    control2X: 360
                    control2Y: 170
                    x: 388
                    y: 140
                }
                PathLine {
                    x: 402
                    y: 146
                }
                PathCubic {
                    control1X: 385
                    control1Y: 185
                    control2X: 372
                    control2Y: 215
                    x: 380
                    y: 240
                }
                PathCubic {
                    control1X: 410
                    control1Y: 262
                    control2X: 432
                    control2Y: 300
                    x: 422
                    y: 336
                }
                PathCubic {
                    control1X: 400
                    control1Y: 350
                    control2X: 362
                    control2Y: 342
                    x: 350
                    y: 322
                }
                PathCubic {
                    control1X: 340
                    control1Y: 300
                    control2X: 335
                    control2Y: 288
                    x: 330
                    y: 284
                }
                PathCubic {
                    control1X: 325
                    control1Y: 288
                    control2X: 320
                    control2Y: 300
                    x: 310
                    y: 322
                }
                PathCubic {
                    control1X: 298
                    control1Y: 342
                    control2X: 260
                    control2Y: 350
                    x: 238
                    y: 336
                }
                PathCubic {
                    control1X: 228
                    control1Y: 300
                    control2X: 250
                    control2Y: 262
                    x: 280
                    y: 240
                }
                PathCubic {
                    control1X: 288
                    control1Y: 215
                    control2X: 275
                    control2Y: 185
                    x: 258
                    y: 146
                }
                PathLine {
                    x: 272
                    y: 140
                }
                PathCubic {
                    control1X: 300
                    control1Y: 170
                    control2X: 315
                    control2Y: 205
                    x: 330
                    y: 230
                }
            }
        }
        Disque {
            cx: 330
            cy: 258
            rayon: 4
            color: "white"
            border.color: "#7e5109"
        }

        // Dorsal root with its ganglion, ventral root, spinal nerve.
        Trajet {
            couleur: "#f5cba7"
            epaisseur: 26
            points: [Qt.point(400, 140), Qt.point(470, 162), Qt.point(560, 200), Qt.point(630, 250), Qt.point(690, 300)]
        }
        Trajet {
            couleur: "#f5cba7"
            epaisseur: 20
            points: [Qt.point(418, 330), Qt.point(520, 336), Qt.point(610, 325), Qt.point(690, 300)]
        }
        Trajet {
            couleur: "#f5cba7"
            epaisseur: 34
            points: [Qt.point(690, 300), Qt.point(790, 385), Qt.point(880, 470)]
        }
        Rectangle {
            x: 518
            y: 176
            width: 84
            height: 48
            radius: 24
            rotation: 28
            color: "#f0b27a"
            border.color: "#a04000"
        }

        // The muscle, its tendons and its extrafusal fibres.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#7b241c"
                strokeWidth: 2
                fillColor: "#e6b0aa"
                startX: 720
                startY: 540
                PathCubic {
                    control1X: 800
                    control1Y: 470
                    control2X: 1100
                    control2Y: 470
                    x: 1180
                    y: 540
                }
                PathCubic {
                    control1X: 1100
                    control1Y: 610
                    control2X: 800
                    control2Y: 610
                    x: 720
                    y: 540
                }
            }
            ShapePath {
                strokeColor: "#cd6155"
                strokeWidth: 1
                fillColor: "transparent"
                startX: 760
                startY: 515
                PathLine {
                    x: 1140
                    y: 515
                }
                PathMove {
                    x: 745
                    y: 528
                }
                PathLine {
                    x: 860
                    y: 528
                }
                PathMove {
                    x: 1040
                    y: 528
                }
                PathLine {
                    x: 1160
                    y: 528
                }
                PathMove {
                    x: 745
                    y: 553
                }
                PathLine {
                    x: 860
                    y: 553
                }
                PathMove {
                    x: 1040
                    y: 553
                }
                PathLine {
                    x: 1160
                    y: 553
                }
                PathMove {
                    x: 760
                    y: 566
                }
                PathLine {
                    x: 1140
                    y: 566
                }
            }
            // Tendons.
            ShapePath {
                strokeColor: "#b7950b"
                strokeWidth: 8
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 660
                startY: 540
                PathLine {
                    x: 722
                    y: 540
                }
                PathMove {
                    x: 1178
                    y: 540
                }
                PathLine {
                    x: 1250
                    y: 540
                }
            }
            // The spindle: capsule and intrafusal fibre.
            ShapePath {
                strokeColor: "#5d6d7e"
                strokeWidth: 1.5
                fillColor: "#fdedec"
                startX: 860
                startY: 540
                PathQuad {
                    controlX: 950
                    controlY: 505
                    x: 1040
                    y: 540
                }
                PathQuad {
                    controlX: 950
                    controlY: 575
                    x: 860
                    y: 540
                }
            }
            ShapePath {
                strokeColor: "#922b21"
                strokeWidth: 3
                fillColor: "transparent"
                startX: 866
                startY: 540
                PathLine {
                    x: 1034
                    y: 540
                }
            }
        }

        // Primary ending: a spiral round the middle of the intrafusal fibre.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: schema.couleurIa
                strokeWidth: 2.5
                fillColor: "transparent"
                startX: 930
                startY: 540
                PathCubic {
                    control1X: 932
                    control1Y: 526
                    control2X: 938
                    control2Y: 554
                    x: 940
                    y: 540
                }
                PathCubic {
                    control1X: 942
                    control1Y: 526
                    control2X: 948
                    control2Y: 554
                    x: 950
                    y: 540
                }
                PathCubic {
                    control1X: 952
                    control1Y: 526
                    control2X: 958
                    control2Y: 554
                    x: 960
                    y: 540
                }
                PathCubic {
                    control1X: 962
                    control1Y: 526
                    control2X: 968
                    control2Y: 554
                    x: 970
                    y: 540
                }
            }
            // Secondary ending: a spray beside the primary one.
            ShapePath {
                strokeColor: schema.couleurII
                strokeWidth: 2
                fillColor: "transparent"
                startX: 1000
                startY: 524
                PathLine {
                    x: 995
                    y: 540
                }
                PathMove {
                    x: 1000
                    y: 524
                }
                PathLine {
                    x: 1003
                    y: 540
                }
                PathMove {
                    x: 1000
                    y: 524
                }
                PathLine {
                    x: 1011
                    y: 540
                }
            }
            // Golgi tendon organ at the junction of muscle and tendon.
            ShapePath {
                strokeColor: schema.couleurIb
                strokeWidth: 1.5
                fillColor: "#e8daef"
                PathAngleArc {
                    centerX: 1192
                    centerY: 540
                    radiusX: 16
                    radiusY: 9
                    startAngle: 0
                    sweepAngle: 360
                }
            }
            ShapePath {
                strokeColor: schema.couleurIb
                strokeWidth: 1.5
                fillColor: "transparent"
                startX: 1184
                startY: 528
                PathLine {
                    x: 1180
                    y: 540
                }
                PathMove {
                    x: 1184
                    y: 528
                }
                PathLine {
                    x: 1192
                    y: 545
                }
                PathMove {
                    x: 1184
                    y: 528
                }
                PathLine {
                    x: 1202
                    y: 540
                }
            }
        }

        // Fibres. Afferents: from their ending, along the nerve and the dorsal root, through
        // their cell body in the ganglion, into the grey matter.
        Trajet {
            objectName: "fibreIa"
            couleur: schema.couleurIa
            points: [Qt.point(950, 540), Qt.point(945, 500), Qt.point(880, 462), Qt.point(790, 378), Qt.point(690, 296), Qt.point(630, 246), Qt.point(560, 196), Qt.point(470, 158), Qt.point(400, 138), Qt.point(386, 200), Qt.point(392, 300)]
        }
        Trajet {
            objectName: "fibreII"
            couleur: schema.couleurII
            points: [Qt.point(1000, 524), Qt.point(990, 495), Qt.point(886, 468), Qt.point(796, 386), Qt.point(694, 304), Qt.point(634, 254), Qt.point(564, 205), Qt.point(472, 167), Qt.point(405, 148), Qt.point(384, 240)]
        }
        Trajet {
            objectName: "fibreIb"
            couleur: schema.couleurIb
            points: [Qt.point(1184, 528), Qt.point(1100, 486), Qt.point(892, 474), Qt.point(802, 393), Qt.point(698, 312), Qt.point(638, 262), Qt.point(568, 213), Qt.point(474, 176), Qt.point(410, 156), Qt.point(358, 200), Qt.point(352, 262)]
        }
        Trajet {
            objectName: "axoneMoteur"
            couleur: schema.couleurMotrice
            points: [Qt.point(398, 318), Qt.point(418, 330), Qt.point(520, 336), Qt.point(610, 325), Qt.point(686, 292), Qt.point(784, 372), Qt.point(872, 458), Qt.point(836, 498)]
        }
        // Interneurons' axons to the motor neuron.
        Trajet {
            couleur: schema.couleurII
            epaisseur: 2
            points: [Qt.point(384, 248), Qt.point(394, 300)]
        }
        Trajet {
            couleur: "#17202a"
            epaisseur: 2
            points: [Qt.point(352, 268), Qt.point(382, 310)]
        }

        // Cell bodies in the spinal ganglion.
        Repeater {
            model: [{
                    "x": 548,
                    "y": 190,
                    "c": schema.couleurIa
                }, {
                    "x": 566,
                    "y": 203,
                    "c": schema.couleurII
                }, {
                    "x": 584,
                    "y": 218,
                    "c": schema.couleurIb
                }]
            Disque {
                required property var modelData
                cx: modelData.x
                cy: modelData.y - 10
                rayon: 6
                color: modelData.c
            }
        }
        // Synapses, the interneurons and the motor end plate.
        Disque {
            cx: 392
            cy: 300
            rayon: 4
            color: schema.couleurIa
        }
        Disque {
            cx: 384
            cy: 244
            rayon: 7
            color: "white"
            border.color: schema.couleurII
            border.width: 3
        }
        Disque {
            cx: 352
            cy: 266
            rayon: 7
            color: "#17202a"
        }
        Rectangle {
            x: 822
            y: 496
            width: 28
            height: 7
            radius: 3
            color: schema.couleurMotrice
        }
        // The alpha motor neuron: a star-shaped cell body.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#641e16"
                strokeWidth: 1
                fillColor: schema.couleurMotrice
                startX: 396
                startY: 298
                PathLine {
                    x: 402
                    y: 310
                }
                PathLine {
                    x: 414
                    y: 308
                }
                PathLine {
                    x: 406
                    y: 318
                }
                PathLine {
                    x: 412
                    y: 330
                }
                PathLine {
                    x: 398
                    y: 324
                }
                PathLine {
                    x: 388
                    y: 332
                }
                PathLine {
                    x: 388
                    y: 318
                }
                PathLine {
                    x: 378
                    y: 310
                }
                PathLine {
                    x: 390
                    y: 308
                }
                PathLine {
                    x: 396
                    y: 298
                }
            }
        }
        Text {
            x: 372
            y: 296
            text: "−"
            font.pixelSize: 20
            font.bold: true
            color: "#17202a"
        }
        Text {
            x: 400
            y: 268
            text: "+"
            font.pixelSize: 18
            font.bold: true
            color: schema.couleurII
        }
        Text {
            x: 376
            y: 284
            text: "+"
            font.pixelSize: 18
            font.bold: true
            color: schema.couleurIa
        }

        // Labels.
        Etiquette {
            texte: "Moelle épinière (coupe transversale)"
            gras: true
            versX: 250
            versY: 160
            texteX: 120
            texteY: 92
        }
        Etiquette {
            texte: "Racine dorsale"
            versX: 470
            versY: 150
            texteX: 430
            texteY: 110
        }
        Etiquette {
            texte: "Ganglion spinal"
            versX: 590
            versY: 185
            texteX: 590
            texteY: 126
        }
        Etiquette {
            texte: "Racine ventrale"
            versX: 540
            versY: 344
            texteX: 500
            texteY: 360
        }
        Etiquette {
            texte: "Nerf"
            versX: 760
            versY: 362
            texteX: 700
            texteY: 396
        }
        Etiquette {
            texte: "Motoneurone α"
            gras: true
            couleur: schema.couleurMotrice
            versX: 390
            versY: 326
            texteX: 230
            texteY: 390
        }
        Etiquette {
            texte: "Interneurone excitateur"
            versX: 378
            versY: 244
            texteX: 40
            texteY: 200
        }
        Etiquette {
            texte: "Interneurone inhibiteur"
            versX: 346
            versY: 268
            texteX: 40
            texteY: 300
        }
        Etiquette {
            texte: "Plaque motrice"
            versX: 836
            versY: 494
            texteX: 700
            texteY: 440
        }
        Etiquette {
            texte: "Muscle (fibres extrafusales)"
            gras: true
            versX: 745
            versY: 560
            texteX: 500
            texteY: 592
        }
        Etiquette {
            texte: "Fuseau neuromusculaire"
            gras: true
            versX: 905
            versY: 550
            texteX: 790
            texteY: 614
        }
        Etiquette {
            texte: "terminaison primaire (Ia)"
            couleur: schema.couleurIa
            versX: 955
            versY: 548
            texteX: 985
            texteY: 614
        }
        Etiquette {
            texte: "terminaison secondaire (II)"
            couleur: schema.couleurII
            versX: 1004
            versY: 522
            texteX: 1010
            texteY: 470
        }
        Etiquette {
            texte: "Organe tendineux\nde Golgi (Ib)"
            gras: true
            couleur: schema.couleurIb
            versX: 1192
            versY: 550
            texteX: 1110
            texteY: 570
        }
        Etiquette {
            texte: "Tendon"
            versX: 1230
            versY: 536
            texteX: 1200
            texteY: 500
        }
    }

    // How the loop works.
    Rectangle {
        x: 860
        y: 80
        width: 380
        height: 300
        radius: 8
        color: "white"
        border.color: "#aab7c4"
        Text {
            x: 16
            y: 12
            width: parent.width - 32
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            lineHeight: 1.05
            color: "#1b2631"
            text: "<b>Le réflexe d'étirement</b><br>"
                  + "1. L'étirement du muscle étire aussi le <b>fuseau neuromusculaire</b>.<br>"
                  + "2. Les terminaisons du fuseau déchargent : la <b><font color=\"#1f618d\">fibre Ia</font></b> "
                  + "(longueur et vitesse) et la <b><font color=\"#1e8449\">fibre II</font></b> (longueur).<br>"
                  + "3. Dans la moelle, la fibre Ia excite directement le <b><font color=\"#c0392b\">motoneurone "
                  + "α</font></b> : une seule synapse, c'est un réflexe monosynaptique.<br>"
                  + "4. Le motoneurone fait contracter le muscle étiré, qui résiste à l'étirement.<br>"
                  + "5. Si la tension devient forte, l'<b><font color=\"#7d3c98\">organe tendineux de Golgi</font></b> "
                  + "excite les fibres Ib ; un interneurone inhibiteur fait taire le motoneurone : c'est la "
                  + "réaction d'allongement."
        }
    }

    // Colours of the fibres.
    Column {
        x: 40
        y: 440
        spacing: 6
        Repeater {
            model: [{
                    "c": schema.couleurIa,
                    "t": "fibre Ia : longueur et vitesse d'étirement"
                }, {
                    "c": schema.couleurII,
                    "t": "fibre II : longueur"
                }, {
                    "c": schema.couleurIb,
                    "t": "fibre Ib : tension du tendon"
                }, {
                    "c": schema.couleurMotrice,
                    "t": "axone moteur α : contraction"
                }, {
                    "c": "#17202a",
                    "t": "+ synapse excitatrice, − synapse inhibitrice"
                }]
            Row {
                required property var modelData
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 4
                    color: parent.modelData.c
                }
                Text {
                    text: parent.modelData.t
                    font.pixelSize: 14
                    color: "#1b2631"
                }
            }
        }
    }

    Rectangle {
        x: 0
        y: parent.height - 60
        width: parent.width
        height: 60
        color: "#d6dbdf"
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            BoutonFilm {
                objectName: "boutonPhoto"
                text: "Voir la préparation"
                Accessible.name: "Voir l'illustration de la préparation"
                onClicked: schema.fscommand("showphoto", "")
            }
            BoutonFilm {
                objectName: "boutonFermer"
                text: "Fermer"
                Accessible.name: "Fermer le schéma"
                onClicked: schema.fscommand("fermer_xp", "")
            }
        }
    }
}
