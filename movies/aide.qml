import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Help: how to use the program, every keyboard shortcut, and what each screen shows with its
// scale. Shown full screen, loaded stopped; nothing here moves.
Rectangle {
    id: aide

    signal fscommand(string command, string args)

    property bool playing: false

    width: 1280
    height: 700
    color: "#f4f6f7"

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

    // A titled block of text.
    component Rubrique: ColumnLayout {
        property alias titre: titreRubrique.text
        property alias texte: texteRubrique.text
        Layout.fillWidth: true
        spacing: 6
        Text {
            id: titreRubrique
            Layout.fillWidth: true
            font.pixelSize: 20
            font.bold: true
            color: "#1b4f72"
        }
        Text {
            id: texteRubrique
            Layout.fillWidth: true
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            lineHeight: 1.05
            color: "#1b2631"
        }
    }

    Text {
        x: 40
        y: 18
        text: "Aide de l'Expérience de Kestrane"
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

    RowLayout {
        x: 40
        y: 80
        width: parent.width - 80
        height: parent.height - 80 - 76
        spacing: 36

        // Keyboard shortcuts.
        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            Text {
                text: "Raccourcis clavier"
                font.pixelSize: 20
                font.bold: true
                color: "#1b4f72"
            }
            GridLayout {
                objectName: "raccourcis"
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 14
                rowSpacing: 7
                Repeater {
                    model: ["Entrée", "démarrer l'enregistrement (Entrée du pavé numérique aussi)", "Échap", "arrêter l'enregistrement", "Espace", "mettre en pause ou reprendre l'enregistrement", "F5", "recopier les écrans", "Ctrl+Maj+S", "message du cobaye", "Ctrl+Maj+F", "afficher le compteur d'impulsions : la fréquence de décharge de la fibre, en impulsions par seconde", "Échap (plein écran)", "fermer la fenêtre plein écran : présentation, aide ou schéma"]
                    Text {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: index % 2 === 1
                        Layout.preferredWidth: index % 2 === 1 ? 260 : -1
                        Layout.alignment: Qt.AlignTop
                        text: modelData
                        font.pixelSize: 14
                        font.bold: index % 2 === 0
                        wrapMode: Text.WordWrap
                        color: "#1b2631"
                    }
                }
            }
            Rubrique {
                Layout.topMargin: 14
                titre: "Le panneau de commande"
                texte: "À droite de la fenêtre. Il choisit la <b>préparation</b> (chat décérébré, chat "
                       + "démédullé, ou aucun animal), la fibre sous les <b>micro-électrodes</b> (Ia, II ou "
                       + "motrice) et l'<b>échelle temporelle</b>, commande l'<b>enregistrement</b> (démarrer, "
                       + "pause / reprise, arrêter) et ouvre la présentation, cette aide et le schéma du fuseau. "
                       + "Le choix en vigueur est en foncé."
            }
            Item {
                Layout.fillHeight: true
            }
        }

        // The screens.
        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 14
            Rubrique {
                titre: "Les trois écrans"
                texte: "Au-dessus du dispositif, de haut en bas :<ul>"
                       + "<li><b>Électroneurogramme</b> : les potentiels d'action (impulsions) de la fibre choisie : "
                       + "fibre Ia, fibre II ou fibre motrice. Le nom de la fibre est écrit en haut de l'écran.</li>"
                       + "<li><b>Tension</b> du muscle : une graduation = <b>10&nbsp;N</b>.</li>"
                       + "<li><b>Étirement</b> imposé au muscle : une graduation = <b>1&nbsp;mm</b> = 2&nbsp;unités "
                       + "d'étirement.</li></ul>"
            }
            Rubrique {
                titre: "Le temps"
                texte: "Les tracés défilent de gauche à droite. Sur tous les écrans, une graduation de temps = "
                       + "<b>1&nbsp;seconde</b>. L'échelle temporelle écarte plus ou moins les graduations : "
                       + "étroite, normale, large ou très large. Arrivé au bord droit, le tracé repart à gauche "
                       + "sur des écrans effacés."
            }
            Rubrique {
                titre: "L'enregistrement"
                texte: "«&nbsp;Démarrer&nbsp;» efface les écrans et commence un tracé. La pause fige les tracés ; la "
                       + "reprise les continue là où ils s'étaient arrêtés. «&nbsp;Arrêter&nbsp;» efface les écrans. "
                       + "Changer de fibre, d'échelle ou de préparation efface aussi les écrans. Sans animal, "
                       + "rien ne s'enregistre."
            }
            Item {
                Layout.fillHeight: true
            }
        }

        // The apparatus.
        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 14
            Rubrique {
                titre: "Le dispositif d'étirement"
                texte: "En bas à gauche. Le curseur <b>«&nbsp;Étirement&nbsp;»</b> règle l'étirement du muscle de 0 à "
                       + "5&nbsp;mm : faites-le glisser avec la souris.<br><br>"
                       + "Les <b>rampes</b> étirent le muscle jusqu'à 4&nbsp;mm à vitesse fixe, lentement (en 4&nbsp;s) "
                       + "ou vite (en 0,4&nbsp;s), et le ramènent de même à 0. Comparez-les sur une fibre Ia puis sur "
                       + "une fibre II.<br><br>"
                       + "<b>«&nbsp;Maintenir la patte étirée&nbsp;»</b> immobilise la patte étirée : observez la tension "
                       + "du chat décérébré. <b>«&nbsp;Lâcher la patte&nbsp;»</b> la libère.<br><br>"
                       + "Le cadran indique la <b>tension</b> du muscle calculée par le programme."
            }
            Rubrique {
                titre: "Pour aller plus loin"
                texte: "«&nbsp;Présentation du dispositif&nbsp;» explique l'expérience et ce qu'il faut observer. "
                       + "«&nbsp;En savoir plus sur le fuseau&nbsp;» montre le schéma de l'arc réflexe."
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }

    Rectangle {
        x: 0
        y: parent.height - 70
        width: parent.width
        height: 70
        color: "#d6dbdf"
        BoutonFilm {
            objectName: "boutonFermer"
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            text: "Fermer l'aide"
            onClicked: aide.fscommand("fermer_xp", "")
        }
    }
}
