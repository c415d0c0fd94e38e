// An apparatus for the tick test: the test sets the stretch and whether the leg is held;
// the movie sends the leg commands as a real apparatus would.
import QtQuick

Item {
    id: root
    width: 200; height: 100
    property bool playing: false
    property string etirement: "0"
    property string tension: ""
    property bool held: false
    signal fscommand(string command, string args)
    onHeldChanged: fscommand(held ? "pattetiree" : "pattelachee", "")
}
