pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// Help: how to use the program, every keyboard shortcut, and what each screen shows with its
// scale. Shown full screen and laid out at the screen's size; loaded stopped; nothing here
// moves.
PagePleinEcran {
    id: aide

    signal fscommand(string command, string args)

    property bool playing: false
    property bool remplirPanneau: true
    readonly property int tailleTexte: taille(14.5)
    readonly property int tailleRubrique: taille(18)

    width: 1280
    height: 700
    titre: "Aide de l’Expérience de Kestrane"

    Couleurs {
        id: couleurs
    }

    // A titled block of text.
    component Rubrique: Column {
        id: rubrique
        property alias titre: titreRubrique.text
        property alias texte: texteRubrique.text
        width: parent ? parent.width : 0
        spacing: Math.round(6 * aide.echelle)
        Text {
            id: titreRubrique
            width: rubrique.width
            wrapMode: Text.WordWrap
            font.pixelSize: aide.tailleRubrique
            font.bold: true
            color: couleurs.titre
        }
        Text {
            id: texteRubrique
            width: rubrique.width
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: aide.tailleTexte
            lineHeight: 1.08
            color: couleurs.encre
        }
    }

    // A column of the page: a card that holds its blocks one under the other.
    component Colonne: Rectangle {
        id: colonne
        default property alias rubriques: pile.data
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 10
        radius: 8
        color: couleurs.carte
        border.color: couleurs.bordure
        Column {
            id: pile
            x: Math.round(18 * aide.echelle)
            y: Math.round(14 * aide.echelle)
            width: colonne.width - 2 * x
            spacing: Math.round(16 * aide.echelle)
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Math.round(20 * aide.echelle)

        // Keyboard shortcuts, and where to read more.
        Colonne {
            Column {
                width: parent.width
                spacing: Math.round(6 * aide.echelle)
                Text {
                    text: "Raccourcis clavier"
                    font.pixelSize: aide.tailleRubrique
                    font.bold: true
                    color: couleurs.titre
                }
                GridLayout {
                    objectName: "raccourcis"
                    width: parent.width
                    columns: 2
                    columnSpacing: Math.round(12 * aide.echelle)
                    rowSpacing: Math.round(5 * aide.echelle)
                    Repeater {
                        model: ["Entrée", "démarrer l’enregistrement (aussi Entrée du pavé numérique)", "Échap",
                            "arrêter l’enregistrement", "Espace", "mettre en pause ou reprendre l’enregistrement",
                            "F5", "recopier les écrans", "Ctrl+Maj+S", "message du cobaye", "Ctrl+Maj+F",
                            "afficher la fréquence de décharge de la fibre (compteur d’impulsions)",
                            "Échap (plein écran)", "fermer la présentation, l’aide ou le schéma"]
                        Text {
                            required property string modelData
                            required property int index
                            Layout.fillWidth: index % 2 === 1
                            Layout.preferredWidth: index % 2 === 1 ? 10 : -1
                            Layout.maximumWidth: index % 2 === 1 ? -1 : Math.round(7 * aide.tailleTexte)
                            Layout.alignment: Qt.AlignTop
                            text: modelData
                            font.pixelSize: aide.tailleTexte
                            font.bold: index % 2 === 0
                            wrapMode: Text.WordWrap
                            color: couleurs.encre
                        }
                    }
                }
            }
            Rubrique {
                titre: "Pour aller plus loin"
                texte: "«&nbsp;Présentation du dispositif&nbsp;» explique l’expérience et ce qu’il faut observer, "
                       + "puis donne les limites du modèle et un glossaire. «&nbsp;Schéma de l’arc réflexe&nbsp;» "
                       + "montre l’arc réflexe myotatique et une illustration de la préparation."
            }
        }

        // The screens and the recording.
        Colonne {
            Rubrique {
                titre: "Les trois écrans"
                texte: "Au-dessus du dispositif, de haut en bas&nbsp;:<br>"
                       + "• <b>Électroneurogramme</b>&nbsp;: les potentiels d’action (impulsions) de la fibre choisie "
                       + "(Ia, II ou motrice), dont le nom est écrit en haut de l’écran.<br>"
                       + "• <b>Tension</b> du muscle&nbsp;: une graduation = <b>10&nbsp;N</b>.<br>"
                       + "• <b>Étirement</b> imposé au muscle&nbsp;: une graduation = <b>1&nbsp;mm</b> = 2&nbsp;unités "
                       + "d’étirement."
            }
            Rubrique {
                titre: "Le temps"
                texte: "Les tracés défilent de gauche à droite. Sur tous les écrans, une graduation de temps = "
                       + "<b>1&nbsp;seconde</b>. L’échelle temporelle écarte plus ou moins les graduations&nbsp;: "
                       + "étroite, normale, large ou très large. Arrivé au bord droit, le tracé repart à gauche sur "
                       + "des écrans effacés."
            }
            Rubrique {
                titre: "L’enregistrement"
                texte: "«&nbsp;Démarrer&nbsp;» efface les écrans et commence un tracé. La pause fige les "
                       + "tracés&nbsp;; la reprise les continue là où ils s’étaient arrêtés. «&nbsp;Arrêter&nbsp;» "
                       + "efface les écrans. Changer de fibre, d’échelle ou de préparation efface aussi les écrans. "
                       + "Sans animal, rien ne s’enregistre."
            }
        }

        // The apparatus and the control panel.
        Colonne {
            Rubrique {
                titre: "Le dispositif d’étirement"
                texte: "En bas à gauche. Le curseur <b>«&nbsp;Étirement&nbsp;»</b> règle l’étirement du muscle de 0 à "
                       + "5&nbsp;mm&nbsp;: faites-le glisser avec la souris.<br>"
                       + "Les <b>rampes</b> étirent le muscle jusqu’à 4&nbsp;mm à vitesse fixe, lentement (en "
                       + aide.mesure(4, "s") + ") ou vite (en " + aide.mesure(0.4, "s") + "), et le ramènent de même "
                       + "à 0. Comparez-les sur une fibre Ia puis sur une fibre II.<br>"
                       + "Étirez d’abord le muscle&nbsp;: <b>«&nbsp;Maintenir la patte étirée&nbsp;»</b> immobilise "
                       + "alors la patte étirée&nbsp;; observez la tension du chat décérébré. <b>«&nbsp;Lâcher la "
                       + "patte&nbsp;»</b> la libère.<br>"
                       + "La jauge affiche la <b>tension</b> du muscle calculée par le programme."
            }
            Rubrique {
                titre: "Le panneau de commande"
                texte: "À droite de la fenêtre. Il permet de choisir la <b>préparation</b> (chat décérébré, chat "
                       + "spinal (moelle épinière sectionnée) ou aucun animal), de placer les <b>microélectrodes</b> "
                       + "sur une fibre Ia, II ou motrice, de régler l’<b>échelle temporelle</b>, de commander "
                       + "l’<b>enregistrement</b> et d’ouvrir la présentation, cette aide et le schéma. Le choix en vigueur est en foncé."
            }
        }
    }

    boutons: [
        Item {
            Layout.fillWidth: true
        },
        BoutonFilm {
            objectName: "boutonFermer"
            text: "Fermer l’aide"
            font.pixelSize: aide.taille(16)
            onClicked: aide.fscommand("fermer_xp", "")
        }
    ]
}
