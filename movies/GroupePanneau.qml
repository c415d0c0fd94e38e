import QtQuick
import QtQuick.Layouts

// One group of the control panel: its title, then what the group declares, one under the
// other. A group of its own file starts from it:
//
//     GroupePanneau {
//         required property Item panneau   // the panel, for panneau.envoyer("commande")
//         titre: "Mesures"
//         BoutonPanneau { … }
//     }
ColumnLayout {
    property alias titre: titreGroupe.text

    Layout.fillWidth: true
    spacing: 5

    Couleurs {
        id: couleurs
    }

    Text {
        id: titreGroupe
        Layout.fillWidth: true
        Layout.topMargin: 4
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: couleurs.ardoise
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
