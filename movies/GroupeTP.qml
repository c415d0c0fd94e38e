import QtQuick
import QtQuick.Layouts

// The control panel's "Travaux pratiques" group: the exercises' window and the loudspeaker
// on the nerve amplifier. It reads the loudspeaker's state from the panel's variables, as
// the program writes them ("hautParleur": "actif", "coupe" or "indisponible";
// "hautParleurRaison": why it is unavailable), and sends its commands through the panel.
ColumnLayout {
    id: groupe

    required property var panneau
    readonly property string hautParleur: panneau.hautParleur
    readonly property string raison: panneau.hautParleurRaison

    spacing: 5

    Couleurs {
        id: couleurs
    }

    Text {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: "Travaux pratiques"
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: couleurs.ardoise
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        BoutonFilm {
            objectName: "boutonTravauxPratiques"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 34
            font.pixelSize: 14
            text: "Exercices"
            Accessible.name: "Ouvrir les travaux pratiques (Ctrl+Maj+T)"
            onClicked: groupe.panneau.envoyer("travaux_pratiques")
        }
        BoutonFilm {
            objectName: "boutonHautParleur"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 34
            font.pixelSize: 14
            text: groupe.hautParleur === "actif" ? "Haut-parleur\u00a0: oui" : "Haut-parleur\u00a0: non"
            enabled: groupe.hautParleur !== "indisponible"
            enVigueur: groupe.hautParleur === "actif"
            Accessible.name: "Haut-parleur sur la fibre enregistrée (Ctrl+Maj+H)"
            Accessible.description: groupe.raison
            onClicked: groupe.panneau.envoyer("haut_parleur")
        }
    }
    Text {
        objectName: "raisonHautParleur"
        Layout.fillWidth: true
        visible: groupe.hautParleur === "indisponible"
        text: groupe.raison
        font.pixelSize: 11
        color: couleurs.legende
        wrapMode: Text.WordWrap
    }
}
