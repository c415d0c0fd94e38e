pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes

// The preparation on the stretching apparatus, as a drawn illustration in a photograph's
// frame (no photograph ships with the program), beside what it shows. Shown full screen and
// laid out at the screen's size: the print takes the room the text leaves, and the drawing
// keeps its proportions inside it. "showschema" goes back to the schema.
PagePleinEcran {
    id: photo

    signal fscommand(string command, string args)

    property bool playing: false
    property bool remplirPanneau: true

    width: 1280
    height: 700
    titre: "La préparation sur le dispositif d’étirement"
    color: "#2c3e50"
    couleurBandeau: couleurs.nuit
    couleurTitre: "white"

    Couleurs {
        id: couleurs
    }

    // The print: white border, the laboratory inside, its caption below.
    Rectangle {
        id: tirage
        x: 0
        y: 0
        width: parent.width - texteVu.width - Math.round(30 * photo.echelle)
        height: parent.height
        color: "#fdfefe"

        Rectangle {
            id: labo
            objectName: "illustrationPreparation"
            x: 14
            y: 14
            width: parent.width - 28
            height: parent.height - 28 - legende.height - 12
            clip: true
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: couleurs.fondGris
                }
                GradientStop {
                    position: 0.55
                    color: "#eaeded"
                }
                GradientStop {
                    position: 0.56
                    color: "#aeb6bf"
                }
                GradientStop {
                    position: 1
                    color: "#85929e"
                }
            }

            // The drawing, 872 × 484 in its own pixels, scaled to fit and centred.
            Item {
                id: scene
                objectName: "figurePreparation"
                width: 872
                height: 484
                anchors.centerIn: parent
                scale: Math.min(labo.width / width, labo.height / height)

                // The oscilloscope on its shelf, at the back.
                Rectangle {
                    x: 610
                    y: 18
                    width: 240
                    height: 140
                    radius: 6
                    color: "#566573"
                    border.color: couleurs.nuit
                    Rectangle {
                        x: 12
                        y: 12
                        width: 160
                        height: 116
                        radius: 4
                        color: "#0b1f12"
                        Shape {
                            anchors.fill: parent
                            ShapePath {
                                strokeColor: couleurs.signal
                                strokeWidth: 1.5
                                fillColor: "transparent"
                                startX: 4
                                startY: 100
                                PathLine {
                                    x: 40
                                    y: 100
                                }
                                PathLine {
                                    x: 52
                                    y: 80
                                }
                                PathLine {
                                    x: 120
                                    y: 80
                                }
                                PathLine {
                                    x: 132
                                    y: 100
                                }
                                PathLine {
                                    x: 156
                                    y: 100
                                }
                                PathMove {
                                    x: 4
                                    y: 62
                                }
                                PathLine {
                                    x: 40
                                    y: 62
                                }
                                PathCubic {
                                    control1X: 46
                                    control1Y: 30
                                    control2X: 52
                                    control2Y: 36
                                    x: 60
                                    y: 44
                                }
                                PathQuad {
                                    controlX: 90
                                    controlY: 52
                                    x: 120
                                    y: 50
                                }
                                PathLine {
                                    x: 132
                                    y: 62
                                }
                                PathLine {
                                    x: 156
                                    y: 62
                                }
                            }
                        }
                        Repeater {
                            model: [8, 16, 22, 40, 42, 44, 46, 48, 50, 53, 57, 62, 68, 74, 80, 88, 96, 104, 112, 118, 140, 150]
                            Rectangle {
                                required property int modelData
                                x: modelData
                                y: 12
                                width: 1
                                height: 14
                                color: couleurs.signal
                            }
                        }
                    }
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            x: 190
                            y: 20 + 38 * index
                            width: 30
                            height: 30
                            radius: 15
                            color: "#aab7b8"
                            border.color: couleurs.nuit
                        }
                    }
                }
                Rectangle {
                    x: 590
                    y: 158
                    width: 280
                    height: 8
                    color: "#6e2c00"
                }

                // Cable from the electrodes to the amplifier.
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: couleurs.nuit
                        strokeWidth: 3
                        fillColor: "transparent"
                        startX: 60 + 221 * 1.6
                        startY: 140
                        PathCubic {
                            control1X: 430
                            control1Y: 80
                            control2X: 560
                            control2Y: 150
                            x: 612
                            y: 120
                        }
                    }
                }

                // The apparatus itself, with a decerebrate cat, the muscle stretched by 3 mm.
                Loader {
                    id: dispositif
                    x: 60
                    y: 140
                    scale: 1.6
                    transformOrigin: Item.TopLeft
                    Component.onCompleted: setSource("Dispositif.qml", {
                                                         "etirement": 6,
                                                         "section": "decerebre"
                                                     })
                }
                Binding {
                    target: dispositif.item
                    property: "playing"
                    value: photo.playing
                    when: dispositif.status === Loader.Ready
                }

                // The head holder: a post and an ear bar.
                Rectangle {
                    x: 60 + 12 * 1.6
                    y: 140 + 76 * 1.6
                    width: 9
                    height: (174 - 76) * 1.6
                    color: couleurs.metalClair
                    border.color: couleurs.metal
                }
                Rectangle {
                    x: 60 + 12 * 1.6
                    y: 140 + 84 * 1.6
                    width: 22 * 1.6
                    height: 7
                    radius: 3
                    color: "#909497"
                    border.color: couleurs.metal
                }            }
        }
        Text {
            id: legende
            x: 14
            y: parent.height - height - 12
            width: parent.width - 28
            wrapMode: Text.WordWrap
            text: "Illustration (dessin)\u00a0: chat décérébré, muscle étiré de " + photo.mesure(3, "mm")
            font.pixelSize: photo.taille(15)
            font.italic: true
            color: couleurs.metal
        }
    }

    // What the picture shows: a list whose wrapped lines align on the text.
    Column {
        id: texteVu
        objectName: "ceQueLOnVoit"
        anchors.right: parent.right
        width: Math.max(260, Math.round(parent.width * 0.27))
        spacing: Math.round(6 * photo.echelle)
        Text {
            width: parent.width
            bottomPadding: Math.round(8 * photo.echelle)
            text: "Ce que l’on voit"
            font.pixelSize: photo.taille(18)
            font.bold: true
            color: "white"
        }
        Repeater {
            model: ["Le <b>chat</b>, couché sur la table, la tête tenue par un cadre de contention.",
                "La patte postérieure, immobilisée par des <b>fixations</b> au genou et à la cheville.",
                "Le <b>muscle</b> extenseur de la cheville (en rouge) et son tendon, relié par un fil à la <b>jauge "
                + "de force</b>.",
                "Le <b>chariot</b> et le <b>moteur</b> qui étirent le muscle&nbsp;; la règle graduée en millimètres.",
                "Les <b>microélectrodes</b>, qui recueillent l’activité d’une fibre nerveuse dans les racines de la "
                + "moelle épinière lombo-sacrée, reliées à l’amplificateur.",
                "L’<b>oscilloscope</b>, au fond, qui affiche les enregistrements."]
            Item {
                id: element
                required property string modelData
                width: texteVu.width
                height: texteElement.height
                Text {
                    text: "•"
                    font.pixelSize: photo.taille(16)
                    color: "white"
                }
                Text {
                    id: texteElement
                    x: Math.round(photo.taille(16) * 1.1)
                    width: element.width - x
                    text: element.modelData
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    font.pixelSize: photo.taille(16)
                    lineHeight: 1.08
                    color: "white"
                }
            }
        }
    }

    boutons: [
        Item {
            Layout.fillWidth: true
        },
        BoutonFilm {
            objectName: "boutonSchema"
            text: "Revenir au schéma"
            font.pixelSize: photo.taille(16)
            onClicked: photo.fscommand("showschema", "")
        },
        BoutonFilm {
            objectName: "boutonFermer"
            text: "Fermer"
            font.pixelSize: photo.taille(16)
            Accessible.name: "Fermer l’illustration"
            onClicked: photo.fscommand("fermer_xp", "")
        }
    ]
}
