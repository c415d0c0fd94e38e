pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// The "Mesures" group of the control panel: keep the sweep on the screens as a dimmed trace
// to compare with the next ones, take it away, save the image of the screens, export the
// recording as a table. Each button sends its command through `commande`; the panel sends
// it to the program.
ColumnLayout {
    id: groupe

    signal commande(string nom)

    spacing: 5

    Couleurs {
        id: couleurs
    }

    Text {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: "Mesures"
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: couleurs.ardoise
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 1
        rowSpacing: 4
        columnSpacing: 6
        Repeater {
            model: [{
                    "nom": "boutonGarderTrace",
                    "texte": "Garder la trace",
                    "accessible": "Garder la trace des écrans pour la comparer",
                    "commande": "garder_trace"
                }, {
                    "nom": "boutonEffacerTrace",
                    "texte": "Effacer la trace",
                    "accessible": "Effacer la trace gardée",
                    "commande": "effacer_trace"
                }, {
                    "nom": "boutonImage",
                    "texte": "Image des écrans…",
                    "accessible": "Enregistrer l’image des écrans",
                    "commande": "enregistrer_image"
                }, {
                    "nom": "boutonTableau",
                    "texte": "Tableau (CSV)…",
                    "accessible": "Exporter l’enregistrement en tableau CSV",
                    "commande": "exporter_csv"
                }]
            BoutonFilm {
                required property var modelData
                objectName: modelData.nom
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 30
                font.pixelSize: 14
                text: modelData.texte
                Accessible.name: modelData.accessible
                onClicked: groupe.commande(modelData.commande)
            }
        }
    }
}
