pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes

// Presentation of the experiment, shown full screen and laid out at the screen's size. The
// program loads it stopped, so nothing here depends on "playing": the slides are turned by
// the buttons (or the arrow and page keys), and the figures are drawn once. The figures that
// show what the program computes draw the values of ExemplesModele.qml.
PagePleinEcran {
    id: presentation

    signal fscommand(string command, string args)

    property bool playing: false
    property bool remplirPanneau: true
    property int page: 0
    readonly property int nombrePages: diapos.count
    // The slides' titles, in the order of the slides below.
    readonly property var titres: ["L’expérience de Kestrane\u00a0: le réflexe d’étirement", "Le dispositif",
        "Le chat décérébré", "Le chat spinal (moelle épinière sectionnée)", "Les trois fibres enregistrées",
        "La réaction d’allongement", "Ce qu’il faut observer", "Déroulement d’une séance",
        "Limites du modèle", "Glossaire"]
    // Figures' pixels per 0.1-s tick: 70 pixels per second.
    readonly property int pas: 7
    readonly property int tailleTexte: taille(19)
    readonly property color couleurVestibulaire: "#1a5276"

    width: 1280
    height: 700
    focus: true
    titre: page < titres.length ? titres[page] : ""

    function allerA(numero) {
        page = Math.max(0, Math.min(nombrePages - 1, numero));
    }

    // The columns where the program's nerve screen draws a spike, for a discharge given tick by
    // tick in impulses per second, at `pas` pixels per tick: every (10 × pas) div N pixels.
    function colonnesPointes(comptes) {
        const colonnes = [];
        for (let tic = 0; tic < comptes.length; ++tic) {
            if (comptes[tic] <= 0)
                continue;
            const ecart = Math.floor(10 * pas / comptes[tic]);
            for (let x = tic * pas + 1; x <= (tic + 1) * pas; ++x) {
                if (x % ecart === 0)
                    colonnes.push(x);
            }
        }
        return colonnes;
    }
    // A polyline through one value per tick, `pas` pixels apart; `maximum` at the top.
    function polyligne(valeurs, largeurPas, hauteur, maximum) {
        return valeurs.map((valeur, tic) => Qt.point(tic * largeurPas, hauteur - hauteur * valeur / maximum));
    }
    function plusGrand(valeurs) {
        return Math.max(...valeurs);
    }
    function dernier(valeurs) {
        return valeurs[valeurs.length - 1];
    }

    // Only the arrow and page keys: Return, Enter, Esc and Space belong to the program.
    Keys.onPressed: function (evenement) {
        if (evenement.key === Qt.Key_Right || evenement.key === Qt.Key_PageDown) {
            allerA(page + 1);
            evenement.accepted = true;
        } else if (evenement.key === Qt.Key_Left || evenement.key === Qt.Key_PageUp) {
            allerA(page - 1);
            evenement.accepted = true;
        }
    }

    Couleurs {
        id: couleurs
    }
    ExemplesModele {
        id: exemples
        objectName: "exemplesModele"
    }

    // A paragraph of a slide.
    component Paragraphe: Text {
        width: parent ? parent.width : 0
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        font.pixelSize: presentation.tailleTexte
        lineHeight: 1.12
        color: couleurs.encre
    }

    // A list whose wrapped lines align on the text, not under the number or bullet.
    component Liste: Column {
        id: liste
        property var points: []
        property bool numerote: false
        property int taillePolice: presentation.tailleTexte
        readonly property int retrait: Math.round(taillePolice * (numerote ? 1.8 : 1.1))
        width: parent ? parent.width : 0
        spacing: Math.round(taillePolice * 0.35)
        Repeater {
            model: liste.points
            Item {
                id: ligne
                required property string modelData
                required property int index
                width: liste.width
                height: texteLigne.height
                Text {
                    width: liste.retrait - Math.round(liste.taillePolice * 0.4)
                    horizontalAlignment: Text.AlignRight
                    text: liste.numerote ? (ligne.index + 1) + "." : "•"
                    font.pixelSize: liste.taillePolice
                    font.bold: liste.numerote
                    color: couleurs.encre
                }
                Text {
                    id: texteLigne
                    x: liste.retrait
                    width: liste.width - liste.retrait
                    text: ligne.modelData
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    font.pixelSize: liste.taillePolice
                    lineHeight: 1.08
                    color: couleurs.encre
                }
            }
        }
    }

    // One slide: the text on the left, a card with a figure on the right. `partTexte` is the
    // text's share of the width: 1 without a card, 0 for a card alone.
    component Diapo: Item {
        id: diapo
        property string texte
        property var points: []
        property bool numerote: false
        property string conclusion
        property real partTexte: 0.46
        default property alias carte: fondCarte.data

        Column {
            id: colonneTexte
            objectName: "texteDiapo"
            visible: diapo.partTexte > 0
            width: Math.round(diapo.partTexte * diapo.width)
            spacing: Math.round(presentation.tailleTexte * 0.6)
            Paragraphe {
                visible: diapo.texte !== ""
                text: diapo.texte
            }
            Liste {
                visible: diapo.points.length > 0
                points: diapo.points
                numerote: diapo.numerote
            }
            Paragraphe {
                visible: diapo.conclusion !== ""
                text: diapo.conclusion
            }
        }
        Rectangle {
            id: fondCarte
            visible: diapo.partTexte < 1
            x: diapo.partTexte > 0 ? colonneTexte.width + Math.round(28 * presentation.echelle) : 0
            width: diapo.width - x
            height: diapo.height
            radius: 8
            color: couleurs.carte
            border.color: couleurs.bordure
        }
    }

    // A drawing made in its own pixels (largeur × hauteur), scaled to fit its card, centred.
    // With `etirable`, a card taller than the drawing's shape gives it more height
    // (`hauteurUtile`), which the drawing spreads its parts over.
    component Figure: Item {
        id: figure
        property real largeur: 600
        property real hauteur: 480
        property bool etirable: false
        readonly property real hauteurUtile: etirable && width > 0 ? Math.max(hauteur, largeur * height / width)
                                                                    : hauteur
        default property alias dessin: toile.data
        objectName: "figure"
        anchors.fill: parent
        anchors.margins: Math.round(14 * presentation.echelle)
        Item {
            id: toile
            width: figure.largeur
            height: figure.hauteurUtile
            anchors.centerIn: parent
            scale: Math.min(figure.width / figure.largeur, figure.height / figure.hauteurUtile)
        }
    }

    // A text of a card, outside the figures.
    component TexteCarte: Text {
        anchors.fill: parent
        anchors.margins: Math.round(22 * presentation.echelle)
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        font.pixelSize: presentation.taille(18)
        lineHeight: 1.12
        color: couleurs.encre
    }

    // A caption placed in a figure.
    component Legende: Text {
        font.pixelSize: 17
        color: couleurs.encre
    }

    // A curve through points given in the figure's own pixels.
    component Courbe: Shape {
        id: courbe
        property var points: []
        property color couleur: couleurs.encre
        property real epaisseur: 2
        anchors.fill: parent
        ShapePath {
            strokeColor: courbe.couleur
            strokeWidth: courbe.epaisseur
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: courbe.points
            }
        }
    }

    // A train of spikes drawn as the program's nerve screen draws them, from the discharge of
    // each tick (`comptes`, impulses per second).
    component Train: Item {
        id: train
        property var comptes: []
        property color couleur: couleurs.encre
        property real hauteurPointe: 24
        height: hauteurPointe
        Repeater {
            model: presentation.colonnesPointes(train.comptes)
            Rectangle {
                required property int modelData
                x: modelData
                y: 0
                width: 1
                height: train.hauteurPointe
                color: train.couleur
            }
        }
    }

    // One of the main window's three screens as the program draws it: a trace from zero at
    // three quarters of the height, time marks one second apart, and its labels on an opaque
    // background, the time-scale label above the marks.
    component Ecran: Rectangle {
        id: ecran
        property string libelle
        property bool echelleTemps: false
        // The zero at three quarters of the height; full scale (50 N, 4 mm, a spike) half
        // the height above it, as on the program's screens.
        readonly property real zero: Math.round(height * 3 / 4)
        readonly property real pleineEchelle: Math.round(height / 2)
        width: 600
        height: 150
        color: couleurs.ecran
        Repeater {
            model: 9
            Rectangle {
                required property int index
                x: 8 + index * 10 * presentation.pas
                y: ecran.height - 15
                width: 1
                height: 15
                color: couleurs.signal
            }
        }
        Rectangle {
            x: 2
            y: 2
            width: texteLibelle.width + 6
            height: texteLibelle.height
            color: ecran.color
            Text {
                id: texteLibelle
                x: 3
                text: ecran.libelle
                font.pixelSize: 15
                color: couleurs.signal
            }
        }
        Rectangle {
            visible: ecran.echelleTemps
            x: 2
            y: ecran.height - 17 - height
            width: texteEchelle.width + 6
            height: texteEchelle.height
            color: ecran.color
            Text {
                id: texteEchelle
                x: 3
                text: "Echelle temporelle : 1 graduation = 1 seconde"
                font.pixelSize: 15
                color: couleurs.signal
            }
        }
    }

    StackLayout {
        id: diapos
        objectName: "diapositives"
        anchors.fill: parent
        currentIndex: presentation.page

        Diapo {
            texte: "Quand on étire un muscle, il se contracte&nbsp;: c’est le <b>réflexe d’étirement</b> (ou réflexe "
                   + "myotatique), décrit en 1924 par Liddell et Sherrington sur un extenseur du genou (le "
                   + "quadriceps) du chat décérébré. Notre dispositif étire un extenseur de la cheville&nbsp;: le "
                   + "réflexe est le même.<br><br>On étire le muscle et on enregistre trois choses&nbsp;:"
            points: ["l’<b>étirement</b> imposé au muscle&nbsp;;", "la <b>tension</b> que le muscle développe&nbsp;;",
                "les <b>potentiels d’action</b> d’une fibre nerveuse&nbsp;: une fibre sensitive du fuseau "
                + "neuromusculaire (Ia ou II) ou une fibre motrice."]
            conclusion: "Les trois enregistrements défilent sur trois écrans, comme sur un oscilloscope. Ci-contre, "
                        + "ce que le programme trace sur une fibre Ia pour une rampe rapide puis une rampe lente."
            partTexte: 0.42

            Figure {
                id: figureEcrans
                objectName: "figureEcrans"
                largeur: 600
                hauteur: 482
                etirable: true
                readonly property real hauteurEcran: (hauteurUtile - 32) / 3
                Ecran {
                    id: ecranNerf
                    y: 0
                    height: figureEcrans.hauteurEcran
                    libelle: "Electroneurogramme (fibre nerveuse de type Ia)"
                    echelleTemps: true
                    Rectangle {
                        x: 8
                        y: ecranNerf.zero
                        width: exemples.rampes.Ia.length * presentation.pas
                        height: 1
                        color: couleurs.signal
                    }
                    Train {
                        objectName: "ecranIa"
                        x: 8
                        y: ecranNerf.zero - ecranNerf.pleineEchelle
                        hauteurPointe: ecranNerf.pleineEchelle
                        couleur: couleurs.signal
                        comptes: exemples.rampes.Ia
                    }
                }
                Ecran {
                    id: ecranTension
                    y: figureEcrans.hauteurEcran + 16
                    height: figureEcrans.hauteurEcran
                    libelle: "Tension (une graduation = 10 N)"
                    Item {
                        x: 8
                        y: ecranTension.zero - ecranTension.pleineEchelle
                        width: exemples.rampes.tensions.length * presentation.pas
                        height: ecranTension.pleineEchelle
                        Courbe {
                            objectName: "ecranTension"
                            property var valeurs: exemples.rampes.tensions
                            couleur: couleurs.signal
                            points: presentation.polyligne(valeurs, presentation.pas, ecranTension.pleineEchelle, 50)
                        }
                    }
                }
                Ecran {
                    id: ecranEtirement
                    y: 2 * (figureEcrans.hauteurEcran + 16)
                    height: figureEcrans.hauteurEcran
                    libelle: "Etirement (une graduation = 1 mm)"
                    echelleTemps: true
                    Item {
                        x: 8
                        y: ecranEtirement.zero - ecranEtirement.pleineEchelle
                        width: exemples.rampes.etirements.length * presentation.pas
                        height: ecranEtirement.pleineEchelle
                        Courbe {
                            objectName: "ecranEtirement"
                            property var valeurs: exemples.rampes.etirements
                            couleur: couleurs.signal
                            points: presentation.polyligne(valeurs, presentation.pas, ecranEtirement.pleineEchelle, 8)
                        }
                    }
                }
            }
        }

        Diapo {
            texte: "L’animal est couché sur une table. La patte postérieure est immobilisée par des "
                   + "<b>fixations</b> au genou et à la cheville.<br><br>"
                   + "Le <b>tendon</b> du muscle extenseur de la cheville est détaché du talon et relié par un fil "
                   + "à une <b>jauge de force</b> portée par un chariot. Un <b>moteur</b> tire le chariot&nbsp;: il "
                   + "étire le muscle de 0 à 5&nbsp;mm (de 0 à 10&nbsp;unités&nbsp;; 2&nbsp;unités = 1&nbsp;mm).<br><br>"
                   + "La jauge mesure la <b>tension</b> du muscle. Des <b>microélectrodes</b> recueillent l’activité "
                   + "d’une fibre nerveuse dans les racines de la moelle épinière lombo-sacrée.<br><br>"
                   + "Vous commandez l’étirement avec le curseur, ou avec des rampes lentes ("
                   + presentation.mesure(4, "s") + ") et rapides (" + presentation.mesure(0.4, "s") + "). Le bouton "
                   + "«&nbsp;Maintenir la patte étirée&nbsp;» immobilise la patte en position étirée."
            partTexte: 0.42

            Figure {
                objectName: "figureDispositif"
                largeur: 600
                hauteur: 400
                Loader {
                    x: 0
                    y: 10
                    scale: 600 / 470
                    transformOrigin: Item.TopLeft
                    Component.onCompleted: setSource("Dispositif.qml", {
                                                         "etirement": 6
                                                     })
                }
                Legende {
                    x: 0
                    y: 306
                    width: 600
                    wrapMode: Text.WordWrap
                    text: "Le muscle (en rouge) est ici étiré de " + presentation.mesure(3, "mm")
                          + "\u00a0: le chariot de la jauge s’est éloigné d’autant vers le moteur. La règle "
                          + "graduée indique l’étirement en millimètres."
                }
            }
        }

        Diapo {
            texte: "Sous anesthésie générale, le tronc cérébral est sectionné <b>au-dessus des noyaux "
                   + "vestibulaires</b> (section intercolliculaire, entre les tubercules quadrijumeaux antérieurs et "
                   + "postérieurs). Les <b>hémisphères cérébraux</b> sont ainsi déconnectés du tronc cérébral et du "
                   + "cervelet, qui continuent de fonctionner&nbsp;; l’animal est inconscient.<br><br>"
                   + "Privés du contrôle des centres supérieurs, les noyaux vestibulaires et la formation réticulée "
                   + "excitent sans frein les motoneurones des muscles extenseurs&nbsp;: les motoneurones α et les "
                   + "motoneurones γ, qui rendent les fuseaux plus sensibles. La simulation ne montre pas cet effet "
                   + "des γ&nbsp;: les fibres Ia et II y déchargent de la même façon que chez le chat spinal.<br><br>"
                   + "C’est la <b>rigidité de décérébration</b>&nbsp;: le tonus des extenseurs est exagéré et le "
                   + "<b>réflexe d’étirement est très vif</b>. Après un étirement rapide de "
                   + presentation.mesure(4, "mm") + ", la tension monte à "
                   + presentation.mesure(presentation.plusGrand(exemples.rampes.tensions), "N") + ", puis <b>diminue "
                   + "nettement</b> si l’étirement est maintenu, vers "
                   + presentation.mesure(Math.round(exemples.rampes.tensions[24]), "N") + " (adaptation)."

            Figure {
                objectName: "figureDecerebration"
                largeur: 600
                hauteur: 440
                Shape {
                    width: 600
                    height: 420
                // Cerebrum, cerebellum, brainstem and spinal cord, seen from the side.
                ShapePath {
                    strokeColor: couleurs.nerf
                    strokeWidth: 2
                    fillColor: couleurs.chair
                    startX: 60
                    startY: 220
                    PathCubic {
                        control1X: 20
                        control1Y: 90
                        control2X: 220
                        control2Y: 20
                        x: 340
                        y: 90
                    }
                    PathCubic {
                        control1X: 420
                        control1Y: 130
                        control2X: 400
                        control2Y: 220
                        x: 320
                        y: 230
                    }
                    PathCubic {
                        control1X: 220
                        control1Y: 250
                        control2X: 100
                        control2Y: 260
                        x: 60
                        y: 220
                    }
                }
                ShapePath {
                    strokeColor: couleurs.nerf
                    strokeWidth: 2
                    fillColor: "#e59866"
                    startX: 340
                    startY: 230
                    PathCubic {
                        control1X: 360
                        control1Y: 190
                        control2X: 450
                        control2Y: 190
                        x: 460
                        y: 240
                    }
                    PathCubic {
                        control1X: 460
                        control1Y: 290
                        control2X: 370
                        control2Y: 290
                        x: 340
                        y: 230
                    }
                }
                ShapePath {
                    strokeColor: couleurs.nerf
                    strokeWidth: 2
                    fillColor: "#fae5d3"
                    startX: 250
                    startY: 215
                    PathCubic {
                        control1X: 300
                        control1Y: 230
                        control2X: 330
                        control2Y: 260
                        x: 350
                        y: 300
                    }
                    PathLine {
                        x: 380
                        y: 410
                    }
                    PathLine {
                        x: 350
                        y: 410
                    }
                    PathLine {
                        x: 322
                        y: 310
                    }
                    PathCubic {
                        control1X: 300
                        control1Y: 270
                        control2X: 270
                        control2Y: 250
                        x: 235
                        y: 235
                    }
                }
                // The section, through the midbrain.
                ShapePath {
                    strokeColor: couleurs.muscle
                    strokeWidth: 4
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [2, 1.5]
                    startX: 232
                    startY: 178
                    PathLine {
                        x: 296
                        y: 260
                    }
                }
                // Vestibular nuclei, kept below the section.
                ShapePath {
                    strokeColor: presentation.couleurVestibulaire
                    strokeWidth: 2
                    fillColor: "#5dade2"
                    PathAngleArc {
                        centerX: 330
                        centerY: 282
                        radiusX: 9
                        radiusY: 9
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
                }
                Legende {
                    x: 90
                    y: 118
                    text: "hémisphères cérébraux (déconnectés)"
                }
                Legende {
                    x: 440
                    y: 176
                    text: "cervelet"
                }
                Legende {
                    x: 150
                    y: 172
                    text: "section"
                    color: couleurs.muscle
                    font.bold: true
                }
                Legende {
                    x: 350
                    y: 292
                    text: "← noyaux vestibulaires"
                    color: presentation.couleurVestibulaire
                }
                Legende {
                    x: 392
                    y: 362
                    text: "moelle épinière\n→ extenseurs"
                }
            }
        }

        Diapo {
            texte: "Chez le chat spinal, la <b>moelle épinière est sectionnée</b>&nbsp;: la partie de la moelle qui "
                   + "commande la patte postérieure est séparée de l’encéphale.<br><br>"
                   + "La simulation montre le <b>stade aigu</b>, juste après la section&nbsp;: c’est le <b>choc "
                   + "spinal</b>. Pendant des heures, voire des jours, les réflexes sous la section sont abolis ou très "
                   + "affaiblis&nbsp;; ils reviennent ensuite, et deviennent même exagérés.<br><br>"
                   + "Quand on étire le muscle, la <b>fibre motrice reste silencieuse</b> et le muscle ne se contracte "
                   + "pas. La tension ne vient que de l’<b>élasticité passive</b> du muscle&nbsp;: elle est faible et "
                   + "proportionnelle à l’étirement (" + presentation.mesure(exemples.croissantSpinal.tensions[8], "N")
                   + " pour " + presentation.mesure(4, "mm") + "). Sans tonus, elle est nulle au repos&nbsp;: "
                   + presentation.mesure(exemples.croissantSpinal.tensions[0], "N") + ", contre "
                   + presentation.mesure(exemples.croissantDecerebre.tensions[0], "N") + " chez le chat décérébré."
                   + "<br><br>Les fuseaux neuromusculaires, eux, continuent de répondre&nbsp;: les fibres Ia et II "
                   + "déchargent."

            // Tension against stretch while the stretch rises: decerebrate cat against spinal cat.
            Figure {
                objectName: "figureSpinal"
                largeur: 600
                hauteur: 470
                Item {
                    id: graphe
                    x: 70
                    y: 40
                    width: 500
                    height: 350
                    readonly property real maxTension: 80
                    Rectangle {
                        x: 0
                        y: graphe.height
                        width: graphe.width
                        height: 2
                        color: couleurs.encre
                    }
                    Rectangle {
                        x: 0
                        y: 0
                        width: 2
                        height: graphe.height
                        color: couleurs.encre
                    }
                    Repeater {
                        model: 6
                        Legende {
                            required property int index
                            x: index * graphe.width / 5 - width / 2
                            y: graphe.height + 6
                            text: String(index)
                        }
                    }
                    Repeater {
                        model: 5
                        Legende {
                            required property int index
                            x: -10 - width
                            y: graphe.height - index * graphe.height / 4 - height / 2
                            text: String(20 * index)
                        }
                    }
                    Courbe {
                        objectName: "courbeDecerebre"
                        property var valeurs: exemples.croissantDecerebre.tensions
                        couleur: couleurs.muscle
                        epaisseur: 3
                        points: presentation.polyligne(valeurs, graphe.width / 10, graphe.height, graphe.maxTension)
                    }
                    Courbe {
                        objectName: "courbeSpinal"
                        property var valeurs: exemples.croissantSpinal.tensions
                        couleur: couleurs.spinal
                        epaisseur: 3
                        points: presentation.polyligne(valeurs, graphe.width / 10, graphe.height, graphe.maxTension)
                    }
                    Legende {
                        x: 20
                        y: 30
                        text: "chat décérébré\u00a0: réflexe vif"
                        color: couleurs.muscle
                        font.bold: true
                    }
                    Legende {
                        x: 230
                        y: 318
                        text: "chat spinal\u00a0: élasticité seule"
                        color: couleurs.spinal
                        font.bold: true
                    }
                    Legende {
                        x: graphe.width / 2 - width / 2
                        y: graphe.height + 30
                        text: "étirement (mm), croissant d’une unité par " + presentation.mesure(0.1, "s")
                    }
                    Legende {
                        x: -40
                        y: -32
                        text: "tension (N)"
                    }
                }
            }
        }

        Diapo {
            texte: "<b>Fibre Ia</b> (terminaison primaire du fuseau neuromusculaire)&nbsp;: elle code <b>surtout la "
                   + "vitesse</b> d’étirement. Dans la simulation, elle décharge une salve pendant la rampe rapide "
                   + "(jusqu’à " + presentation.plusGrand(exemples.rampes.Ia) + "&nbsp;imp/s), de brèves hausses "
                   + "à chaque pas de la rampe lente, et se tait pendant le raccourcissement. La longueur y change "
                   + "peu&nbsp;: de " + exemples.paliers.Ia[4] + " à " + presentation.dernier(exemples.paliers.Ia)
                   + "&nbsp;imp/s entre 0 et 5&nbsp;mm.<br><br>"
                   + "<b>Fibre II</b> (terminaison secondaire)&nbsp;: elle code la <b>longueur</b> (réponse "
                   + "statique). Sa fréquence suit l’étirement, de " + exemples.paliers.II[4] + " à "
                   + presentation.dernier(exemples.paliers.II) + "&nbsp;imp/s entre 0 et 5&nbsp;mm&nbsp;; la vitesse "
                   + "n’y change presque rien.<br><br>"
                   + "<b>Fibre motrice</b> (axone d’un motoneurone α, dans la racine ventrale)&nbsp;: sa décharge fait "
                   + "contracter le muscle&nbsp;; la tension croît avec sa fréquence et avec le nombre de motoneurones "
                   + "recrutés. Chez le chat spinal, elle reste muette."
            partTexte: 0.44

            Figure {
                id: figureFibres
                objectName: "figureFibres"
                largeur: 600
                hauteur: 500
                etirable: true
                // The height the card adds, shared between the stretch trace and the rows.
                readonly property real surplus: (hauteurUtile - hauteur) / 4
                Legende {
                    x: 0
                    y: 0
                    text: "étirement"
                    font.bold: true
                }
                Item {
                    id: traceEtirement
                    x: 30
                    y: 28
                    width: 560
                    height: 70 + figureFibres.surplus
                    Courbe {
                        objectName: "fibresEtirement"
                        property var valeurs: exemples.rampes.etirements
                        couleur: couleurs.encre
                        epaisseur: 2.5
                        points: presentation.polyligne(valeurs, presentation.pas, traceEtirement.height, 8)
                    }
                }
                Legende {
                    x: 30
                    y: 104 + figureFibres.surplus
                    text: "rampe rapide (" + presentation.mesure(0.4, "s") + ")"
                    color: couleurs.legende
                }
                Legende {
                    x: 300
                    y: 104 + figureFibres.surplus
                    text: "rampe lente (" + presentation.mesure(4, "s") + ")"
                    color: couleurs.legende
                }
                Repeater {
                    model: [{
                            "nom": "fibre Ia",
                            "fibre": "Ia",
                            "couleur": couleurs.fibreIa
                        }, {
                            "nom": "fibre II",
                            "fibre": "II",
                            "couleur": couleurs.fibreII
                        }, {
                            "nom": "fibre motrice (chat décérébré)",
                            "fibre": "M",
                            "couleur": couleurs.muscleFonce
                        }]
                    Item {
                        id: rangee
                        required property var modelData
                        required property int index
                        y: 140 + figureFibres.surplus + index * (104 + figureFibres.surplus)
                        Legende {
                            x: 0
                            y: 0
                            text: rangee.modelData.nom
                            color: rangee.modelData.couleur
                            font.bold: true
                        }
                        Train {
                            objectName: "fibres" + rangee.modelData.fibre
                            x: 30
                            y: 30
                            hauteurPointe: 40 + figureFibres.surplus / 2
                            couleur: rangee.modelData.couleur
                            comptes: exemples.rampes[rangee.modelData.fibre]
                        }
                    }
                }
                Repeater {
                    model: 9
                    Legende {
                        required property int index
                        x: 30 + index * 10 * presentation.pas - width / 2
                        y: figureFibres.hauteurUtile - 32
                        text: presentation.mesure(index, "s")
                        color: couleurs.legende
                    }
                }
            }
        }

        Diapo {
            texte: "Si l’on <b>maintient la patte étirée</b>, la tension du muscle décérébré <b>s’effondre</b> en "
                   + "quelques dixièmes de seconde&nbsp;: la patte cède, comme la lame d’un couteau de poche qui se "
                   + "referme (réaction «&nbsp;en lame de canif&nbsp;»).<br><br>"
                   + "Explication classique&nbsp;: les <b>organes tendineux de Golgi</b>, en série avec le muscle, "
                   + "répondent déjà à de faibles tensions actives. Chacun fait décharger sa propre <b>fibre Ib</b>, "
                   + "qui excite dans la moelle des <b>interneurones inhibiteurs</b>&nbsp;; ceux-ci freinent les "
                   + "motoneurones α du même muscle (inhibition autogénique).<br><br>"
                   + "Depuis les travaux des années 1990, on attribue surtout cette réaction aux afférences de "
                   + "groupes II et III sensibles à la longueur du muscle, qui agissent par des interneurones de la "
                   + "moelle.<br><br>"
                   + "Quand on lâche la patte, le réflexe revient en quelques dixièmes de seconde ("
                   + presentation.mesure(0.2, "s") + " dans la simulation)."
            partTexte: 0.5

            // The tension of the decerebrate cat for a fast ramp, the leg held, then released.
            Figure {
                objectName: "figureAllongement"
                largeur: 600
                hauteur: 450
                Item {
                    id: grapheAllongement
                    x: 60
                    y: 40
                    width: 510
                    height: 330
                    readonly property var tensions: exemples.allongement.tensions
                    readonly property real pasGraphe: width / (tensions.length - 1)
                    readonly property int debutMaintien: exemples.allongement.patteTenue.indexOf(1)
                    readonly property int finMaintien: exemples.allongement.patteTenue.lastIndexOf(1)
                    Rectangle {
                        x: (grapheAllongement.debutMaintien - 0.5) * grapheAllongement.pasGraphe
                        y: 0
                        width: (grapheAllongement.finMaintien - grapheAllongement.debutMaintien + 1)
                               * grapheAllongement.pasGraphe
                        height: grapheAllongement.height
                        color: couleurs.surligne
                    }
                    Legende {
                        x: (grapheAllongement.debutMaintien - 0.5) * grapheAllongement.pasGraphe
                        y: -28
                        text: "patte maintenue"
                        color: couleurs.muscleFonce
                        font.bold: true
                    }
                    Rectangle {
                        x: 0
                        y: grapheAllongement.height
                        width: grapheAllongement.width
                        height: 2
                        color: couleurs.encre
                    }
                    Rectangle {
                        x: 0
                        y: 0
                        width: 2
                        height: grapheAllongement.height
                        color: couleurs.encre
                    }
                    Repeater {
                        model: 6
                        Legende {
                            required property int index
                            x: -10 - width
                            y: grapheAllongement.height - index * grapheAllongement.height / 5 - height / 2
                            text: String(10 * index)
                        }
                    }
                    Repeater {
                        model: 3
                        Legende {
                            required property int index
                            x: index * 10 * grapheAllongement.pasGraphe - width / 2
                            y: grapheAllongement.height + 6
                            text: presentation.mesure(index, "s")
                        }
                    }
                    Courbe {
                        objectName: "courbeAllongement"
                        property var valeurs: grapheAllongement.tensions
                        couleur: couleurs.muscle
                        epaisseur: 3
                        points: presentation.polyligne(valeurs, grapheAllongement.pasGraphe,
                                                       grapheAllongement.height, 50)
                    }
                    Legende {
                        x: grapheAllongement.width / 2 - width / 2
                        y: grapheAllongement.height + 34
                        text: "temps (un point toutes les " + presentation.mesure(0.1, "s") + ")"
                    }
                    Legende {
                        x: -50
                        y: -28
                        text: "tension (N)"
                    }
                }
            }
        }

        Diapo {
            numerote: true
            points: ["<b>Fibre Ia, rampe rapide puis rampe lente</b>&nbsp;: la salve est bien plus intense pendant la "
                + "rampe rapide. La fibre Ia code surtout la vitesse.",
                "<b>Fibre II, mêmes rampes</b>&nbsp;: la fréquence suit la longueur&nbsp;; la vitesse n’y change "
                + "presque rien.",
                "<b>Fibre motrice, chat décérébré</b>&nbsp;: plus elle décharge, plus la tension est forte.",
                "<b>Chat décérébré puis chat spinal</b>&nbsp;: pour " + presentation.mesure(4, "mm") + ", environ "
                + presentation.mesure(presentation.plusGrand(exemples.rampes.tensions), "N") + " contre "
                + presentation.mesure(exemples.croissantSpinal.tensions[8], "N") + "&nbsp;; au repos, "
                + presentation.mesure(exemples.croissantDecerebre.tensions[0], "N") + " contre "
                + presentation.mesure(exemples.croissantSpinal.tensions[0], "N") + "&nbsp;; fibre motrice muette "
                + "chez le chat spinal.",
                "<b>Étirement maintenu</b>&nbsp;: la tension du chat décérébré diminue nettement (adaptation), "
                + "d’environ " + presentation.mesure(presentation.plusGrand(exemples.rampes.tensions), "N") + " à "
                + presentation.mesure(Math.round(exemples.rampes.tensions[24]), "N") + ".",
                "<b>Patte maintenue étirée</b>&nbsp;: la tension s’effondre&nbsp;; elle revient en quelques "
                + "dixièmes de seconde quand on lâche la patte.",
                "<b>Sans animal</b>&nbsp;: rien n’est mesuré ni enregistré."]
            partTexte: 0.54

            TexteCarte {
                text: "<b>Pour comparer des essais</b><br><br>"
                      + "Faites chaque essai dans les mêmes conditions&nbsp;: partez d’un étirement nul, démarrez "
                      + "l’enregistrement, attendez une seconde, puis lancez la rampe.<br><br>"
                      + "Les rampes vont toujours jusqu’à 4&nbsp;mm (8&nbsp;unités) à vitesse fixe&nbsp;: "
                      + "1&nbsp;mm par seconde pour la rampe lente, 10&nbsp;mm par seconde pour la rampe rapide.<br><br>"
                      + "La fréquence de décharge de la fibre suivie s’affiche avec <b>Ctrl+Maj+F</b>."
            }
        }

        Diapo {
            numerote: true
            points: ["Choisissez la <b>préparation</b>&nbsp;: chat décérébré, chat spinal (moelle épinière "
                + "sectionnée), ou aucun animal.",
                "Placez les <b>microélectrodes</b> sur une fibre Ia, II ou motrice.",
                "Réglez l’<b>échelle temporelle</b> (étroite à très large).",
                "<b>Démarrez</b> l’enregistrement (bouton «&nbsp;Démarrer&nbsp;» ou touche Entrée).",
                "<b>Étirez</b> le muscle&nbsp;: curseur, rampes, maintien de la patte.",
                "Faites une <b>pause</b> (Espace) pour étudier les tracés, puis reprenez.",
                "<b>Arrêtez</b> l’enregistrement (bouton «&nbsp;Arrêter&nbsp;» ou touche Échap)."]
            conclusion: "L’aide du panneau de commande rappelle tous les raccourcis clavier."

            GridLayout {
                objectName: "raccourcisPresentation"
                anchors.fill: parent
                anchors.margins: Math.round(22 * presentation.echelle)
                columns: 2
                columnSpacing: Math.round(22 * presentation.echelle)
                rowSpacing: Math.round(6 * presentation.echelle)
                Repeater {
                    model: ["Entrée", "démarrer l’enregistrement", "Échap", "arrêter l’enregistrement", "Espace",
                        "mettre en pause ou reprendre", "F5", "recopier les écrans", "Ctrl+Maj+S",
                        "message du cobaye", "Ctrl+Maj+F", "afficher le compteur d’impulsions",
                        "Échap (plein écran)", "fermer cette fenêtre"]
                    Text {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: index % 2 === 1
                        Layout.preferredWidth: index % 2 === 1 ? 10 : -1
                        text: modelData
                        wrapMode: Text.WordWrap
                        font.pixelSize: presentation.taille(18)
                        font.bold: index % 2 === 0
                        color: couleurs.encre
                    }
                }
            }
        }

        Diapo {
            points: ["Les valeurs sont <b>illustratives</b>&nbsp;: quelques formules simples, et non des mesures "
                + "faites sur un animal.",
                "<b>Pas d’effet fusimoteur</b>&nbsp;: les motoneurones γ ne sont pas simulés&nbsp;; les fibres Ia et "
                + "II déchargent de même chez le chat décérébré et chez le chat spinal.",
                "<b>Fibre Ia peu sensible à la longueur</b>&nbsp;: de " + exemples.paliers.Ia[4] + " à "
                + presentation.dernier(exemples.paliers.Ia) + "&nbsp;imp/s entre 0 et 5&nbsp;mm, quand une vraie "
                + "terminaison primaire garde une nette réponse statique.",
                "<b>Étirement par pas d’un demi-millimètre</b>, lu toutes les " + presentation.mesure(0.1, "s")
                + "&nbsp;: la rampe lente monte en escalier, et la fibre Ia n’y répond que par de brèves hausses.",
                "<b>Réaction d’allongement même sans étirement</b>&nbsp;: maintenir la patte à 0&nbsp;mm fait encore "
                + "tomber la tension de 8&nbsp;N à 4&nbsp;N.",
                "<b>Chat spinal au stade aigu seulement</b>&nbsp;: le retour des réflexes après le choc spinal "
                + "n’est pas simulé."]
            partTexte: 0.56

            TexteCarte {
                objectName: "ethique"
                text: "<b>Éthique</b><br><br>"
                      + "Ces préparations se font sous anesthésie générale, dans le respect des règles de "
                      + "l’expérimentation animale&nbsp;; l’animal décérébré est inconscient. Aujourd’hui, ces "
                      + "travaux pratiques se font souvent sur simulation, comme ici&nbsp;: ce programme n’utilise "
                      + "aucun animal.<br><br>"
                      + "Le «&nbsp;Message du cobaye&nbsp;» (Ctrl+Maj+S) est une plaisanterie du programme, pas un "
                      + "témoignage."
            }
        }

        Diapo {
            partTexte: 0

            GridLayout {
                objectName: "glossaire"
                anchors.fill: parent
                anchors.margins: Math.round(22 * presentation.echelle)
                columns: 2
                columnSpacing: Math.round(30 * presentation.echelle)
                rowSpacing: Math.round(12 * presentation.echelle)
                Repeater {
                    model: ["<b>Fuseau neuromusculaire</b>&nbsp;: récepteur d’étirement placé parmi les fibres du "
                        + "muscle, en parallèle avec elles&nbsp;; il contient de fines fibres musculaires, dites "
                        + "intrafusales.",
                        "<b>Fibre Ia</b>&nbsp;: fibre sensitive de la terminaison primaire du fuseau&nbsp;; surtout "
                        + "sensible à la vitesse d’étirement.",
                        "<b>Fibre II</b>&nbsp;: fibre sensitive de la terminaison secondaire du fuseau&nbsp;; "
                        + "sensible à la longueur du muscle.",
                        "<b>Fibre Ib</b>&nbsp;: fibre sensitive de l’organe tendineux de Golgi&nbsp;; sensible à la "
                        + "tension active du muscle.",
                        "<b>Motoneurone α</b>&nbsp;: neurone de la moelle dont l’axone commande les fibres du "
                        + "muscle&nbsp;; sa décharge fait contracter le muscle.",
                        "<b>Motoneurone γ</b>&nbsp;: neurone de la moelle qui commande les fibres intrafusales et règle "
                        + "ainsi la sensibilité du fuseau (effet fusimoteur).",
                        "<b>Tonus</b>&nbsp;: contraction légère et permanente d’un muscle au repos, entretenue par les "
                        + "réflexes.",
                        "<b>Réaction d’allongement</b>&nbsp;: chute brusque de la résistance d’un muscle rigide "
                        + "qu’on maintient étiré (réaction «&nbsp;en lame de canif&nbsp;»).",
                        "<b>Choc spinal</b>&nbsp;: perte des réflexes sous une section de la moelle épinière, juste "
                        + "après la section&nbsp;; les réflexes reviennent ensuite.",
                        "<b>Chat spinal</b>&nbsp;: chat dont la moelle épinière est sectionnée. <b>Chat "
                        + "décérébré</b>&nbsp;: chat dont le tronc cérébral est sectionné."]
                    Text {
                        required property string modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 10
                        Layout.alignment: Qt.AlignTop
                        text: modelData
                        textFormat: Text.StyledText
                        wrapMode: Text.WordWrap
                        font.pixelSize: presentation.taille(18)
                        lineHeight: 1.1
                        color: couleurs.encre
                    }
                }
            }
        }
    }

    // Navigation and closing, in the band at the foot of the page.
    boutons: [
        BoutonFilm {
            objectName: "boutonPrecedent"
            text: "◀ Précédent"
            font.pixelSize: presentation.taille(16)
            Accessible.name: "Diapositive précédente"
            enabled: presentation.page > 0
            onClicked: presentation.allerA(presentation.page - 1)
        },
        Repeater {
            model: presentation.nombrePages
            BoutonFilm {
                required property int index
                objectName: "boutonDiapo" + (index + 1)
                implicitWidth: Math.max(42, Math.round(40 * presentation.echelle))
                text: String(index + 1)
                font.pixelSize: presentation.taille(16)
                Accessible.name: "Diapositive " + (index + 1)
                enVigueur: presentation.page === index
                onClicked: presentation.allerA(index)
            }
        },
        BoutonFilm {
            objectName: "boutonSuivant"
            text: "Suivant ▶"
            font.pixelSize: presentation.taille(16)
            Accessible.name: "Diapositive suivante"
            enabled: presentation.page < presentation.nombrePages - 1
            onClicked: presentation.allerA(presentation.page + 1)
        },
        Text {
            objectName: "numeroDiapo"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: (presentation.page + 1) + "\u00a0/\u00a0" + presentation.nombrePages
            font.pixelSize: presentation.taille(16)
            color: couleurs.ardoise
        },
        BoutonFilm {
            objectName: "boutonFermer"
            text: "Revenir à l’expérience"
            font.pixelSize: presentation.taille(16)
            onClicked: presentation.fscommand("fermer_xp", "")
        }
    ]
}
