// Control panel that reports what the program tells it, and walks through a script: each
// step waits until the program has told it the state it expects, then either asks the test
// to press a key ("touche …") or sends a command, as the student would with the buttons.
// A step whose state never comes holds the script: the program is never asked to quit.
import QtQuick

Rectangle {
    id: root
    width: 300; height: 700
    color: "lavender"
    property bool playing: false
    signal fscommand(string command, string args)

    property string enregistrement: "?"
    property string animal: "?"
    property string fibre: "?"
    property string echelle: "?"
    property string frequence: ""

    onEnregistrementChanged: console.log("enregistrement " + enregistrement)
    onAnimalChanged: console.log("animal " + animal)
    onFibreChanged: console.log("fibre " + fibre)
    onEchelleChanged: console.log("echelle " + echelle)
    onFrequenceChanged: console.log("frequence " + frequence)

    // [enregistrement, animal, fibre, echelle, then what to do]
    property var steps: [
        ["arrete", "decerebre", "II", "2", "touche Return"],
        ["en_cours", "decerebre", "II", "2", "touche space"],
        ["en_pause", "decerebre", "II", "2", "touche space"],
        ["en_cours", "decerebre", "II", "2", "fibreIa"],
        ["en_cours", "decerebre", "Ia", "2", "echelle4"],
        ["en_cours", "decerebre", "Ia", "4", "touche Escape"],
        ["arrete", "decerebre", "Ia", "4", "touche KP_Enter"],
        ["en_cours", "decerebre", "Ia", "4", "utiliser_chat_demedulle"],
        ["arrete", "demedulle", "Ia", "4", "pauserecord"],
        ["en_cours", "demedulle", "Ia", "4", "retirer_chat"],
        ["arrete", "aucun", "Ia", "4", "echelle1"],
        ["arrete", "aucun", "Ia", "1", "quitter"]
    ]
    property int next: 0
    readonly property string state: [enregistrement, animal, fibre, echelle].join(" ")

    function advance() {
        if (!playing || next >= steps.length)
            return
        const step = steps[next]
        if (step.slice(0, 4).join(" ") !== state)
            return
        next += 1
        console.log("etape " + next + " : " + step[4])
        if (!step[4].startsWith("touche "))
            Qt.callLater(fscommand, step[4], "")
    }
    onStateChanged: advance()
    onPlayingChanged: advance()
}
