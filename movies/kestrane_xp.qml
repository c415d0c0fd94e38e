import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes

// Presentation of the experiment, shown full screen. The program loads it stopped, so
// nothing here depends on "playing": the slides are turned by the buttons (or the arrow and
// page keys), and the figures are drawn once.
Rectangle {
    id: presentation

    signal fscommand(string command, string args)

    property bool playing: false
    property int page: 0
    readonly property int nombrePages: diapos.count

    width: 1280
    height: 700
    color: "#f4f6f7"
    focus: true

    function allerA(numero) {
        page = Math.max(0, Math.min(nombrePages - 1, numero));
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

    component BoutonFilm: Button {
        id: bouton

        property bool enVigueur: false

        // Never takes the keyboard focus: Space, Return, Enter and Esc belong to the
        // program's shortcuts.
        focusPolicy: Qt.NoFocus
        implicitHeight: 38
        font.pixelSize: 16
        highlighted: enVigueur
        Accessible.name: text
        Accessible.role: Accessible.Button

        contentItem: Text {
            text: bouton.text
            font: bouton.font
            color: bouton.highlighted ? "white" : (bouton.enabled ? "#1b2631" : "#a6acaf")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // One slide: a title, the text on the left, a figure on the right.
    component Diapo: Item {
        property string titre
        property string texte
        default property alias figure: zoneFigure.data

        Text {
            x: 40
            y: 20
            width: parent.width - 80
            text: parent.titre
            font.pixelSize: 32
            font.bold: true
            color: "#1b4f72"
        }
        Rectangle {
            x: 40
            y: 66
            width: 120
            height: 4
            color: "#c0392b"
        }
        Text {
            x: 40
            y: 92
            width: 560
            text: parent.texte
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: 19
            lineHeight: 1.15
            color: "#1b2631"
        }
        Item {
            id: zoneFigure
            x: 640
            y: 92
            width: 600
            height: 480
        }
    }

    // A caption placed in a figure.
    component Legende: Text {
        font.pixelSize: 14
        color: "#1b2631"
    }

    // A curve through points given in the figure's own pixels.
    component Courbe: Shape {
        property var points: []
        property color couleur: "#1b2631"
        property real epaisseur: 2
        anchors.fill: parent
        ShapePath {
            strokeColor: couleur
            strokeWidth: epaisseur
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathPolyline {
                path: points
            }
        }
    }

    // A train of spikes: one short vertical bar at each x.
    component Train: Item {
        property var instants: []
        property color couleur: "#1b2631"
        Repeater {
            model: parent.instants
            Rectangle {
                required property real modelData
                x: modelData
                y: 0
                width: 1
                height: 22
                color: parent.couleur
            }
        }
    }

    // A stretch protocol over 8 s: a fast ramp to 4 mm and back, then a slow one. For each
    // fibre, the spikes come from integrating its firing rate; the rates are illustrative.
    QtObject {
        id: protocole

        readonly property real duree: 8
        readonly property real pixelsParSeconde: 70

        function etirement(t) {
            if (t < 0.5)
                return 0;
            if (t < 0.9)
                return 8 * (t - 0.5) / 0.4;
            if (t < 2.5)
                return 8;
            if (t < 2.9)
                return 8 - 8 * (t - 2.5) / 0.4;
            if (t < 3.5)
                return 0;
            if (t < 7.5)
                return 8 * (t - 3.5) / 4;
            return 8;
        }
        function vitesse(t) {
            const dt = 0.01;
            return (etirement(t + dt) - etirement(t - dt)) / (2 * dt);
        }
        function frequence(fibre, t) {
            const e = etirement(t);
            const v = vitesse(t);
            if (fibre === "Ia")
                return Math.max(0, 6 + 2.5 * e + 5 * v);
            if (fibre === "II")
                return Math.max(0, 6 + 4 * e + 0.3 * v);
            return Math.max(0, 2 + 0.35 * e * e + 0.4 * Math.max(0, v));
        }
        function pointes(fibre) {
            const resultat = [];
            const dt = 0.002;
            let phase = 0.5;
            for (let t = 0; t < duree; t += dt) {
                phase += frequence(fibre, t) * dt;
                if (phase >= 1) {
                    phase -= 1;
                    resultat.push(t * pixelsParSeconde);
                }
            }
            return resultat;
        }
        function traceEtirement(hauteur) {
            const resultat = [];
            for (let t = 0; t <= duree; t += 0.05)
                resultat.push(Qt.point(t * pixelsParSeconde, hauteur - hauteur * etirement(t) / 8));
            return resultat;
        }
    }

    StackLayout {
        id: diapos
        objectName: "diapositives"
        x: 0
        y: 0
        width: parent.width
        height: parent.height - 80
        currentIndex: presentation.page

        Diapo {
            titre: "L'expérience de Kestrane : le réflexe d'étirement"
            texte: "Quand on étire un muscle, il se contracte : c'est le <b>réflexe d'étirement</b> (ou réflexe myotatique), "
                   + "décrit chez le chat par Liddell et Sherrington en 1924.<br><br>"
                   + "On étire un muscle de la patte postérieure d'un chat et on enregistre trois choses :<ul>"
                   + "<li>l'<b>étirement</b> imposé au muscle ;</li>"
                   + "<li>la <b>tension</b> que le muscle développe ;</li>"
                   + "<li>les <b>potentiels d'action</b> d'une fibre nerveuse : une fibre sensitive du fuseau "
                   + "neuromusculaire (Ia ou II) ou une fibre motrice.</li></ul>"
                   + "Les trois enregistrements défilent sur trois écrans, comme sur un oscilloscope."

            Rectangle {
                width: 600
                height: 420
                radius: 6
                color: "#0b0f12"
                Repeater {
                    model: ["Électroneurogramme", "Tension", "Étirement"]
                    Text {
                        required property string modelData
                        required property int index
                        x: 12
                        y: 8 + index * 140
                        text: modelData
                        font.pixelSize: 13
                        color: "#58d68d"
                    }
                }
                Repeater {
                    model: 2
                    Rectangle {
                        required property int index
                        x: 0
                        y: 140 * (index + 1)
                        width: 600
                        height: 1
                        color: "#1e8449"
                    }
                }
                Train {
                    x: 20
                    y: 70
                    couleur: "#abebc6"
                    instants: protocole.pointes("Ia")
                }
                Item {
                    x: 20
                    y: 180
                    width: 560
                    height: 80
                    Courbe {
                        couleur: "#abebc6"
                        points: {
                            const resultat = [];
                            for (let t = 0; t <= protocole.duree; t += 0.05) {
                                const e = protocole.etirement(t);
                                resultat.push(Qt.point(t * protocole.pixelsParSeconde, 80 - 8 * (0.3 * e * e + 0.8 * Math.max(0, protocole.vitesse(t))) / 4));
                            }
                            return resultat;
                        }
                    }
                }
                Item {
                    x: 20
                    y: 320
                    width: 560
                    height: 80
                    Courbe {
                        couleur: "#abebc6"
                        points: protocole.traceEtirement(80)
                    }
                }
            }
        }

        Diapo {
            titre: "Le dispositif"
            texte: "L'animal est couché sur une table. La patte postérieure est immobilisée par des "
                   + "<b>fixations</b> au genou et à la cheville.<br><br>"
                   + "Le <b>tendon</b> du muscle extenseur de la cheville est détaché du talon et relié par un fil "
                   + "à une <b>jauge de force</b> portée par un chariot. Un <b>moteur</b> tire le chariot : il étire "
                   + "le muscle de 0 à 5 mm (de 0 à 10 unités ; 2 unités = 1 mm).<br><br>"
                   + "La jauge mesure la <b>tension</b> du muscle. Des <b>micro-électrodes</b> recueillent l'activité "
                   + "d'une fibre nerveuse dans les racines de la moelle épinière.<br><br>"
                   + "Vous commandez l'étirement avec le curseur, ou avec des rampes lentes (4 s) et rapides (0,4 s). "
                   + "Le bouton «&nbsp;Maintenir la patte étirée&nbsp;» immobilise la patte en position étirée."

            Loader {
                x: 0
                y: 60
                scale: 600 / 470
                transformOrigin: Item.TopLeft
                Component.onCompleted: setSource("Dispositif.qml", {
                                                     "etirement": 6
                                                 })
            }
            Legende {
                x: 0
                y: 360
                width: 600
                wrapMode: Text.WordWrap
                text: "Le muscle (en rouge) est ici étiré de 3 mm : le chariot de la jauge s'est éloigné "
                      + "d'autant vers le moteur. La règle graduée indique l'étirement en millimètres."
            }
        }

        Diapo {
            titre: "Le chat décérébré"
            texte: "Sous anesthésie, le tronc cérébral est sectionné <b>au-dessus des noyaux vestibulaires</b> "
                   + "(section intercolliculaire, entre les tubercules quadrijumeaux antérieurs et postérieurs). Le cerveau ne fonctionne plus : l'animal ne ressent rien.<br><br>"
                   + "Privés du contrôle des centres supérieurs, les noyaux vestibulaires et la formation réticulée "
                   + "excitent sans frein les motoneurones des muscles extenseurs, en particulier les motoneurones γ "
                   + "qui règlent la sensibilité des fuseaux.<br><br>"
                   + "C'est la <b>rigidité de décérébration</b> : le tonus des extenseurs est exagéré et le "
                   + "<b>réflexe d'étirement est très vif</b>. La tension monte fortement quand on étire le "
                   + "muscle, puis se relâche un peu si l'étirement est maintenu."

            Shape {
                width: 600
                height: 420
                // Cerebrum, cerebellum, brainstem and spinal cord, seen from the side.
                ShapePath {
                    strokeColor: "#7e5109"
                    strokeWidth: 2
                    fillColor: "#f5cba7"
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
                    strokeColor: "#7e5109"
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
                    strokeColor: "#7e5109"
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
                    strokeColor: "#c0392b"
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
                    strokeColor: "#1a5276"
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
                x: 120
                y: 130
                text: "cerveau (hors circuit)"
            }
            Legende {
                x: 420
                y: 178
                text: "cervelet"
            }
            Legende {
                x: 200
                y: 156
                text: "section"
                color: "#c0392b"
                font.bold: true
            }
            Legende {
                x: 350
                y: 300
                text: "← noyaux vestibulaires"
                color: "#1a5276"
            }
            Legende {
                x: 390
                y: 390
                text: "moelle épinière → extenseurs"
            }
        }

        Diapo {
            titre: "Le chat démédullé (chat spinal)"
            texte: "Chez le chat spinal, la <b>moelle épinière est sectionnée</b> : la partie de la moelle qui "
                   + "commande la patte postérieure est séparée du cerveau.<br><br>"
                   + "Juste après la section survient le <b>choc spinal</b> : pendant des heures, voire des jours, les "
                   + "réflexes sous la section sont <b>abolis ou très affaiblis</b>.<br><br>"
                   + "Quand on étire le muscle, la <b>fibre motrice reste silencieuse</b> et le muscle ne se contracte "
                   + "pas. La tension mesurée ne vient que de l'<b>élasticité passive</b> du muscle : elle est faible et "
                   + "proportionnelle à l'étirement.<br><br>"
                   + "Les fuseaux neuromusculaires, eux, continuent de répondre : les fibres Ia et II déchargent."

            // Tension against stretch, during a ramp: decerebrate cat against spinal cat.
            Item {
                id: graphe
                x: 70
                y: 20
                width: 480
                height: 360
                readonly property real maxTension: 80
                Rectangle {
                    x: 0
                    y: graphe.height
                    width: graphe.width
                    height: 2
                    color: "#1b2631"
                }
                Rectangle {
                    x: 0
                    y: 0
                    width: 2
                    height: graphe.height
                    color: "#1b2631"
                }
                Repeater {
                    model: 6
                    Legende {
                        required property int index
                        x: index * graphe.width / 5 - 4
                        y: graphe.height + 6
                        text: String(index)
                    }
                }
                Repeater {
                    model: 5
                    Legende {
                        required property int index
                        x: -28
                        y: graphe.height - index * graphe.height / 4 - 8
                        text: String(20 * index)
                    }
                }
                Courbe {
                    couleur: "#c0392b"
                    epaisseur: 3
                    points: {
                        const resultat = [];
                        for (let e = 0; e <= 10; e += 0.25)
                            resultat.push(Qt.point(e * graphe.width / 10, graphe.height - graphe.height * (0.65625 * e * e + 8) / graphe.maxTension));
                        return resultat;
                    }
                }
                Courbe {
                    couleur: "#2874a6"
                    epaisseur: 3
                    points: [Qt.point(0, graphe.height), Qt.point(graphe.width, graphe.height - graphe.height * 20 / graphe.maxTension)]
                }
                Legende {
                    x: 250
                    y: 70
                    text: "chat décérébré : réflexe vif"
                    color: "#c0392b"
                    font.bold: true
                }
                Legende {
                    x: 250
                    y: 322
                    text: "chat spinal : élasticité seule"
                    color: "#2874a6"
                    font.bold: true
                }
                Legende {
                    x: 170
                    y: graphe.height + 28
                    text: "étirement (mm)"
                }
                Legende {
                    x: -30
                    y: -26
                    text: "tension (N)"
                }
            }
        }

        Diapo {
            titre: "Les trois fibres enregistrées"
            texte: "<b>Fibre Ia</b> (terminaison primaire du fuseau neuromusculaire) : sensible à la <b>longueur</b> "
                   + "du muscle et surtout à la <b>vitesse</b> d'étirement. Pendant une rampe rapide, elle décharge "
                   + "une salve intense (réponse dynamique) ; pendant le maintien, elle garde une décharge modérée ; "
                   + "pendant le raccourcissement, elle se tait.<br><br>"
                   + "<b>Fibre II</b> (terminaison secondaire) : sensible surtout à la <b>longueur</b> (réponse "
                   + "statique). Sa fréquence suit l'étirement, presque sans tenir compte de la vitesse.<br><br>"
                   + "<b>Fibre motrice</b> (axone d'un motoneurone α, dans la racine ventrale) : elle commande la "
                   + "contraction ; sa décharge suit la <b>tension</b> que le muscle développe par réflexe."

            Item {
                width: 600
                height: 480
                Legende {
                    x: 0
                    y: 0
                    text: "étirement"
                    font.bold: true
                }
                Item {
                    x: 30
                    y: 24
                    width: 560
                    height: 70
                    Courbe {
                        couleur: "#1b2631"
                        epaisseur: 2.5
                        points: protocole.traceEtirement(70)
                    }
                }
                Legende {
                    x: 30
                    y: 100
                    text: "rampe rapide (0,4 s)"
                    color: "#5d6d7e"
                }
                Legende {
                    x: 280
                    y: 100
                    text: "rampe lente (4 s)"
                    color: "#5d6d7e"
                }
                Repeater {
                    model: [{
                            "nom": "fibre Ia",
                            "fibre": "Ia",
                            "couleur": "#1f618d"
                        }, {
                            "nom": "fibre II",
                            "fibre": "II",
                            "couleur": "#1e8449"
                        }, {
                            "nom": "fibre motrice (chat décérébré)",
                            "fibre": "M",
                            "couleur": "#922b21"
                        }]
                    Item {
                        required property var modelData
                        required property int index
                        y: 140 + index * 100
                        Legende {
                            x: 0
                            y: 0
                            text: parent.modelData.nom
                            color: parent.modelData.couleur
                            font.bold: true
                        }
                        Train {
                            x: 30
                            y: 26
                            couleur: parent.modelData.couleur
                            instants: protocole.pointes(parent.modelData.fibre)
                        }
                    }
                }
                Repeater {
                    model: 9
                    Legende {
                        required property int index
                        x: 30 + index * protocole.pixelsParSeconde - width / 2
                        y: 446
                        text: index === 0 ? "0" : index + " s"
                        color: "#5d6d7e"
                        font.pixelSize: 12
                    }
                }
            }
        }

        Diapo {
            titre: "La réaction d'allongement"
            texte: "Si l'on <b>maintient la patte étirée</b> avec force, la tension du muscle décérébré monte, puis "
                   + "<b>s'effondre brusquement</b> : la patte cède, comme la lame d'un couteau de poche qui se "
                   + "referme (réaction «&nbsp;en lame de canif&nbsp;»).<br><br>"
                   + "Explication classique : les <b>organes tendineux de Golgi</b>, placés en série avec le muscle, "
                   + "mesurent sa tension. Leurs fibres <b>Ib</b> excitent, dans la moelle, des "
                   + "<b>interneurones inhibiteurs</b> qui freinent les motoneurones α du même muscle "
                   + "(inhibition autogénique).<br><br>"
                   + "Quand on lâche la patte, l'inhibition disparaît peu à peu et le réflexe d'étirement revient."

            // The tension of the decerebrate cat for a ramp to 4 mm, the leg held, then released.
            Item {
                id: grapheAllongement
                x: 60
                y: 30
                width: 500
                height: 330
                readonly property var tensions: [8, 10.6, 18.5, 31.6, 50, 45.5, 42.1, 39.6, 37.7, 36.3, 34.2, 31.4, 26.8, 18.4, 4, 17.3, 42.2, 41.6, 40.2, 38.6, 37.2]
                readonly property real pas: width / (tensions.length - 1)
                Rectangle {
                    x: 10 * grapheAllongement.pas
                    y: 0
                    width: 5 * grapheAllongement.pas
                    height: grapheAllongement.height
                    color: "#fadbd8"
                }
                Legende {
                    x: 10 * grapheAllongement.pas + 4
                    y: 4
                    text: "patte maintenue"
                    color: "#922b21"
                    font.bold: true
                }
                Rectangle {
                    x: 0
                    y: grapheAllongement.height
                    width: grapheAllongement.width
                    height: 2
                    color: "#1b2631"
                }
                Rectangle {
                    x: 0
                    y: 0
                    width: 2
                    height: grapheAllongement.height
                    color: "#1b2631"
                }
                Repeater {
                    model: 6
                    Legende {
                        required property int index
                        x: -28
                        y: grapheAllongement.height - index * grapheAllongement.height / 5 - 8
                        text: String(10 * index)
                    }
                }
                Courbe {
                    couleur: "#c0392b"
                    epaisseur: 3
                    points: grapheAllongement.tensions.map((t, i) => Qt.point(i * grapheAllongement.pas, grapheAllongement.height - grapheAllongement.height * t / 50))
                }
                Legende {
                    x: 180
                    y: grapheAllongement.height + 10
                    text: "temps (0,1 s par point)"
                }
                Legende {
                    x: -30
                    y: -26
                    text: "tension (N)"
                }
            }
        }

        Diapo {
            titre: "Ce qu'il faut observer"
            texte: "<ol>"
                   + "<li><b>Fibre Ia, rampe rapide puis rampe lente</b> : la salve est bien plus intense pendant la "
                   + "rampe rapide. La Ia code la vitesse.</li>"
                   + "<li><b>Fibre II, mêmes rampes</b> : la fréquence suit la longueur ; la vitesse change peu de chose.</li>"
                   + "<li><b>Fibre motrice, chat décérébré</b> : elle décharge d'autant plus que la tension est forte.</li>"
                   + "<li><b>Chat décérébré puis chat spinal</b> : même étirement, tension bien plus faible chez le "
                   + "chat spinal, fibre motrice muette.</li>"
                   + "<li><b>Étirement maintenu</b> : la tension du chat décérébré diminue lentement (adaptation).</li>"
                   + "<li><b>Patte maintenue étirée</b> : la tension s'effondre ; elle revient quand on lâche la patte.</li>"
                   + "<li><b>Sans animal</b> : rien n'est mesuré ni enregistré.</li>"
                   + "</ol>"

            Rectangle {
                width: 600
                height: 420
                radius: 8
                color: "white"
                border.color: "#aab7c4"
                Text {
                    x: 24
                    y: 20
                    width: 552
                    text: "<b>Pour comparer des essais</b><br><br>"
                          + "Faites chaque essai dans les mêmes conditions : partez d'un étirement nul, démarrez "
                          + "l'enregistrement, attendez une seconde, puis lancez la rampe.<br><br>"
                          + "Les rampes vont toujours jusqu'à 4 mm (8 unités) à vitesse fixe : 1 mm par seconde pour la "
                          + "rampe lente, 10 mm par seconde pour la rampe rapide.<br><br>"
                          + "La fréquence de décharge de la fibre suivie s'affiche avec <b>Ctrl+Maj+F</b>."
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 18
                    lineHeight: 1.15
                    color: "#1b2631"
                }
            }
        }

        Diapo {
            titre: "Déroulement d'une séance"
            texte: "<ol>"
                   + "<li>Choisissez la <b>préparation</b> : chat décérébré, chat démédullé, ou aucun animal.</li>"
                   + "<li>Placez les <b>micro-électrodes</b> sur une fibre Ia, II ou motrice.</li>"
                   + "<li>Réglez l'<b>échelle temporelle</b> (étroite à très large).</li>"
                   + "<li><b>Démarrez</b> l'enregistrement (bouton «&nbsp;Démarrer&nbsp;» ou touche Entrée).</li>"
                   + "<li><b>Étirez</b> le muscle : curseur, rampes, maintien de la patte.</li>"
                   + "<li>Faites une <b>pause</b> (Espace) pour étudier les tracés, puis reprenez.</li>"
                   + "<li><b>Arrêtez</b> l'enregistrement (bouton «&nbsp;Arrêter&nbsp;» ou touche Échap).</li>"
                   + "</ol><br>"
                   + "L'aide du panneau de commande rappelle tous les raccourcis clavier."

            Rectangle {
                width: 600
                height: 340
                radius: 8
                color: "white"
                border.color: "#aab7c4"
                GridLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    columns: 2
                    columnSpacing: 24
                    rowSpacing: 8
                    Repeater {
                        model: ["Entrée", "démarrer l'enregistrement", "Échap", "arrêter l'enregistrement", "Espace", "pause / reprise", "F5", "recopier les écrans", "Ctrl+Maj+S", "message du cobaye", "Ctrl+Maj+F", "afficher le compteur d'impulsions", "Échap (plein écran)", "fermer cette fenêtre"]
                        Text {
                            required property string modelData
                            required property int index
                            text: modelData
                            font.pixelSize: 18
                            font.bold: index % 2 === 0
                            color: "#1b2631"
                        }
                    }
                }
            }
        }
    }

    // Navigation and closing.
    Rectangle {
        x: 0
        y: parent.height - 80
        width: parent.width
        height: 80
        color: "#d6dbdf"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            spacing: 12

            BoutonFilm {
                objectName: "boutonPrecedent"
                text: "◀ Précédent"
                Accessible.name: "Diapositive précédente"
                enabled: presentation.page > 0
                onClicked: presentation.allerA(presentation.page - 1)
            }
            Repeater {
                model: presentation.nombrePages
                BoutonFilm {
                    required property int index
                    objectName: "boutonDiapo" + (index + 1)
                    implicitWidth: 42
                    text: String(index + 1)
                    Accessible.name: "Diapositive " + (index + 1)
                    enVigueur: presentation.page === index
                    onClicked: presentation.allerA(index)
                }
            }
            BoutonFilm {
                objectName: "boutonSuivant"
                text: "Suivant ▶"
                Accessible.name: "Diapositive suivante"
                enabled: presentation.page < presentation.nombrePages - 1
                onClicked: presentation.allerA(presentation.page + 1)
            }
            Text {
                objectName: "numeroDiapo"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: (presentation.page + 1) + " / " + presentation.nombrePages
                font.pixelSize: 16
                color: "#34495e"
            }
            BoutonFilm {
                objectName: "boutonFermer"
                text: "Revenir à l'expérience"
                onClicked: presentation.fscommand("fermer_xp", "")
            }
            BoutonFilm {
                objectName: "boutonQuitter"
                text: "Quitter la présentation"
                onClicked: presentation.fscommand("quitter", "")
            }
        }
    }
}
