import QtQuick
import QtQuick.Layouts

// A button of the control panel: the movies' button, sized to share its row with the
// others of the row.
BoutonFilm {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 32
    font.pixelSize: 15
    leftPadding: 4
    rightPadding: 4
}
