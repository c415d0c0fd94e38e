// The main window's menu against its table: items, order, captions, shortcuts, what is
// shown at start, the marks at start and the radio groups.
#include "main_window_fixture.h"

#include <QMenuBar>

namespace {

using Kind = toolkit::MenuItem::Kind;

// One expected menu item, compared field by field with the collected item at the same index.
struct Row {
    const char *name;
    const char *caption;
    // An empty parent means the item sits on the bar. It matches the empty QString the test builds
    // for children of the root.
    const char *parent; // "" for the bar
    // Compared as a whole list, so order counts: Demarrer1 must list Return before Enter.
    QList<QKeySequence> shortcuts;
    // Compared with both the item's visibility and its QAction's visibility.
    bool shown;
    bool checked;
    Kind kind;
};

// One shared empty list for every row without a shortcut.
const QList<QKeySequence> none;

// Rows are in depth-first order, each submenu followed at once by its children, so a row's index
// is the item's position in what collect gathers. A new item must be inserted at that same place.
// In each Radio submenu exactly one row is checked; blanc1 and noir1 are Check items.
const Row table[] = {
    {"Fichier1", "&Fichier", "", none, true, false, Kind::Submenu},
    // The measures' items, then a separator, above "&Quitter".
    {"Enregistrerlimagedescrans1",
     "Enregistrer l'image des écrans…",
     "Fichier1",
     {QKeySequence(Qt::CTRL | Qt::Key_S)},
     true,
     false,
     Kind::Command},
    {"ExporterlenregistrementCSV1",
     "Exporter l'enregistrement (CSV)…",
     "Fichier1",
     {QKeySequence(Qt::CTRL | Qt::Key_E)},
     true,
     false,
     Kind::Command},
    {"Garderlatrace1",
     "Garder la trace",
     "Fichier1",
     {QKeySequence(Qt::CTRL | Qt::Key_G)},
     true,
     false,
     Kind::Command},
    {"Effacerlatrace1",
     "Effacer la trace",
     "Fichier1",
     {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_G)},
     true,
     false,
     Kind::Command},
    {"Quitter1", "&Quitter", "Fichier1", none, true, false, Kind::Command},
    {"Dispositif1", "Dispositif", "", none, false, false, Kind::Submenu},
    {"Chat1", "Chat", "Dispositif1", none, true, false, Kind::Submenu},
    {"Retirerlechat1", "Retirer le chat", "Chat1", none, true, false, Kind::Radio},
    {"Utiliserunchatdcrbr1", "Utiliser un chat décérébré", "Chat1", none, true, true, Kind::Radio},
    {"Utiliserunchatdmdull1", "Utiliser un chat démédullé", "Chat1", none, true, false,
     Kind::Radio},
    {"Microlectrodes1", "Microélectrodes", "Dispositif1", none, true, false, Kind::Submenu},
    {"fibreIa", "placées sur une fibre Ia", "Microlectrodes1", none, true, false, Kind::Radio},
    {"fibreII", "placées sur une fibre II", "Microlectrodes1", none, true, true, Kind::Radio},
    {"fibrem", "placées sur une fibre motrice", "Microlectrodes1", none, true, false, Kind::Radio},
    {"Ecran1", "Ecran", "", none, true, false, Kind::Submenu},
    {"Reset1", "Reset", "Ecran1", none, false, false, Kind::Command},
    {"EffacerEcran1", "EffacerEcran", "Ecran1", none, false, false, Kind::Command},
    {"Fonddelcran1", "Couleur de l'écran", "Ecran1", none, true, false, Kind::Submenu},
    {"blanc1", "blanc", "Fonddelcran1", none, true, false, Kind::Check},
    {"noir1", "noir", "Fonddelcran1", none, true, true, Kind::Check},
    {"Echelletemporelle1", "Echelle temporelle", "Ecran1", none, true, false, Kind::Submenu},
    {"tlarge1", "Très large", "Echelletemporelle1", none, true, false, Kind::Radio},
    {"Large1", "Large", "Echelletemporelle1", none, true, false, Kind::Radio},
    {"Normale1", "Normale", "Echelletemporelle1", none, true, true, Kind::Radio},
    {"Etroite1", "Etroite", "Echelletemporelle1", none, true, false, Kind::Radio},
    {"Tampon1", "Tampon", "Ecran1", {QKeySequence(Qt::Key_F5)}, false, false, Kind::Command},
    {"Demarrer1",
     "Demarrer l'enregistrement",
     "Ecran1",
     {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
     true,
     false,
     Kind::Command},
    {"stop1",
     "Arrêter l'enregistrement",
     "Ecran1",
     {QKeySequence(Qt::Key_Escape)},
     true,
     false,
     Kind::Command},
    {"Reprendrelenregistrement1",
     "Pause / Reprendre",
     "Ecran1",
     {QKeySequence(Qt::Key_Space)},
     true,
     false,
     Kind::Command},
    {"Cobaye1", "Cobaye", "", none, false, false, Kind::Submenu},
    {"Montrer1",
     "Montrer",
     "Cobaye1",
     {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S)},
     true,
     false,
     Kind::Command},
    {"Aide1", "&Aide", "", none, false, false, Kind::Submenu},
    {"Ensavoirplus1", "En savoir plus", "Aide1", none, false, false, Kind::Command},
    {"N001", "00", "", none, false, false, Kind::Submenu},
    {"afficherN0011",
     "afficherN001",
     "N001",
     {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F)},
     true,
     false,
     Kind::Command},
};

// Every item of the bar, depth first, in menu order.
void collect(const toolkit::MenuItem *item, QList<const toolkit::MenuItem *> &out) {
    // Pushing the child before recursing puts each parent ahead of its own children and keeps
    // siblings in menu order. The root itself is never added.
    for (const toolkit::MenuItem *child : item->items()) {
        out << child;
        collect(child, out);
    }
}

using MenuTable = MainWindowTest;

TEST_F(MenuTable, MatchesTheTableInOrder) {
    QList<const toolkit::MenuItem *> items;
    collect(window->MainMenu1->root(), items);
    // ASSERT rather than EXPECT, so that on a size mismatch the loop never indexes past the
    // shorter list.
    ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(table)));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Row &row = table[i];
        const toolkit::MenuItem *item = items[i];
        // Tags every failure below with the row's name.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(item->name(), QString::fromUtf8(row.name));
        EXPECT_EQ(item->caption(), QString::fromUtf8(row.caption));
        // Children of the root yield an empty name, to match the "" of bar rows.
        const QString parent = item->parentItem() == window->MainMenu1->root()
                                   ? QString()
                                   : item->parentItem()->name();
        EXPECT_EQ(parent, QString::fromUtf8(row.parent));
        EXPECT_EQ(item->shortcuts(), row.shortcuts);
        EXPECT_EQ(item->isVisible(), row.shown);
        // Checks that the item's visibility also reached its QAction, which is what the bar
        // displays.
        EXPECT_EQ(item->action()->isVisible(), row.shown);
        EXPECT_EQ(item->isChecked(), row.checked);
        EXPECT_EQ(item->kind(), row.kind);
    }
    // The bar shows exactly "&Fichier" and "Ecran" at start.
    QStringList shownOnBar;
    // Only visible bar actions are kept, so the hidden Dispositif, Cobaye, Aide and 00 menus drop
    // out and the shown ones keep their bar order.
    for (QAction *action : window->MainMenu1->widget()->actions())
        if (action->isVisible())
            shownOnBar << action->text();
    EXPECT_EQ(shownOnBar, QStringList({"&Fichier", "Ecran"}));
}

// Reads the submenu's QActions, writing separators as "—". Each caption carries its shortcut after
// a tab, in the form "Maj+Ctrl+G" for Shift+Ctrl+G.
TEST_F(MenuTable, FichierShowsTheMeasuresThenASeparatorThenQuitter) {
    QStringList shown;
    for (QAction *action : window->Fichier1->menu()->actions())
        shown << (action->isSeparator() ? QStringLiteral("—") : action->text());
    EXPECT_EQ(shown, QStringList({QString::fromUtf8("Enregistrer l'image des écrans…\tCtrl+S"),
                                  QString::fromUtf8("Exporter l'enregistrement (CSV)…\tCtrl+E"),
                                  "Garder la trace\tCtrl+G", "Effacer la trace\tMaj+Ctrl+G",
                                  QString::fromUtf8("—"), "&Quitter"}));
}

// setChecked is called on the items directly, with no handler involved. A mark clears only the
// other radios of its own submenu: Large1 clears Normale1, and fibrem clears fibreII but leaves
// Large1 and the cat choice alone.
TEST_F(MenuTable, RadioGroupsKeepOneMarkPerSubmenu) {
    window->Large1->setChecked(true);
    EXPECT_FALSE(window->Normale1->isChecked());
    window->fibrem->setChecked(true);
    EXPECT_FALSE(window->fibreII->isChecked());
    EXPECT_TRUE(window->Large1->isChecked()); // another group is untouched
    EXPECT_TRUE(window->Utiliserunchatdcrbr1->isChecked());
}

// trigger goes through the action, and so through the menu handler, unlike setChecked.
TEST_F(MenuTable, SelectingAnItemMovesNoMarkButItsHandlerDoes) {
    // "Très large" through the menu: its handler puts the mark on it.
    window->tlarge1->action()->trigger();
    EXPECT_TRUE(window->tlarge1->isChecked());
    EXPECT_FALSE(window->Normale1->isChecked());
    // The handler also sets the sweep's time step, 16 for "Très large".
    EXPECT_EQ(window->Sweep.PasTemporel, 16);
    // "noir" while already marked: the handler keeps it marked, "blanc" stays unmarked.
    window->noir1->action()->trigger();
    EXPECT_TRUE(window->noir1->isChecked());
    EXPECT_TRUE(window->noir1->action()->isChecked());
    EXPECT_FALSE(window->blanc1->isChecked());
}

} // namespace
