pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes

// Schema of the stretch reflex arc: the muscle with a neuromuscular spindle and a Golgi
// tendon organ, the Ia, II and Ib afferents through the dorsal root and its ganglion into
// the spinal cord, the interneurons, and the alpha motor neuron whose axon leaves through
// the ventral root back to the muscle. Shown full screen and laid out at the screen's size:
// the drawing keeps its proportions and takes the whole width it can; a screen taller than
// the drawing's shape gives the room above it to the explanation and the key of colours.
// "showphoto" switches to the drawing of the preparation.
PagePleinEcran {
    id: schema

    signal fscommand(string command, string args)

    property bool playing: false
    property bool remplirPanneau: true

    readonly property color couleurIa: couleurs.fibreIa
    readonly property color couleurII: couleurs.fibreII
    readonly property color couleurIb: couleurs.fibreIb
    readonly property color couleurMotrice: couleurs.muscle
    readonly property color bordOrange: "#a04000"

    width: 1280
    height: 700
    titre: "L’arc réflexe myotatique"
    color: "#fbfcfc"

    Couleurs {
        id: couleurs
    }

    // A nerve fibre through the given points.
    component Trajet: Shape {
        id: trajet
        property var points: []
        property color couleur: "black"
        property real epaisseur: 3
        anchors.fill: parent
        ShapePath {
            strokeColor: trajet.couleur
            strokeWidth: trajet.epaisseur
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline {
                path: trajet.points
            }
        }
    }

    // A disc: a cell body, a synaptic knob.
    component Disque: Rectangle {
        id: disque
        property real cx
        property real cy
        property real rayon: 5
        x: disque.cx - disque.rayon
        y: disque.cy - disque.rayon
        width: 2 * disque.rayon
        height: 2 * disque.rayon
        radius: disque.rayon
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
        property color couleur: couleurs.encre
        anchors.fill: parent
        Shape {
            anchors.fill: parent
            visible: !isNaN(etiquette.versX)
            ShapePath {
                strokeColor: couleurs.metalClair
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
            font.pixelSize: 16
            font.bold: etiquette.gras
            color: etiquette.couleur
            style: Text.Outline
            styleColor: schema.color
        }
    }
    // The drawing, 1240 × 552 in its own pixels, scaled uniformly to the page's width or
    // height, with at least 40 of them above it; `hauteurLibre` is the room the page leaves
    // above it, in the drawing's pixels.
    Item {
        id: scene
        readonly property real echelleDessin: Math.min(parent.width / 1240, parent.height / 592)
        readonly property real hauteurLibre: parent.height / echelleDessin - 552
        // A text size in the drawing's pixels that shows at `taille` on the screen.
        function police(taille) {
            return schema.taille(taille) / echelleDessin;
        }
        x: (parent.width - width * scale) / 2
        width: 1240
        height: 552 + hauteurLibre
        scale: echelleDessin
        transformOrigin: Item.TopLeft

        Item {
            id: dessin
            objectName: "schemaArcReflexe"
            x: -30
            y: -80 + scene.hauteurLibre
            width: 1280
            height: 640

            // Spinal cord in cross-section: white matter, grey matter, central canal.
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: couleurs.nerf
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
                    strokeColor: schema.bordOrange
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
                border.color: couleurs.nerf
            }

            // Dorsal root with its ganglion, ventral root, spinal nerve.
            Trajet {
                couleur: couleurs.chair
                epaisseur: 26
                points: [Qt.point(400, 140), Qt.point(470, 162), Qt.point(560, 200), Qt.point(630, 250), Qt.point(690, 300)]
            }
            Trajet {
                couleur: couleurs.chair
                epaisseur: 20
                points: [Qt.point(418, 330), Qt.point(520, 336), Qt.point(610, 325), Qt.point(690, 300)]
            }
            Trajet {
                couleur: couleurs.chair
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
                border.color: schema.bordOrange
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
                    strokeColor: couleurs.legende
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
                    strokeColor: couleurs.muscleFonce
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
                couleur: couleurs.trait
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
                color: couleurs.trait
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
                x: 356
                y: 298
                text: "−"
                font.pixelSize: 20
                font.bold: true
                color: couleurs.trait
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
                texteX: 470
                texteY: 590
            }
            Etiquette {
                texte: "Fuseau neuromusculaire"
                gras: true
                versX: 905
                versY: 550
                texteX: 690
                texteY: 612
            }
            Etiquette {
                texte: "terminaison primaire (Ia)"
                couleur: schema.couleurIa
                versX: 955
                versY: 548
                texteX: 950
                texteY: 612
            }
            Etiquette {
                texte: "terminaison secondaire (II)"
                couleur: schema.couleurII
                versX: 1005
                versY: 540
                texteX: 1010
                texteY: 584
            }
            Etiquette {
                texte: "Organe tendineux\nde Golgi (Ib)"
                gras: true
                couleur: schema.couleurIb
                versX: 1192
                versY: 531
                texteX: 1100
                texteY: 436
            }
            Etiquette {
                texte: "Tendon"
                versX: 1230
                versY: 536
                texteX: 1200
                texteY: 500
            }
        }
        // How the loop works, in the drawing's empty top right corner.
        Rectangle {
            objectName: "explication"
            x: 822
            y: 0
            width: 1236 - x
            height: etapes.height + 2 * 14
            radius: 8
            color: couleurs.carte
            border.color: couleurs.bordure
            Column {
                id: etapes
                x: 16
                y: 14
                width: parent.width - 32
                spacing: 4
                Text {
                    width: parent.width
                    text: "Le réflexe d’étirement"
                    font.pixelSize: scene.police(14)
                    font.bold: true
                    color: couleurs.encre
                }
                Repeater {
                    model: ["L’étirement du muscle étire aussi le <b>fuseau neuromusculaire</b>.",
                        "Les terminaisons du fuseau déchargent&nbsp;: la <b><font color=\"" + schema.couleurIa
                        + "\">fibre Ia</font></b> (surtout la vitesse d’étirement) et la <b><font color=\""
                        + schema.couleurII + "\">fibre II</font></b> (la longueur).",
                        "Dans la moelle, la fibre Ia excite directement le <b><font color=\"" + schema.couleurMotrice
                        + "\">motoneurone α</font></b>&nbsp;: une seule synapse, c’est un réflexe monosynaptique.",
                        "Le motoneurone fait contracter le muscle étiré, qui résiste à l’étirement.",
                        "L’<b><font color=\"" + schema.couleurIb + "\">organe tendineux de Golgi</font></b>, sensible à de "
                        + "faibles tensions actives, fait décharger sa fibre Ib&nbsp;; par un interneurone inhibiteur, "
                        + "elle freine le motoneurone (explication classique de la réaction d’allongement, attribuée "
                        + "aujourd’hui surtout aux afférences de groupes II et III)."]
                    Item {
                        id: etape
                        required property string modelData
                        required property int index
                        width: etapes.width
                        height: texteEtape.height
                        Text {
                            text: (etape.index + 1) + "."
                            font.pixelSize: scene.police(14)
                            color: couleurs.encre
                        }
                        Text {
                            id: texteEtape
                            x: scene.police(14) * 1.3
                            width: etape.width - x
                            text: etape.modelData
                            textFormat: Text.StyledText
                            wrapMode: Text.WordWrap
                            font.pixelSize: scene.police(14)
                            color: couleurs.encre
                        }
                    }
                }
            }
        }

        // Colours of the fibres: above the drawing where the page leaves room, otherwise in
        // its empty bottom left corner.
        Column {
            objectName: "cleCouleurs"
            x: 10
            y: scene.hauteurLibre >= height + 20 ? (scene.hauteurLibre - height) / 2 : 360 + scene.hauteurLibre
            spacing: 6
            Repeater {
                model: [{
                        "c": schema.couleurIa,
                        "t": "fibre Ia\u00a0: surtout la vitesse d’étirement"
                    }, {
                        "c": schema.couleurII,
                        "t": "fibre II\u00a0: longueur du muscle"
                    }, {
                        "c": schema.couleurIb,
                        "t": "fibre Ib\u00a0: tension active du muscle"
                    }, {
                        "c": schema.couleurMotrice,
                        "t": "axone moteur α\u00a0: contraction"
                    }, {
                        "c": couleurs.trait,
                        "t": "+\u00a0synapse excitatrice, −\u00a0synapse inhibitrice"
                    }]
                Row {
                    id: cle
                    required property var modelData
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 4
                        color: cle.modelData.c
                    }
                    Text {
                        text: cle.modelData.t
                        font.pixelSize: scene.police(14)
                        color: couleurs.encre
                    }
                }
            }
        }
    }

    boutons: [
        Item {
            Layout.fillWidth: true
        },
        BoutonFilm {
            objectName: "boutonPhoto"
            text: "Voir la préparation"
            font.pixelSize: schema.taille(16)
            Accessible.name: "Voir l’illustration de la préparation"
            onClicked: schema.fscommand("showphoto", "")
        },
        BoutonFilm {
            objectName: "boutonFermer"
            text: "Fermer"
            font.pixelSize: schema.taille(16)
            Accessible.name: "Fermer le schéma"
            onClicked: schema.fscommand("fermer_xp", "")
        }
    ]
}
