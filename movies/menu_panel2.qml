import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Control panel of the main window. Every button sends one command to the program; the
// program writes back the state in force (recording, animal, fibre, time scale) whenever it
// changes, whatever the route (buttons, keys, menu), and the fibre's discharge at each tick.
//
// The panel is a column of groups that scrolls when it is taller than the stage. A group of
// its own file (GroupeMesures.qml …) starts from GroupePanneau and goes into the column
// `groupes` with one line: `GroupeMesures { panneau: panneau }`.
Rectangle {
    id: panneau

    signal fscommand(string command, string args)

    property bool playing: false

    // Written by the program once the panel is loaded, then at each change.
    property string enregistrement: "arrete" // "arrete", "en_cours", "en_pause"
    property string animal: "decerebre"      // "aucun", "decerebre", "demedulle"
    property string fibre: "II"              // "Ia", "II", "M"
    property string echelle: "2"             // "1" (étroite) .. "4" (très large)
    // Written by the program at each tick while an animal is on the apparatus: the
    // discharge of the fibre under the microélectrodes, in impulses per second.
    property string frequence: ""

    // The first-minute guide: shown at start, gone at the first recording or on a click.
    property bool guideOuvert: true
    onEnregistrementChanged: {
        if (enregistrement === "en_cours")
            guideOuvert = false;
    }
    // The loudspeaker, as the program writes it (see GroupeTP.qml).
    property string hautParleur: ""
    property string hautParleurRaison: ""

    readonly property var nomsAnimal: ({
            "aucun": "aucun animal",
            "decerebre": "chat décérébré",
            "demedulle": "chat spinal (moelle épinière sectionnée)"
        })
    readonly property var nomsFibre: ({
            "Ia": "fibre Ia",
            "II": "fibre II",
            "M": "fibre motrice"
        })
    readonly property var nomsEchelle: ({
            "1": "étroite",
            "2": "normale",
            "3": "large",
            "4": "très large"
        })
    readonly property var nomsEnregistrement: ({
            "arrete": "arrêté",
            "en_cours": "en cours",
            "en_pause": "en pause"
        })
    readonly property string texteFrequence: {
        const valeur = Number(frequence);
        if (animal === "aucun" || frequence === "" || isNaN(valeur))
            return "—";
        return valeur.toLocaleString(Qt.locale(), "f", 0) + "\u00a0imp/s";
    }

    // Colours of this movie alone.
    readonly property color fondGuide: "#fef9e7"
    readonly property color bordureGuide: "#e59866"
    readonly property color couleurPause: "#f39c12"

    width: 340
    height: 740
    color: couleurs.fondPanneau

    function envoyer(commande) {
        fscommand(commande, "");
    }

    Couleurs {
        id: couleurs
    }

    // One line of the state in force: what, then its value.
    component LigneEtat: RowLayout {
        property alias libelle: libelleEtat.text
        property alias valeur: valeurEtat.text
        property alias nomObjet: valeurEtat.objectName
        Layout.fillWidth: true
        spacing: 6
        Couleurs {
            id: couleursLigne
        }
        Text {
            id: libelleEtat
            Layout.preferredWidth: 122
            Layout.alignment: Qt.AlignTop
            font.pixelSize: 13
            color: couleursLigne.legende
        }
        Text {
            id: valeurEtat
            Layout.fillWidth: true
            font.pixelSize: 13
            font.bold: true
            color: couleursLigne.encre
            wrapMode: Text.WordWrap
        }
    }

    // One step of the guide: its number in a disc, then what to do.
    component Etape: RowLayout {
        id: etape
        property int numero
        property string texte
        Layout.fillWidth: true
        spacing: 6
        Couleurs {
            id: couleursEtape
        }
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: couleursEtape.titre
            Text {
                anchors.centerIn: parent
                text: etape.numero
                font.pixelSize: 12
                font.bold: true
                color: "white"
            }
        }
        Text {
            Layout.fillWidth: true
            text: etape.texte
            font.pixelSize: 13
            color: couleursEtape.encre
            wrapMode: Text.WordWrap
        }
    }

    Flickable {
        id: defilement
        objectName: "defilement"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: boutonQuitter.top
        anchors.bottomMargin: 6
        contentWidth: width
        contentHeight: groupes.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar {
            policy: defilement.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: groupes
            objectName: "groupes"
            x: 10
            y: 10
            width: defilement.width - 20 - (defilement.interactive ? 8 : 0)
            spacing: 5

            Text {
                Layout.fillWidth: true
                text: "Expérience de Kestrane"
                font.pixelSize: 20
                font.bold: true
                color: couleurs.titre
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                Layout.fillWidth: true
                text: "Réflexe d’étirement chez le chat"
                font.pixelSize: 13
                font.italic: true
                color: couleurs.legende
                horizontalAlignment: Text.AlignHCenter
            }

            // The first-minute guide. It leaves the screens alone: it lives in the panel.
            Rectangle {
                id: guide
                objectName: "guide"
                visible: panneau.guideOuvert
                Layout.fillWidth: true
                Layout.preferredHeight: etapes.implicitHeight + 14
                radius: 6
                color: panneau.fondGuide
                border.color: panneau.bordureGuide
                border.width: 2

                MouseArea {
                    anchors.fill: parent
                    onClicked: panneau.guideOuvert = false
                }
                ColumnLayout {
                    id: etapes
                    x: 8
                    y: 7
                    width: parent.width - 16
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: "Pour commencer"
                            font.pixelSize: 14
                        leftPadding: 1
                        rightPadding: 1
                            font.bold: true
                            color: couleurs.titre
                        }
                        BoutonFilm {
                            objectName: "boutonFermerGuide"
                            implicitHeight: 24
                            implicitWidth: 28
                            padding: 0
                            text: "×"
                            Accessible.name: "Fermer le guide"
                            onClicked: panneau.guideOuvert = false
                        }
                    }
                    Etape {
                        numero: 1
                        texte: "«\u00a0Démarrer\u00a0», ci-dessous (ou Entrée)"
                    }
                    Etape {
                        numero: 2
                        texte: "«\u00a0Étirer vite\u00a0», sur l’appareil"
                    }
                    Etape {
                        numero: 3
                        texte: "Observer les trois écrans"
                    }
                }
            }

            // What is in force, as the program says.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: etat.implicitHeight + 12
                radius: 6
                color: "white"
                border.color: couleurs.bordure
                ColumnLayout {
                    id: etat
                    x: 6
                    y: 6
                    width: parent.width - 12
                    spacing: 1
                    LigneEtat {
                        libelle: "Préparation\u00a0:"
                        valeur: panneau.nomsAnimal[panneau.animal] ?? ""
                        nomObjet: "etatAnimal"
                    }
                    LigneEtat {
                        libelle: "Microélectrodes\u00a0:"
                        valeur: panneau.nomsFibre[panneau.fibre] ?? ""
                        nomObjet: "etatFibre"
                    }
                    LigneEtat {
                        libelle: "Échelle\u00a0:"
                        valeur: panneau.nomsEchelle[panneau.echelle] ?? ""
                        nomObjet: "etatEchelle"
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            Layout.preferredWidth: 122
                            text: "Enregistrement\u00a0:"
                            font.pixelSize: 13
                            color: couleurs.legende
                        }
                        // A still light: red while recording, orange in pause, grey stopped.
                        Rectangle {
                            objectName: "voyantEnregistrement"
                            implicitWidth: 10
                            implicitHeight: 10
                            radius: 5
                            color: {
                                if (panneau.enregistrement === "en_cours")
                                    return couleurs.muscle;
                                return panneau.enregistrement === "en_pause" ? panneau.couleurPause : couleurs.metalClair;
                            }
                        }
                        Text {
                            objectName: "etatEnregistrement"
                            Layout.fillWidth: true
                            text: panneau.nomsEnregistrement[panneau.enregistrement] ?? ""
                            font.pixelSize: 13
                            font.bold: true
                            color: couleurs.encre
                        }
                    }
                    LigneEtat {
                        libelle: "Décharge\u00a0:"
                        valeur: panneau.texteFrequence
                        nomObjet: "etatFrequence"
                    }
                }
            }

            GroupePanneau {
                titre: "Enregistrement"
                BoutonPanneau {
                    objectName: "boutonDemarrer"
                    text: "Démarrer"
                    Accessible.name: "Démarrer l’enregistrement"
                    // Marked while the guide points at it.
                    enVigueur: panneau.guideOuvert
                    onClicked: panneau.envoyer("startrecord")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    BoutonPanneau {
                        objectName: "boutonPause"
                        text: "Pause / reprise"
                        Accessible.name: "Mettre en pause ou reprendre l’enregistrement"
                        onClicked: panneau.envoyer("pauserecord")
                    }
                    BoutonPanneau {
                        objectName: "boutonArreter"
                        text: "Arrêter"
                        Accessible.name: "Arrêter l’enregistrement"
                        onClicked: panneau.envoyer("stoprecord")
                    }
                }
            }

            GroupePanneau {
                titre: "Préparation"
                BoutonPanneau {
                    objectName: "boutonRetirerChat"
                    text: "Retirer le chat"
                    enVigueur: panneau.animal === "aucun"
                    onClicked: panneau.envoyer("retirer_chat")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    BoutonPanneau {
                        objectName: "boutonChatDecerebre"
                        text: "Chat décérébré"
                        enVigueur: panneau.animal === "decerebre"
                        onClicked: panneau.envoyer("utiliser_chat_decerebre")
                    }
                    BoutonPanneau {
                        objectName: "boutonChatDemedulle"
                        text: "Chat spinal"
                        Accessible.name: "Chat spinal (moelle épinière sectionnée)"
                        enVigueur: panneau.animal === "demedulle"
                        onClicked: panneau.envoyer("utiliser_chat_demedulle")
                    }
                }
            }

            GroupePanneau {
                titre: "Microélectrodes sur une fibre"
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    BoutonPanneau {
                        objectName: "boutonFibreIa"
                        text: "Ia"
                        Accessible.name: "Microélectrodes sur une fibre Ia"
                        enVigueur: panneau.fibre === "Ia"
                        onClicked: panneau.envoyer("fibreIa")
                    }
                    BoutonPanneau {
                        objectName: "boutonFibreII"
                        text: "II"
                        Accessible.name: "Microélectrodes sur une fibre II"
                        enVigueur: panneau.fibre === "II"
                        onClicked: panneau.envoyer("fibreII")
                    }
                    BoutonPanneau {
                        objectName: "boutonFibreMotrice"
                        text: "Motrice"
                        Accessible.name: "Microélectrodes sur une fibre motrice"
                        enVigueur: panneau.fibre === "M"
                        onClicked: panneau.envoyer("fibreM")
                    }
                }
            }

            GroupePanneau {
                titre: "Échelle temporelle"
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    BoutonPanneau {
                        objectName: "boutonEchelle1"
                        font.pixelSize: 14
                        leftPadding: 1
                        rightPadding: 1
                        text: "Étroite"
                        Accessible.name: "Échelle temporelle étroite"
                        enVigueur: panneau.echelle === "1"
                        onClicked: panneau.envoyer("echelle1")
                    }
                    BoutonPanneau {
                        objectName: "boutonEchelle2"
                        font.pixelSize: 14
                        leftPadding: 1
                        rightPadding: 1
                        text: "Normale"
                        Accessible.name: "Échelle temporelle normale"
                        enVigueur: panneau.echelle === "2"
                        onClicked: panneau.envoyer("echelle2")
                    }
                    BoutonPanneau {
                        objectName: "boutonEchelle3"
                        font.pixelSize: 14
                        leftPadding: 1
                        rightPadding: 1
                        text: "Large"
                        Accessible.name: "Échelle temporelle large"
                        enVigueur: panneau.echelle === "3"
                        onClicked: panneau.envoyer("echelle3")
                    }
                    BoutonPanneau {
                        objectName: "boutonEchelle4"
                        font.pixelSize: 14
                        leftPadding: 1
                        rightPadding: 1
                        text: "Très large"
                        Accessible.name: "Échelle temporelle très large"
                        enVigueur: panneau.echelle === "4"
                        onClicked: panneau.envoyer("echelle4")
                    }
                }
            }

            GroupePanneau {
                titre: "Documents"
                BoutonPanneau {
                    objectName: "boutonPresentation"
                    text: "Présentation du dispositif"
                    onClicked: panneau.envoyer("presenter_dispositif")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    BoutonPanneau {
                        objectName: "boutonAide"
                        text: "Aide"
                        onClicked: panneau.envoyer("aide")
                    }
                    BoutonPanneau {
                        objectName: "boutonArcReflexe"
                        Layout.preferredWidth: 2
                        text: "Schéma de l’arc réflexe"
                        onClicked: panneau.envoyer("plus_fuseau")
                    }
                }
            }

            GroupeMesures {
                Layout.fillWidth: true
                onCommande: nom => panneau.envoyer(nom)
            }

            GroupeTP {
                panneau: panneau
                Layout.fillWidth: true
            }

            GroupePanneau {
                titre: "Raccourcis clavier"
                GridLayout {
                    objectName: "raccourcis"
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: 0
                    columnSpacing: 8
                    Repeater {
                        model: ["Entrée", "démarrer l’enregistrement", "Échap",
                            "arrêter l’enregistrement", "Espace", "pause / reprise", "F5",
                            "recopier les écrans"]
                        Text {
                            required property string modelData
                            required property int index
                            text: modelData
                            font.pixelSize: 13
                            font.bold: index % 2 === 0
                            color: couleursRaccourci.encre
                            Couleurs {
                                id: couleursRaccourci
                            }
                        }
                    }
                }
            }
        }
    }

    BoutonFilm {
        id: boutonQuitter
        objectName: "boutonQuitter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        implicitHeight: 34
        font.pixelSize: 15
        text: "Quitter le programme"
        onClicked: panneau.envoyer("quitter")
    }
}
