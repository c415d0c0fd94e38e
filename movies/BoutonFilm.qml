import QtQuick
import QtQuick.Controls.Basic

// The button of our movies. It never takes the keyboard focus: Space, Return, Enter and Esc
// belong to the program's shortcuts. `enVigueur` marks the choice in force.
Button {
    id: bouton

    property bool enVigueur: false

    Couleurs {
        id: couleurs
    }

    focusPolicy: Qt.NoFocus
    implicitHeight: 38
    font.pixelSize: 16
    highlighted: enVigueur
    Accessible.name: text
    Accessible.role: Accessible.Button

    contentItem: Text {
        text: bouton.text
        font: bouton.font
        color: bouton.highlighted ? "white" : (bouton.enabled ? couleurs.encre : couleurs.inactif)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
