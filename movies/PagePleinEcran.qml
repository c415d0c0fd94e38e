import QtQuick
import QtQuick.Layouts

// The frame of our full-screen pages (presentation, help, schema, drawing of the
// preparation): a title band, the page's own content, and a band of buttons at the foot.
// These pages declare `remplirPanneau: true`: the program lays them out at the size of their
// panel instead of scaling a fixed stage. 1280 × 700 is the reference size: `taille()` turns
// a size in pixels given for it into one for the page's present area, never under 14 pixels,
// so that body text stays readable on a small screen and grows on a large one.
Rectangle {
    id: page

    property string titre
    property color couleurTitre: couleurs.titre
    property color couleurBandeau: couleurs.bandeau
    default property alias contenu: zoneContenu.data
    property alias boutons: rangeeBoutons.data

    // The page's area against the reference area, as a ratio of lengths.
    readonly property real echelle: Math.sqrt(width * height / (1280 * 700))
    readonly property real marge: Math.round(32 * Math.min(width / 1280, height / 700))

    function taille(reference) {
        return Math.max(14, Math.round(reference * echelle));
    }
    // A number written with the system's decimal separator, as the program writes the
    // tension ("0,4" under a French locale, "0.4" under C).
    function nombre(valeur) {
        return Number(valeur).toLocaleString(Qt.locale(), "f", Number.isInteger(valeur) ? 0 : 1);
    }
    // A number and its unit, joined by a non-breaking space.
    function mesure(valeur, unite) {
        return nombre(valeur) + "\u00a0" + unite;
    }

    width: 1280
    height: 700
    color: couleurs.fondPage

    Couleurs {
        id: couleurs
    }

    Rectangle {
        id: bandeau
        objectName: "bandeauTitre"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: texteTitre.height + 2 * Math.round(14 * page.echelle) + filet.height
        color: page.couleurBandeau

        Text {
            id: texteTitre
            objectName: "titrePage"
            x: page.marge
            y: Math.round(12 * page.echelle)
            width: parent.width - 2 * page.marge
            text: page.titre
            elide: Text.ElideRight
            font.pixelSize: page.taille(30)
            font.bold: true
            color: page.couleurTitre
        }
        Rectangle {
            id: filet
            x: page.marge
            y: texteTitre.y + texteTitre.height + Math.round(6 * page.echelle)
            width: Math.round(120 * page.echelle)
            height: Math.max(3, Math.round(4 * page.echelle))
            color: couleurs.muscle
        }
    }

    Item {
        id: zoneContenu
        objectName: "contenuPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bandeau.bottom
        anchors.bottom: pied.top
        anchors.leftMargin: page.marge
        anchors.rightMargin: page.marge
        // Above and below, a gap of about 1 % of the height: never a blank band.
        anchors.topMargin: Math.round(page.height * 0.012)
        anchors.bottomMargin: Math.round(page.height * 0.012)
    }

    Rectangle {
        id: pied
        objectName: "piedDePage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(56, Math.round(64 * page.echelle))
        color: couleurs.fondGris

        RowLayout {
            id: rangeeBoutons
            anchors.fill: parent
            anchors.leftMargin: page.marge
            anchors.rightMargin: page.marge
            spacing: Math.round(10 * page.echelle)
        }
    }
}
