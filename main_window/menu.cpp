// The menu table of the main window: order, captions, shortcuts, what is shown at start,
// the marks at start and the radio groups (one per submenu).
#include "main_window/ukestrane.h"

using Kind = toolkit::MenuItem::Kind;

// Builds the menu bar in display order. Each item's first argument is the object name matching its
// member, and its second is the caption, where & marks the mnemonic letter.
void TFormKestrane::buildMenu() {
    MainMenu1 = new toolkit::MenuBar(this);
    toolkit::MenuItem *bar = MainMenu1->root();
    // Turns a member-function pointer into a callable bound to this window, so every entry below
    // can name its click handler directly.
    auto handler = [this](void (TFormKestrane::*operation)()) {
        return [this, operation] { (this->*operation)(); };
    };

    Fichier1 = bar->addSubmenu(QStringLiteral("Fichier1"), QStringLiteral("&Fichier"));
    // The exports and the kept trace, above "&Quitter" and a separator.
    Enregistrerlimagedescrans1 =
        Fichier1->addItem(QStringLiteral("Enregistrerlimagedescrans1"),
                          QString::fromUtf8("Enregistrer l'image des écrans…"), Kind::Command,
                          handler(&TFormKestrane::Enregistrerlimagedescrans1Click),
                          {QKeySequence(Qt::CTRL | Qt::Key_S)});
    // Ctrl+E exports the recording as CSV. The same handler is reached by the text command
    // "exporter_csv" in measuresCommand.
    ExporterlenregistrementCSV1 =
        Fichier1->addItem(QStringLiteral("ExporterlenregistrementCSV1"),
                          QString::fromUtf8("Exporter l'enregistrement (CSV)…"), Kind::Command,
                          handler(&TFormKestrane::ExporterlenregistrementCSV1Click),
                          {QKeySequence(Qt::CTRL | Qt::Key_E)});
    // Ctrl+G keeps the current sweep as a dimmed trace and Ctrl+Shift+G clears it. Both are also
    // reached by the commands "garder_trace" and "effacer_trace".
    Garderlatrace1 = Fichier1->addItem(
        QStringLiteral("Garderlatrace1"), QStringLiteral("Garder la trace"), Kind::Command,
        handler(&TFormKestrane::Garderlatrace1Click), {QKeySequence(Qt::CTRL | Qt::Key_G)});
    Effacerlatrace1 =
        Fichier1->addItem(QStringLiteral("Effacerlatrace1"), QStringLiteral("Effacer la trace"),
                          Kind::Command, handler(&TFormKestrane::Effacerlatrace1Click),
                          {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_G)});
    Fichier1->addSeparator();
    Quitter1 = Fichier1->addItem(QStringLiteral("Quitter1"), QStringLiteral("&Quitter"),
                                 Kind::Command, handler(&TFormKestrane::Quitter1Click));

    // Dispositif holds two radio groups: the preparation (Chat) and the fibre the microelectrodes
    // sit on (Microlectrodes). The whole submenu is hidden at start.
    Dispositif1 = bar->addSubmenu(QStringLiteral("Dispositif1"), QStringLiteral("Dispositif"));
    Chat1 = Dispositif1->addSubmenu(QStringLiteral("Chat1"), QStringLiteral("Chat"));
    Retirerlechat1 =
        Chat1->addItem(QStringLiteral("Retirerlechat1"), QStringLiteral("Retirer le chat"),
                       Kind::Radio, handler(&TFormKestrane::Retirerlechat1Click));
    Utiliserunchatdcrbr1 = Chat1->addItem(QStringLiteral("Utiliserunchatdcrbr1"),
                                          QStringLiteral("Utiliser un chat décérébré"), Kind::Radio,
                                          handler(&TFormKestrane::Utiliserunchatdcrbr1Click));
    Utiliserunchatdmdull1 = Chat1->addItem(
        QStringLiteral("Utiliserunchatdmdull1"), QStringLiteral("Utiliser un chat démédullé"),
        Kind::Radio, handler(&TFormKestrane::Utiliserunchatdmdull1Click));
    // As a radio group, choosing one fibre unmarks the others; fibreII starts marked.
    Microlectrodes1 = Dispositif1->addSubmenu(QStringLiteral("Microlectrodes1"),
                                              QStringLiteral("Microélectrodes"));
    fibreIa = Microlectrodes1->addItem(QStringLiteral("fibreIa"),
                                       QStringLiteral("placées sur une fibre Ia"), Kind::Radio,
                                       handler(&TFormKestrane::fibreIaClick));
    fibreII = Microlectrodes1->addItem(QStringLiteral("fibreII"),
                                       QStringLiteral("placées sur une fibre II"), Kind::Radio,
                                       handler(&TFormKestrane::fibreIIClick));
    fibrem = Microlectrodes1->addItem(QStringLiteral("fibrem"),
                                      QStringLiteral("placées sur une fibre motrice"), Kind::Radio,
                                      handler(&TFormKestrane::fibremClick));

    // Ecran holds the screen and recording controls. Reset, EffacerEcran and Tampon are built here
    // but hidden at start, so the background, time scale and recording commands are what shows.
    Ecran1 = bar->addSubmenu(QStringLiteral("Ecran1"), QStringLiteral("Ecran"));
    Reset1 = Ecran1->addItem(QStringLiteral("Reset1"), QStringLiteral("Reset"), Kind::Command,
                             handler(&TFormKestrane::Reset1Click));
    EffacerEcran1 = Ecran1->addItem(QStringLiteral("EffacerEcran1"), QStringLiteral("EffacerEcran"),
                                    Kind::Command, handler(&TFormKestrane::EffacerEcran1Click));
    Fonddelcran1 =
        Ecran1->addSubmenu(QStringLiteral("Fonddelcran1"), QStringLiteral("Couleur de l'écran"));
    // blanc and noir are Check items rather than a radio group, so their click handlers mark one
    // and unmark the other themselves. noir starts marked, and EffacerEcran1Click reads it to
    // choose the black scheme.
    blanc1 = Fonddelcran1->addItem(QStringLiteral("blanc1"), QStringLiteral("blanc"), Kind::Check,
                                   handler(&TFormKestrane::blanc1Click));
    noir1 = Fonddelcran1->addItem(QStringLiteral("noir1"), QStringLiteral("noir"), Kind::Check,
                                  handler(&TFormKestrane::noir1Click));
    // The four time scales set PasTemporel to 16, 12, 8 and 4 in the order listed, Très large
    // first; Normale, step 8, starts marked.
    Echelletemporelle1 = Ecran1->addSubmenu(QStringLiteral("Echelletemporelle1"),
                                            QStringLiteral("Echelle temporelle"));
    tlarge1 = Echelletemporelle1->addItem(QStringLiteral("tlarge1"), QStringLiteral("Très large"),
                                          Kind::Radio, handler(&TFormKestrane::tlarge1Click));
    Large1 = Echelletemporelle1->addItem(QStringLiteral("Large1"), QStringLiteral("Large"),
                                         Kind::Radio, handler(&TFormKestrane::Large1Click));
    Normale1 = Echelletemporelle1->addItem(QStringLiteral("Normale1"), QStringLiteral("Normale"),
                                           Kind::Radio, handler(&TFormKestrane::Normale1Click));
    Etroite1 = Echelletemporelle1->addItem(QStringLiteral("Etroite1"), QStringLiteral("Etroite"),
                                           Kind::Radio, handler(&TFormKestrane::Etroite1Click));
    // F5 copies the three screens' pictures to the window again without clearing them.
    Tampon1 = Ecran1->addItem(QStringLiteral("Tampon1"), QStringLiteral("Tampon"), Kind::Command,
                              handler(&TFormKestrane::Tampon1Click), {QKeySequence(Qt::Key_F5)});
    // Return and the keypad's Enter both start a recording; the handler does nothing while no
    // preparation is chosen.
    Demarrer1 =
        Ecran1->addItem(QStringLiteral("Demarrer1"), QStringLiteral("Demarrer l'enregistrement"),
                        Kind::Command, handler(&TFormKestrane::Demarrer1Click),
                        {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Escape stops the recording and resets the model and the screens.
    stop1 = Ecran1->addItem(QStringLiteral("stop1"), QStringLiteral("Arrêter l'enregistrement"),
                            Kind::Command, handler(&TFormKestrane::stop1Click),
                            {QKeySequence(Qt::Key_Escape)});
    // Space toggles recording; resuming removes the measuring cursors, which are placed only on a
    // paused recording.
    Reprendrelenregistrement1 = Ecran1->addItem(
        QStringLiteral("Reprendrelenregistrement1"), QStringLiteral("Pause / Reprendre"),
        Kind::Command, handler(&TFormKestrane::Reprendrelenregistrement1Click),
        {QKeySequence(Qt::Key_Space)});

    // None of this table's shortcuts uses Ctrl+Shift+H or Ctrl+Shift+T, which
    // buildTravauxPratiques binds as window shortcuts.
    Cobaye1 = bar->addSubmenu(QStringLiteral("Cobaye1"), QStringLiteral("Cobaye"));
    Montrer1 = Cobaye1->addItem(QStringLiteral("Montrer1"), QStringLiteral("Montrer"),
                                Kind::Command, handler(&TFormKestrane::Montrer1Click),
                                {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S)});

    // Aide, with its one item, is hidden at start as well.
    Aide1 = bar->addSubmenu(QStringLiteral("Aide1"), QStringLiteral("&Aide"));
    Ensavoirplus1 =
        Aide1->addItem(QStringLiteral("Ensavoirplus1"), QStringLiteral("En savoir plus"),
                       Kind::Command, handler(&TFormKestrane::Ensavoirplus1Click));

    // The caption "00" is a counter: during a recording the sweep step replaces it with a number
    // through setCaption.
    N001 = bar->addSubmenu(QStringLiteral("N001"), QStringLiteral("00"));
    afficherN0011 = N001->addItem(QStringLiteral("afficherN0011"), QStringLiteral("afficherN001"),
                                  Kind::Command, handler(&TFormKestrane::afficherN0011Click),
                                  {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F)});

    // Shown at start: only "&Fichier" and "Ecran" on the bar; inside "Ecran", neither
    // "Reset", "EffacerEcran" nor "Tampon".
    for (toolkit::MenuItem *hidden :
         {Dispositif1, Cobaye1, Aide1, N001, Reset1, EffacerEcran1, Tampon1, Ensavoirplus1})
        hidden->setVisible(false);
    // The starting marks: a decerebrate cat, electrodes on a fibre II, the black background and
    // the normal time scale.
    for (toolkit::MenuItem *marked : {Utiliserunchatdcrbr1, fibreII, noir1, Normale1})
        marked->setChecked(true);
}
