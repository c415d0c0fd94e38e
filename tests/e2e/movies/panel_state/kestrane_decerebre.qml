// Apparatus with a fixed stretch of 4 units (2 mm).
import QtQuick

Rectangle {
    width: 600; height: 300
    color: "wheat"
    property bool playing: false
    property string etirement: "4"
    property string tension: ""
    signal fscommand(string command, string args)
}
