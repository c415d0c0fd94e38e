import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes

// The stretching apparatus, shared by the three apparatus movies (decerebrate cat, spinal
// cat, no animal). The movie that loads it hands it "film", its own root, which holds the
// variables the program reads and writes ("etirement", "tension"), "playing", the signal
// "fscommand" and "preparation": "decerebre", "demedulle" or "vide".
//
// The student sets the stretch, in whole units from 0 to 10 (2 units = 1 mm), by dragging
// the slider or with the ramps; "etirement" always holds the stretch in force as integer
// text. The program writes back the tension, which the gauge shows.
Rectangle {
    id: appareil

    required property var film

    readonly property string preparation: film.preparation
    readonly property bool avecChat: preparation !== "vide"

    // Stretch in units, as a real number: the drawing follows it smoothly during a ramp;
    // "etirement" is this value rounded.
    property real position: 0
    property bool patteMaintenue: false

    // The ramps: from the stretch in force to 8 units (or back to 0) at a fixed speed, so
    // that a slow and a fast stretch can be compared from one trial to the next.
    readonly property int etirementRampe: 8
    readonly property real dureeLente: 4.0   // seconds for 0 to 8 units
    readonly property real dureeRapide: 0.4
    property real rampeDepart: 0
    property real rampeCible: 0
    property real rampeVitesse: 0         // units per second, signed
    property double rampeDebut: 0

    readonly property real pixelsParUnite: 4
    readonly property real tensionLue: {
        const valeur = parseFloat(String(film.tension).replace(",", "."));
        return isNaN(valeur) ? 0 : valeur;
    }
    readonly property bool tensionConnue: !isNaN(parseFloat(String(film.tension).replace(",",
                                                                                          ".")))

    width: 680
    height: 370
    color: "#eef2f5"

    function fixerPosition(valeur) {
        const bornee = Math.max(0, Math.min(10, valeur));
        position = bornee;
        const entier = String(Math.round(bornee));
        if (film.etirement !== entier)
            film.etirement = entier;
    }

    function lancerRampe(cible, dureeCourse) {
        horlogeRampe.stop();
        if (position === cible)
            return;
        rampeDepart = position;
        rampeCible = cible;
        rampeVitesse = (cible > position ? 1 : -1) * etirementRampe / dureeCourse;
        rampeDebut = Date.now();
        horlogeRampe.start();
    }

    function avancerRampe() {
        const ecoule = (Date.now() - rampeDebut) / 1000;
        let valeur = rampeDepart + rampeVitesse * ecoule;
        if ((rampeVitesse > 0 && valeur >= rampeCible) || (rampeVitesse < 0 && valeur
                                                             <= rampeCible)) {
            valeur = rampeCible;
            horlogeRampe.stop();
        }
        fixerPosition(valeur);
    }

    function texteMillimetres(unites) {
        const mm = unites / 2;
        return (Number.isInteger(mm) ? String(mm) : mm.toFixed(1).replace(".", ",")) + " mm";
    }

    function maintenir(etiree) {
        patteMaintenue = etiree;
        film.fscommand(etiree ? "pattetiree" : "pattelachee", "");
    }

    // Follows the ramps on the wall clock, so that their speed does not depend on how often
    // the timer fires.
    Timer {
        id: horlogeRampe
        objectName: "horlogeRampe"
        interval: 20
        repeat: true
        onTriggered: appareil.avancerRampe()
    }

    component BoutonFilm: Button {
        id: bouton

        property bool enVigueur: false

        // Never takes the keyboard focus: Space, Return, Enter and Esc belong to the
        // program's shortcuts.
        focusPolicy: Qt.NoFocus
        implicitHeight: 32
        leftPadding: 4
        rightPadding: 4
        font.pixelSize: 13
        highlighted: enVigueur
        Accessible.name: text
        Accessible.role: Accessible.Button

        contentItem: Text {
            text: bouton.text
            font: bouton.font
            color: bouton.highlighted ? "white" : (bouton.enabled ? "#1b2631" : "#8a8a8a")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // Heading: the preparation and what it means.
    Rectangle {
        id: entete
        width: parent.width
        height: 34
        color: "#1b4f72"
        Text {
            objectName: "titrePreparation"
            x: 10
            y: 2
            text: appareil.preparation === "decerebre" ? "Chat décérébré" : (appareil.preparation
                                                                             === "demedulle" ? "Chat démédullé (chat spinal)" : "Dispositif sans animal")
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            x: 10
            y: 18
            width: parent.width - 20
            text: appareil.preparation === "decerebre" ? "Tronc cérébral sectionné au-dessus des noyaux vestibulaires : tonus extenseur exagéré, réflexe d'étirement vif." : (appareil.preparation === "demedulle" ? "Moelle épinière sectionnée : choc spinal, réflexes abolis ; seule l'élasticité passive du muscle répond." : "L'appareil d'étirement fonctionne à vide : aucune tension n'est mesurée.")
            font.pixelSize: 11
            color: "#d6eaf8"
            elide: Text.ElideRight
        }
    }

    // The drawing: the preparation on its table, the clamps, the puller and its motor.
    Loader {
        id: dessin
        x: 0
        y: entete.height
        Component.onCompleted: setSource("Dispositif.qml", {
                                             "avecChat": appareil.avecChat,
                                             "section": appareil.avecChat ? appareil.preparation : ""
                                         })
    }
    Binding {
        target: dessin.item
        property: "etirement"
        value: appareil.position
        when: dessin.status === Loader.Ready
    }
    Binding {
        target: dessin.item
        property: "patteMaintenue"
        value: appareil.patteMaintenue
        when: dessin.status === Loader.Ready
    }
    Binding {
        target: dessin.item
        property: "playing"
        value: appareil.film.playing
        when: dessin.status === Loader.Ready
    }

    // Tension gauge.
    Rectangle {
        id: cadran
        x: 478
        y: entete.height + 6
        width: 194
        height: 206
        radius: 8
        color: "white"
        border.color: "#aab7c4"

        readonly property real maximum: 80
        readonly property real rayon: 68
        readonly property real centreX: width / 2
        readonly property real centreY: 100
        readonly property real angleAiguille: 150 + 240 * Math.max(0, Math.min(
                                                                      appareil.tensionLue,
                                                                      maximum)) / maximum

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: "Tension du muscle"
            font.pixelSize: 13
            font.bold: true
            color: "#1b2631"
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#5d6d7e"
                strokeWidth: 3
                fillColor: "transparent"
                PathAngleArc {
                    centerX: cadran.centreX
                    centerY: cadran.centreY
                    radiusX: cadran.rayon
                    radiusY: cadran.rayon
                    startAngle: 150
                    sweepAngle: 240
                }
            }
        }
        Repeater {
            model: 9
            Item {
                required property int index
                x: cadran.centreX
                y: cadran.centreY
                rotation: 150 + 30 * index
                Rectangle {
                    x: cadran.rayon - (index % 2 === 0 ? 12 : 7)
                    y: -1
                    width: index % 2 === 0 ? 12 : 7
                    height: 2
                    color: "#1b2631"
                }
            }
        }
        Repeater {
            model: 5
            Text {
                required property int index
                readonly property real angle: (150 + 60 * index) * Math.PI / 180
                x: cadran.centreX + (cadran.rayon - 26) * Math.cos(angle) - width / 2
                y: cadran.centreY + (cadran.rayon - 26) * Math.sin(angle) - height / 2
                text: String(20 * index)
                font.pixelSize: 11
                color: "#1b2631"
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: cadran.centreY + 22
            text: "newtons"
            font.pixelSize: 10
            color: "#5d6d7e"
        }
        Item {
            objectName: "aiguille"
            x: cadran.centreX
            y: cadran.centreY
            rotation: cadran.angleAiguille
            Behavior on rotation {
                NumberAnimation {
                    duration: 90
                }
            }
            Rectangle {
                x: -8
                y: -1.5
                width: cadran.rayon - 4
                height: 3
                radius: 1.5
                color: "#c0392b"
            }
        }
        Rectangle {
            x: cadran.centreX - 6
            y: cadran.centreY - 6
            width: 12
            height: 12
            radius: 6
            color: "#17202a"
        }
        Text {
            objectName: "affichageTension"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            text: appareil.tensionConnue ? String(appareil.film.tension) : "—"
            font.pixelSize: 26
            font.bold: true
            color: "#1b2631"
        }
    }

    // Controls: the stretch, the ramps and the leg.
    Item {
        id: commandes
        x: 10
        y: 254
        width: parent.width - 20
        height: parent.height - y - 4

        Text {
            x: 0
            y: 6
            text: "Étirement"
            font.pixelSize: 14
            font.bold: true
            color: "#1b2631"
        }
        Slider {
            id: curseur
            objectName: "curseurEtirement"
            x: 80
            y: 0
            width: 380
            height: 30
            from: 0
            to: 10
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: appareil.position
            Accessible.name: "Étirement du muscle, de 0 à 5 mm"
            Accessible.role: Accessible.Slider
            onMoved: {
                horlogeRampe.stop();
                appareil.fixerPosition(value);
            }
        }
        Repeater {
            model: 6
            Text {
                required property int index
                x: curseur.x + curseur.leftPadding + curseur.availableWidth * index / 5 - width / 2
                y: 28
                text: index + " mm"
                font.pixelSize: 10
                color: "#5d6d7e"
            }
        }
        Text {
            objectName: "affichageEtirement"
            x: 470
            y: 0
            text: appareil.texteMillimetres(Number(appareil.film.etirement))
            font.pixelSize: 20
            font.bold: true
            color: "#1b2631"
        }
        Text {
            x: 570
            y: 6
            text: "(" + appareil.film.etirement + (appareil.film.etirement === "1" ? " unité)" : " unités)")
            font.pixelSize: 12
            color: "#5d6d7e"
        }

        // Three columns: slow ramps, fast ramps, the leg.
        Item {
            id: boutons
            x: 0
            y: 44
            width: commandes.width
            height: 68
            readonly property real largeur: (width - 16) / 3
            readonly property real pas: largeur + 8

            BoutonFilm {
                objectName: "boutonEtirerLentement"
                x: 0
                y: 0
                width: boutons.largeur
                text: "Étirer lentement (4 s)"
                Accessible.name: "Étirer lentement jusqu'à 4 mm, en 4 secondes"
                onClicked: appareil.lancerRampe(appareil.etirementRampe, appareil.dureeLente)
            }
            BoutonFilm {
                objectName: "boutonEtirerVite"
                x: boutons.pas
                y: 0
                width: boutons.largeur
                text: "Étirer vite (0,4 s)"
                Accessible.name: "Étirer vite jusqu'à 4 mm, en 0,4 seconde"
                onClicked: appareil.lancerRampe(appareil.etirementRampe, appareil.dureeRapide)
            }
            BoutonFilm {
                objectName: "boutonMaintenir"
                x: 2 * boutons.pas
                y: 0
                width: boutons.largeur
                visible: appareil.avecChat
                text: "Maintenir la patte étirée"
                enVigueur: appareil.patteMaintenue
                onClicked: appareil.maintenir(true)
            }
            BoutonFilm {
                objectName: "boutonRamenerLentement"
                x: 0
                y: 36
                width: boutons.largeur
                text: "Ramener lentement (4 s)"
                Accessible.name: "Ramener lentement à 0 mm"
                onClicked: appareil.lancerRampe(0, appareil.dureeLente)
            }
            BoutonFilm {
                objectName: "boutonRamenerVite"
                x: boutons.pas
                y: 36
                width: boutons.largeur
                text: "Ramener vite (0,4 s)"
                Accessible.name: "Ramener vite à 0 mm"
                onClicked: appareil.lancerRampe(0, appareil.dureeRapide)
            }
            BoutonFilm {
                objectName: "boutonLacher"
                x: 2 * boutons.pas
                y: 36
                width: boutons.largeur
                visible: appareil.avecChat
                text: "Lâcher la patte"
                Accessible.name: "Lâcher la patte"
                onClicked: appareil.maintenir(false)
            }
        }
    }
}
