// Control panel that drives a whole session on a schedule, as a student would with the
// buttons, and says when the screens are worth a screenshot.
import QtQuick

Rectangle {
    id: root
    width: 300; height: 700
    color: "lightsteelblue"
    property bool playing: false
    signal fscommand(string command, string args)

    property var steps: [
        [600, "startrecord"],
        [300, "echelle3"],
        [300, "fibreIa"],
        [2500, "pauserecord"],
        [0, "#capture"],
        [1500, "pauserecord"],
        [500, "stoprecord"],
        [300, "utiliser_chat_demedulle"],
        [800, "presenter_dispositif"],
        [3000, "quitter"]
    ]
    property int next: 0

    Timer {
        id: clock
        running: root.playing && root.next < root.steps.length
        interval: root.next < root.steps.length ? Math.max(1, root.steps[root.next][0]) : 1000
        onTriggered: {
            const command = root.steps[root.next][1]
            root.next += 1
            console.log("envoi " + command)
            if (command[0] !== "#")
                root.fscommand(command, "")
        }
    }
}
