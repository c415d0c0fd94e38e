import QtQuick

// The colours that several of our movies share. A movie declares `Couleurs { id: couleurs }`
// and writes `couleurs.encre` where it would write "#1b2631". Add a colour here once a second
// movie needs it; a colour used by one movie alone stays in that movie.
QtObject {
    // Texts and titles.
    readonly property color encre: "#1b2631"
    readonly property color inactif: "#8a8a8a"
    readonly property color titre: "#1b4f72"
    readonly property color legende: "#5d6d7e"

    // Lines, frames and backgrounds.
    readonly property color trait: "#17202a"
    readonly property color bordure: "#aab7c4"
    readonly property color fondGris: "#d6dbdf"
    readonly property color metal: "#424949"
    readonly property color metalClair: "#7f8c8d"
    readonly property color metalFonce: "#515a5a"
    readonly property color nuit: "#212f3d"
    readonly property color ardoise: "#34495e"

    // The preparation: muscle, tendon, fur.
    readonly property color muscle: "#c0392b"
    readonly property color muscleFonce: "#922b21"
    readonly property color chair: "#f5cba7"
    readonly property color pelage: "#3b2a20"
    readonly property color nerf: "#7e5109"

    // The fibres, as the schema and the presentation colour them.
    readonly property color fibreII: "#1e8449"
    readonly property color fibreIIClair: "#abebc6"
    readonly property color signal: "#58d68d"

    // Pages
    readonly property color fondPage: "#f4f6f7"
    readonly property color bandeau: "#e1e7ec"
    readonly property color carte: "#ffffff"
    readonly property color fibreIa: "#1f618d"
    readonly property color fibreIb: "#7d3c98"
    readonly property color spinal: "#2874a6"
    readonly property color ecran: "#0b0f12"
    readonly property color surligne: "#fadbd8"
}
