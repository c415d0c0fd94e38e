// Menus: shortcuts of hidden items, marks moved only by handlers, the shortcut texts.
#include "toolkit/menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using toolkit::MenuItem;
using Kind = toolkit::MenuItem::Kind;

namespace {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QMainWindow>();
        bar = new toolkit::MenuBar(window.get());
        shown = bar->root()->addSubmenu("Ecran1", "Ecran");
        hiddenMenu = bar->root()->addSubmenu("Cobaye1", "Cobaye");
        // Hiding the whole submenu makes its item's Shift+Ctrl+S shortcut the case to check: the
        // first test expects it to still reach the handler.
        hiddenMenu->setVisible(false);
        hiddenItem = shown->addItem("Tampon1", "Tampon", Kind::Command, [this] { ++tampon; },
                                    {QKeySequence(Qt::Key_F5)});
        // This item is hidden while its submenu stays shown; F5 must still run its handler.
        hiddenItem->setVisible(false);
        inHiddenMenu =
            hiddenMenu->addItem("Montrer1", "Montrer", Kind::Command, [this] { ++montrer; },
                                {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S)});
        // One item carries two key sequences; each must trigger it, so two presses bring demarrer
        // to 2.
        enter = shown->addItem("Demarrer1", "Demarrer", Kind::Command, [this] { ++demarrer; },
                               {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        window->resize(300, 200);
        window->show();
        // QTest::keyClick goes to the window that has focus, so the fixture waits for activation;
        // an ASSERT failing in SetUp skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The bar is created with the window as parent and held here only as a raw pointer, as are the
    // items it hands back.
    std::unique_ptr<QMainWindow> window;
    toolkit::MenuBar *bar = nullptr;
    MenuItem *shown = nullptr, *hiddenMenu = nullptr, *hiddenItem = nullptr,
             *inHiddenMenu = nullptr, *enter = nullptr;
    // GoogleTest builds a new fixture for each test, so every counter starts at zero in each test.
    int tampon = 0, montrer = 0, demarrer = 0;
};

TEST_F(MenuTest, ShortcutsWorkForHiddenItemsAndHiddenSubmenus) {
    QTest::keyClick(window.get(), Qt::Key_F5);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(tampon, 1);
    EXPECT_EQ(montrer, 1);
    EXPECT_FALSE(hiddenItem->action()->isVisible());
    EXPECT_FALSE(hiddenMenu->action()->isVisible());
}

TEST_F(MenuTest, ReturnAndKeypadEnterAreBothBound) {
    QTest::keyClick(window.get(), Qt::Key_Return);
    QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(demarrer, 2);
}

// Selecting a radio item does not move the mark by itself; marks change only through setChecked,
// here called from c's handler.
TEST_F(MenuTest, SelectingARadioItemMovesNoMarkByItself) {
    MenuItem *a = shown->addItem("a", "A", Kind::Radio, [] {});
    MenuItem *b = shown->addItem("b", "B", Kind::Radio, [] {});
    // c is captured by reference and read only when the handler runs, after addItem has returned
    // and c is assigned.
    MenuItem *c = shown->addItem("c", "C", Kind::Radio, [&] { c->setChecked(true); });
    a->setChecked(true);

    b->action()->trigger(); // what a selection in the menu does
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(a->action()->isChecked());
    EXPECT_FALSE(b->action()->isChecked());

    c->action()->trigger(); // this handler sets its own mark, which clears the group
    // Checking c cleared a, so the radio items of one submenu form an exclusive group.
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(a->action()->isChecked());
    EXPECT_TRUE(c->action()->isChecked());
}

TEST_F(MenuTest, CheckItemsKeepTheirMarkOnSelectionAndAreNotExclusive) {
    MenuItem *blanc = shown->addItem("blanc", "blanc", Kind::Check, [] {});
    MenuItem *noir = shown->addItem("noir", "noir", Kind::Check, [] {});
    noir->setChecked(true);
    blanc->setChecked(true);
    EXPECT_TRUE(noir->isChecked()); // plain check items: both may carry a mark
    // Triggering a check item keeps its mark rather than toggling it off.
    noir->action()->trigger();
    EXPECT_TRUE(noir->isChecked());
    EXPECT_TRUE(noir->action()->isChecked());
}

// Radio items in different submenus do not share a group: checking y leaves x checked.
TEST_F(MenuTest, RadioGroupsArePerSubmenu) {
    MenuItem *other = bar->root()->addSubmenu("other", "Autre");
    MenuItem *x = shown->addItem("x", "X", Kind::Radio, [] {});
    MenuItem *y = other->addItem("y", "Y", Kind::Radio, [] {});
    x->setChecked(true);
    y->setChecked(true);
    EXPECT_TRUE(x->isChecked());
    EXPECT_TRUE(y->isChecked());
}

// A caption is the item's text, a tab, then the French text of its first key sequence ("Entrée"
// for Return); setCaption replaces only the part before the tab. find looks items up by name
// through every submenu, hidden ones included, and gives nullptr for an unknown name.
TEST_F(MenuTest, CaptionsCarryTheShortcutTextAndChangeAtRunTime) {
    EXPECT_EQ(enter->action()->text(), QString("Demarrer\tEntrée"));
    enter->setCaption("21");
    EXPECT_EQ(enter->caption(), "21");
    EXPECT_EQ(enter->action()->text(), QString("21\tEntrée"));
    shown->setCaption("&Ecran");
    EXPECT_EQ(shown->menu()->title(), "&Ecran");
    EXPECT_EQ(bar->find("Montrer1"), inHiddenMenu);
    EXPECT_EQ(bar->find("nothing"), nullptr);
}

// Modifiers come before the key in the order Maj then Ctrl, and a plain function key keeps its own
// name.
TEST(ShortcutText, IsFrench) {
    const struct {
        QKeySequence key;
        const char *text;
    } cases[] = {
        {QKeySequence(Qt::Key_Return), "Entrée"},
        {QKeySequence(Qt::Key_Escape), "Échap"},
        {QKeySequence(Qt::Key_Space), "Espace"},
        {QKeySequence(Qt::Key_F5), "F5"},
        {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S), "Maj+Ctrl+S"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::shortcutText(c.key), QString::fromUtf8(c.text));
}

} // namespace
