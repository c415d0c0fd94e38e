import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes

// The stretching apparatus, shared by the three apparatus movies (decerebrate cat, spinal
// cat, no animal). The movie that loads it hands it "film", its own root, which holds the
// variables the program reads and writes ("etirement", "tension"), "playing", the signal
// "fscommand" and "preparation": "decerebre", "demedulle" or "vide".
//
// The student sets the stretch, in whole units from 0 to 10 (2 units = 1 mm), by dragging
// the slider or with the ramps; "etirement" always holds the stretch in force. The program
// writes back the tension, which the gauge shows. Numbers are written with the system's
// decimal separator, as the program writes the tension.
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

    // The motor turns while the stretch changes.
    readonly property bool moteurEnMarche: horlogeRampe.running || curseur.pressed

    readonly property real tensionLue: {
        const valeur = parseFloat(String(film.tension).replace(",", "."));
        return isNaN(valeur) ? 0 : valeur;
    }
    readonly property bool tensionConnue: !isNaN(parseFloat(String(film.tension).replace(",",
                                                                                          ".")))

    width: 680
    height: 370
    color: couleurs.fondPanneau

    Couleurs {
        id: couleurs
    }

    // A number as the system writes it ("0,4" under a French locale, "0.4" under C).
    function nombre(valeur, decimales) {
        return Number(valeur).toLocaleString(Qt.locale(), "f", decimales);
    }
    function texteMillimetres(unites) {
        const mm = unites / 2;
        return nombre(mm, Number.isInteger(mm) ? 0 : 1) + "\u00a0mm";
    }
    function texteSecondes(secondes) {
        return nombre(secondes, Number.isInteger(secondes) ? 0 : 1) + "\u00a0s";
    }

    function fixerPosition(valeur) {
        const bornee = Math.max(0, Math.min(10, valeur));
        position = bornee;
        const entier = Math.round(bornee);
        if (film.etirement !== entier)
            film.etirement = entier;
        // A leg back at 0 mm is no longer held stretched.
        if (entier === 0 && patteMaintenue)
            maintenir(false);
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

    component BoutonAppareil: BoutonFilm {
        implicitHeight: 28
        font.pixelSize: 14
        leftPadding: 4
        rightPadding: 4
    }

    // Heading: the preparation and what it means.
    Rectangle {
        id: entete
        width: parent.width
        height: 46
        color: couleurs.titre
        Text {
            objectName: "titrePreparation"
            x: 10
            y: 2
            text: {
                if (appareil.preparation === "decerebre")
                    return "Chat décérébré";
                if (appareil.preparation === "demedulle")
                    return "Chat spinal (moelle épinière sectionnée)";
                return "Dispositif sans animal";
            }
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "explicationPreparation"
            x: 10
            y: 19
            width: parent.width - 20
            height: 26
            text: {
                if (appareil.preparation === "decerebre")
                    return "Tronc cérébral sectionné au-dessus des noyaux vestibulaires\u00a0: les "
                            + "hémisphères cérébraux sont déconnectés, l’animal est inconscient. "
                            + "Tonus extenseur exagéré (8\u00a0N au repos), réflexe d’étirement vif.";
                if (appareil.preparation === "demedulle")
                    return "Stade aigu (choc spinal)\u00a0: pas de tonus (0\u00a0N au repos), pas de "
                            + "réflexe\u00a0; seule l’élasticité du muscle répond. Les réflexes "
                            + "reviennent des semaines plus tard, même exagérés\u00a0: la simulation "
                            + "ne le montre pas.";
                return "L’appareil d’étirement fonctionne à vide\u00a0: aucune tension n’est mesurée.";
            }
            font.pixelSize: 11
            lineHeight: 0.95
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: "#d6eaf8"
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
        property: "moteurEnMarche"
        value: appareil.moteurEnMarche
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
        border.color: couleurs.bordure

        readonly property real maximum: 80
        readonly property real rayon: 68
        readonly property real centreX: width / 2
        readonly property real centreY: 100
        readonly property real angleAiguille: 150 + 240 * Math.max(0, Math.min(
                                                                      appareil.tensionLue,
                                                                      maximum)) / maximum
        // Graduations every 10 N, longer every 20 N, and their numbers.
        readonly property var graduations: {
            const traits = [];
            for (let i = 0; i <= 8; ++i) {
                const angle = (150 + 30 * i) * Math.PI / 180;
                const longueur = i % 2 === 0 ? 12 : 7;
                traits.push([Qt.point(centreX + rayon * Math.cos(angle), centreY + rayon
                                      * Math.sin(angle)), Qt.point(centreX + (rayon - longueur)
                                                                   * Math.cos(angle), centreY
                                                                   + (rayon - longueur) * Math.sin(
                                                                       angle))]);
            }
            return traits;
        }
        readonly property var nombres: {
            const etiquettes = [];
            for (let i = 0; i <= 4; ++i) {
                const angle = (150 + 60 * i) * Math.PI / 180;
                etiquettes.push({
                                    "texte": String(20 * i),
                                    "x": centreX + (rayon - 26) * Math.cos(angle),
                                    "y": centreY + (rayon - 26) * Math.sin(angle)
                                });
            }
            return etiquettes;
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: "Tension du muscle"
            font.pixelSize: 13
            font.bold: true
            color: couleurs.encre
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: couleurs.legende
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
            ShapePath {
                strokeColor: couleurs.encre
                strokeWidth: 2
                fillColor: "transparent"
                PathMultiline {
                    paths: cadran.graduations
                }
            }
        }
        Repeater {
            model: cadran.nombres
            Text {
                required property var modelData
                x: modelData.x - width / 2
                y: modelData.y - height / 2
                text: modelData.texte
                font.pixelSize: 11
                color: couleursNombre.encre
                Couleurs {
                    id: couleursNombre
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: cadran.centreY + 22
            text: "newtons"
            font.pixelSize: 10
            color: couleurs.legende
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
                color: couleurs.muscle
            }
        }
        Rectangle {
            x: cadran.centreX - 6
            y: cadran.centreY - 6
            width: 12
            height: 12
            radius: 6
            color: couleurs.trait
        }
        Text {
            objectName: "affichageTension"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 160
            // As the program writes it, the number kept with its unit.
            text: appareil.tensionConnue ? String(appareil.film.tension).replace(" ", "\u00a0") : "—"
            font.pixelSize: 26
            font.bold: true
            color: couleurs.encre
        }
    }

    // Controls: the stretch, the ramps and the leg.
    Item {
        id: commandes
        x: 10
        y: 266
        width: parent.width - 20
        height: parent.height - y - 2

        Text {
            x: 0
            y: 6
            text: "Étirement"
            font.pixelSize: 14
            font.bold: true
            color: couleurs.encre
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
            Accessible.name: "Étirement du muscle, de 0 à " + appareil.texteMillimetres(10)
            Accessible.role: Accessible.Slider
            onMoved: {
                horlogeRampe.stop();
                appareil.fixerPosition(value);
            }
        }
        // Millimetres under the slider.
        Repeater {
            model: {
                const reperes = [];
                for (let mm = 0; mm <= 5; ++mm)
                    reperes.push({
                                     "texte": appareil.texteMillimetres(2 * mm),
                                     "x": curseur.x + curseur.leftPadding + curseur.availableWidth
                                          * mm / 5
                                 });
                return reperes;
            }
            Text {
                required property var modelData
                x: modelData.x - width / 2
                y: 28
                text: modelData.texte
                font.pixelSize: 10
                color: couleursRepere.legende
                Couleurs {
                    id: couleursRepere
                }
            }
        }
        Text {
            objectName: "affichageEtirement"
            x: 470
            y: 0
            text: appareil.texteMillimetres(appareil.film.etirement)
            font.pixelSize: 20
            font.bold: true
            color: couleurs.encre
        }
        Text {
            objectName: "affichageUnites"
            x: 570
            y: 6
            // French keeps 0 and 1 in the singular.
            text: "(" + appareil.film.etirement + "\u00a0" + (appareil.film.etirement <= 1 ? "unité" : "unités")
                  + ")"
            font.pixelSize: 12
            color: couleurs.legende
        }

        // Three columns: slow ramps, fast ramps, the leg.
        Item {
            id: boutons
            x: 0
            y: 42
            width: commandes.width
            height: 58
            readonly property real largeur: (width - 16) / 3
            readonly property real pas: largeur + 8

            BoutonAppareil {
                objectName: "boutonEtirerLentement"
                x: 0
                y: 0
                width: boutons.largeur
                text: "Étirer lentement (" + appareil.texteSecondes(appareil.dureeLente) + ")"
                Accessible.name: "Étirer lentement jusqu’à " + appareil.texteMillimetres(
                                     appareil.etirementRampe) + ", en " + appareil.nombre(
                                     appareil.dureeLente, 0) + "\u00a0secondes"
                onClicked: appareil.lancerRampe(appareil.etirementRampe, appareil.dureeLente)
            }
            BoutonAppareil {
                objectName: "boutonEtirerVite"
                x: boutons.pas
                y: 0
                width: boutons.largeur
                text: "Étirer vite (" + appareil.texteSecondes(appareil.dureeRapide) + ")"
                Accessible.name: "Étirer vite jusqu’à " + appareil.texteMillimetres(
                                     appareil.etirementRampe) + ", en " + appareil.nombre(
                                     appareil.dureeRapide, 1) + "\u00a0seconde"
                onClicked: appareil.lancerRampe(appareil.etirementRampe, appareil.dureeRapide)
            }
            // Nothing to hold at 0 mm: the muscle must be stretched first.
            BoutonAppareil {
                objectName: "boutonMaintenir"
                x: 2 * boutons.pas
                y: 0
                width: boutons.largeur
                visible: appareil.avecChat
                enabled: appareil.film.etirement > 0
                text: "Maintenir la patte étirée"
                Accessible.description: enabled ? "" : "Étirez d’abord le muscle."
                enVigueur: appareil.patteMaintenue
                onClicked: appareil.maintenir(true)
            }
            BoutonAppareil {
                objectName: "boutonRamenerLentement"
                x: 0
                y: 30
                width: boutons.largeur
                text: "Ramener lentement (" + appareil.texteSecondes(appareil.dureeLente) + ")"
                Accessible.name: "Ramener lentement à " + appareil.texteMillimetres(0)
                onClicked: appareil.lancerRampe(0, appareil.dureeLente)
            }
            BoutonAppareil {
                objectName: "boutonRamenerVite"
                x: boutons.pas
                y: 30
                width: boutons.largeur
                text: "Ramener vite (" + appareil.texteSecondes(appareil.dureeRapide) + ")"
                Accessible.name: "Ramener vite à " + appareil.texteMillimetres(0)
                onClicked: appareil.lancerRampe(0, appareil.dureeRapide)
            }
            BoutonAppareil {
                objectName: "boutonLacher"
                x: 2 * boutons.pas
                y: 30
                width: boutons.largeur
                visible: appareil.avecChat
                text: "Lâcher la patte"
                onClicked: appareil.maintenir(false)
            }
        }
    }
}
