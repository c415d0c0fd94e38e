import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Control panel of the main window. Every button sends one command to the program; the
// panel also shows the choices in force, as far as its own buttons let it know them (the
// program's keyboard shortcuts start, stop and pause recordings without telling it).
Rectangle {
    id: panneau

    signal fscommand(string command, string args)

    property bool playing: false

    // Choices in force, as the program starts: decerebrate cat, fibre II, normal scale.
    property string animal: "decerebre"   // "aucun", "decerebre", "demedulle"
    property string fibre: "II"           // "Ia", "II", "M"
    property int echelle: 2               // 1 narrow .. 4 very wide
    property string enregistrement: "arrete" // "arrete", "en_cours", "en_pause"
    // The loudspeaker, as the program writes it (see GroupeTP.qml).
    property string hautParleur: ""
    property string hautParleurRaison: ""

    readonly property var nomsAnimal: ({
            "aucun": "aucun animal",
            "decerebre": "chat décérébré",
            "demedulle": "chat démédullé (spinal)"
        })
    readonly property var nomsFibre: ({
            "Ia": "fibre Ia",
            "II": "fibre II",
            "M": "fibre motrice"
        })
    readonly property var nomsEchelle: ["", "étroite", "normale", "large", "très large"]
    readonly property var nomsEnregistrement: ({
            "arrete": "arrêté",
            "en_cours": "en cours",
            "en_pause": "en pause"
        })

    width: 340
    height: 800 // room for the Travaux pratiques group
    color: "#e8edf2"

    // Follows the program's answer to each command, then sends it. The state changes first
    // because some commands open a modal window and come back only when it closes.
    function envoyer(commande) {
        switch (commande) {
        case "retirer_chat":
            animal = "aucun";
            enregistrement = "arrete";
            break;
        case "utiliser_chat_decerebre":
            animal = "decerebre";
            enregistrement = "arrete";
            break;
        case "utiliser_chat_demedulle":
            animal = "demedulle";
            enregistrement = "arrete";
            break;
        case "fibreIa":
            fibre = "Ia";
            break;
        case "fibreII":
            fibre = "II";
            break;
        case "fibreM":
            fibre = "M";
            break;
        case "echelle1":
        case "echelle2":
        case "echelle3":
        case "echelle4":
            echelle = Number(commande.charAt(7));
            break;
        case "startrecord":
            if (animal !== "aucun")
                enregistrement = "en_cours";
            break;
        case "stoprecord":
            enregistrement = "arrete";
            break;
        case "pauserecord":
            // Without an animal the program ignores it; otherwise it inverts the recording.
            if (animal !== "aucun")
                enregistrement = enregistrement === "en_cours" ? "en_pause" : "en_cours";
            break;
        }
        fscommand(commande, "");
    }

    // The push button of this movie. It never takes the keyboard focus: Space, Return,
    // Enter and Esc belong to the program's own shortcuts, and a button without the focus
    // cannot be activated by them.
    component BoutonFilm: Button {
        id: bouton

        // Shown as the choice in force.
        property bool enVigueur: false

        focusPolicy: Qt.NoFocus
        font.pixelSize: 14
        implicitHeight: 34
        leftPadding: 4
        rightPadding: 4
        highlighted: enVigueur
        Accessible.name: text
        Accessible.role: Accessible.Button

        contentItem: Text {
            text: bouton.text
            font: bouton.font
            color: bouton.highlighted ? "white" : (bouton.enabled ? "#1b2631" : "#8a8a8a")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }

    component Titre: Text {
        Layout.fillWidth: true
        Layout.topMargin: 4
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: "#34495e"
    }

    component LigneEtat: RowLayout {
        property alias libelle: libelleEtat.text
        property alias valeur: valeurEtat.text
        property alias nomObjet: valeurEtat.objectName
        Layout.fillWidth: true
        spacing: 6
        Text {
            id: libelleEtat
            Layout.preferredWidth: 118
            font.pixelSize: 13
            color: "#5d6d7e"
        }
        Text {
            id: valeurEtat
            Layout.fillWidth: true
            font.pixelSize: 13
            font.bold: true
            color: "#1b2631"
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 5

        Text {
            Layout.fillWidth: true
            text: "Expérience de Kestrane"
            font.pixelSize: 20
            font.bold: true
            color: "#1b4f72"
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            text: "Réflexe d'étirement chez le chat"
            font.pixelSize: 13
            font.italic: true
            color: "#5d6d7e"
            horizontalAlignment: Text.AlignHCenter
        }

        // What is in force.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: etat.implicitHeight + 12
            radius: 6
            color: "white"
            border.color: "#aab7c4"
            ColumnLayout {
                id: etat
                anchors.fill: parent
                anchors.margins: 6
                spacing: 1
                LigneEtat {
                    libelle: "Préparation :"
                    valeur: panneau.nomsAnimal[panneau.animal]
                    nomObjet: "etatAnimal"
                }
                LigneEtat {
                    libelle: "Microélectrodes :"
                    valeur: panneau.nomsFibre[panneau.fibre]
                    nomObjet: "etatFibre"
                }
                LigneEtat {
                    libelle: "Échelle :"
                    valeur: panneau.nomsEchelle[panneau.echelle]
                    nomObjet: "etatEchelle"
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        Layout.preferredWidth: 118
                        text: "Enregistrement :"
                        font.pixelSize: 13
                        color: "#5d6d7e"
                    }
                    Rectangle {
                        id: voyant
                        objectName: "voyantEnregistrement"
                        width: 10
                        height: 10
                        radius: 5
                        color: panneau.enregistrement === "en_cours" ? "#e74c3c" : (panneau.enregistrement
                                                                                   === "en_pause" ? "#f39c12" : "#95a5a6")
                        SequentialAnimation on opacity {
                            running: panneau.playing && panneau.enregistrement === "en_cours"
                            loops: Animation.Infinite
                            alwaysRunToEnd: true
                            NumberAnimation {
                                to: 0.25
                                duration: 500
                            }
                            NumberAnimation {
                                to: 1
                                duration: 500
                            }
                        }
                    }
                    Text {
                        objectName: "etatEnregistrement"
                        Layout.fillWidth: true
                        text: panneau.nomsEnregistrement[panneau.enregistrement]
                        font.pixelSize: 13
                        font.bold: true
                        color: "#1b2631"
                    }
                }
            }
        }

        Titre {
            text: "Préparation"
        }
        BoutonFilm {
            objectName: "boutonRetirerChat"
            Layout.fillWidth: true
            text: "Retirer le chat"
            enVigueur: panneau.animal === "aucun"
            onClicked: panneau.envoyer("retirer_chat")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            BoutonFilm {
                objectName: "boutonChatDecerebre"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Chat décérébré"
                enVigueur: panneau.animal === "decerebre"
                onClicked: panneau.envoyer("utiliser_chat_decerebre")
            }
            BoutonFilm {
                objectName: "boutonChatDemedulle"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Chat démédullé"
                enVigueur: panneau.animal === "demedulle"
                onClicked: panneau.envoyer("utiliser_chat_demedulle")
            }
        }

        Titre {
            text: "Microélectrodes sur une fibre"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            BoutonFilm {
                objectName: "boutonFibreIa"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Ia"
                Accessible.name: "Microélectrodes sur une fibre Ia"
                enVigueur: panneau.fibre === "Ia"
                onClicked: panneau.envoyer("fibreIa")
            }
            BoutonFilm {
                objectName: "boutonFibreII"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "II"
                Accessible.name: "Microélectrodes sur une fibre II"
                enVigueur: panneau.fibre === "II"
                onClicked: panneau.envoyer("fibreII")
            }
            BoutonFilm {
                objectName: "boutonFibreMotrice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Motrice"
                Accessible.name: "Microélectrodes sur une fibre motrice"
                enVigueur: panneau.fibre === "M"
                onClicked: panneau.envoyer("fibreM")
            }
        }

        Titre {
            text: "Échelle temporelle"
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 5
            columnSpacing: 6
            Repeater {
                model: [{
                        "nom": "boutonEchelle1",
                        "texte": "Étroite",
                        "n": 1
                    }, {
                        "nom": "boutonEchelle2",
                        "texte": "Normale",
                        "n": 2
                    }, {
                        "nom": "boutonEchelle3",
                        "texte": "Large",
                        "n": 3
                    }, {
                        "nom": "boutonEchelle4",
                        "texte": "Très large",
                        "n": 4
                    }]
                BoutonFilm {
                    required property var modelData
                    objectName: modelData.nom
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData.texte
                    Accessible.name: "Échelle temporelle " + modelData.texte.toLowerCase()
                    enVigueur: panneau.echelle === modelData.n
                    onClicked: panneau.envoyer("echelle" + modelData.n)
                }
            }
        }

        Titre {
            text: "Enregistrement"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            BoutonFilm {
                objectName: "boutonDemarrer"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Démarrer"
                Accessible.name: "Démarrer l'enregistrement"
                onClicked: panneau.envoyer("startrecord")
            }
            BoutonFilm {
                objectName: "boutonPause"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Pause / reprise"
                Accessible.name: "Mettre en pause ou reprendre l'enregistrement"
                onClicked: panneau.envoyer("pauserecord")
            }
            BoutonFilm {
                objectName: "boutonArreter"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Arrêter"
                Accessible.name: "Arrêter l'enregistrement"
                onClicked: panneau.envoyer("stoprecord")
            }
        }

        Titre {
            text: "Documents"
        }
        BoutonFilm {
            objectName: "boutonPresentation"
            Layout.fillWidth: true
            text: "Présentation du dispositif"
            onClicked: panneau.envoyer("presenter_dispositif")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            BoutonFilm {
                objectName: "boutonAide"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Aide"
                onClicked: panneau.envoyer("aide")
            }
            BoutonFilm {
                objectName: "boutonFuseau"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                text: "En savoir plus sur le fuseau"
                onClicked: panneau.envoyer("plus_fuseau")
            }
        }

        GroupeTP {
            panneau: panneau
            Layout.fillWidth: true
        }

        Titre {
            text: "Raccourcis clavier"
        }
        GridLayout {
            objectName: "raccourcis"
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 0
            columnSpacing: 8
            Repeater {
                model: ["Entrée", "démarrer l'enregistrement", "Échap", "arrêter l'enregistrement", "Espace", "pause / reprise", "F5", "rafraîchir les écrans"]
                Text {
                    required property string modelData
                    required property int index
                    text: modelData
                    font.pixelSize: 13
                    font.bold: index % 2 === 0
                    color: "#1b2631"
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        BoutonFilm {
            objectName: "boutonQuitter"
            Layout.fillWidth: true
            text: "Quitter le programme"
            onClicked: panneau.envoyer("quitter")
        }
    }
}
