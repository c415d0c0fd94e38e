import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes

// The preparation on the stretching apparatus, as a drawn illustration in a photograph's
// frame (no photograph ships with the program). "showschema" goes back to the schema.
Rectangle {
    id: photo

    signal fscommand(string command, string args)

    property bool playing: false

    width: 1280
    height: 700
    color: "#2c3e50"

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

    Text {
        x: 40
        y: 18
        text: "La préparation sur le dispositif d'étirement"
        font.pixelSize: 30
        font.bold: true
        color: "white"
    }

    // The print: white border, the laboratory inside.
    Rectangle {
        id: tirage
        x: 40
        y: 76
        width: 900
        height: 540
        color: "#fdfefe"

        Rectangle {
            id: labo
            objectName: "illustrationPreparation"
            x: 14
            y: 14
            width: parent.width - 28
            height: parent.height - 56
            clip: true
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#d6dbdf"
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

            // The oscilloscope on its shelf, at the back.
            Rectangle {
                x: 610
                y: 18
                width: 240
                height: 140
                radius: 6
                color: "#566573"
                border.color: "#212f3d"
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
                            strokeColor: "#58d68d"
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
                            color: "#58d68d"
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
                        border.color: "#212f3d"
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
                    strokeColor: "#212f3d"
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
                color: "#7f8c8d"
                border.color: "#424949"
            }
            Rectangle {
                x: 60 + 12 * 1.6
                y: 140 + 84 * 1.6
                width: 22 * 1.6
                height: 7
                radius: 3
                color: "#909497"
                border.color: "#424949"
            }
        }
        Text {
            x: 14
            y: parent.height - 36
            text: "Illustration (dessin) : chat décérébré, muscle étiré de 3 mm"
            font.pixelSize: 15
            font.italic: true
            color: "#424949"
        }
    }

    // What the picture shows.
    Text {
        x: 970
        y: 84
        width: 270
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        font.pixelSize: 16
        lineHeight: 1.1
        color: "white"
        text: "<b>Ce que l'on voit</b><br><br>"
              + "• Le <b>chat</b>, couché sur la table, la tête tenue par un cadre de contention.<br>"
              + "• La patte postérieure, immobilisée par des <b>fixations</b> au genou et à la cheville.<br>"
              + "• Le <b>muscle</b> extenseur de la cheville (en rouge) et son tendon, relié par un fil à "
              + "la <b>jauge de force</b>.<br>"
              + "• Le <b>chariot</b> et le <b>moteur</b> qui étirent le muscle ; la règle graduée en millimètres.<br>"
              + "• Les <b>micro-électrodes</b>, au-dessus de la moelle épinière, reliées à l'amplificateur.<br>"
              + "• L'<b>oscilloscope</b>, au fond, qui affiche les enregistrements."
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
                objectName: "boutonSchema"
                text: "Revenir au schéma"
                onClicked: photo.fscommand("showschema", "")
            }
            BoutonFilm {
                objectName: "boutonFermer"
                text: "Fermer"
                Accessible.name: "Fermer l'illustration"
                onClicked: photo.fscommand("fermer_xp", "")
            }
        }
    }
}
