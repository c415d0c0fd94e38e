import QtQuick

// Apparatus movie: no animal on the stretching apparatus. The drawing and the controls are
// those of Appareil.qml; this file holds what the program talks to.
Loader {
    id: film

    signal fscommand(string command, string args)

    property bool playing: false
    // The stretch in force, in whole units from 0 to 10 (2 units = 1 mm), read by the program.
    property int etirement: 0
    // The tension, as the program writes it ("42,2 N", "42.2 N" under the C locale).
    property string tension: ""
    readonly property string preparation: "vide"

    width: 680
    height: 370
    Component.onCompleted: setSource("Appareil.qml", {
                                         "film": film
                                     })
}
