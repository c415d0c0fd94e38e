/*
 * Builds a tree of MenuItem objects over a QMenuBar, each a QObject child of its parent item or of
 * the bar. Check and radio marks are held in checked_. After Qt toggles an action, onTriggered
 * forces every sibling's action back to its held mark, so only setChecked changes marks.
 * Triggering then runs the handler through runGuarded. An item with shortcuts also gets a window
 * QShortcut that calls click() directly, so the shortcut works even while the item is hidden.
 */
#include "toolkit/menu.h"

#include "toolkit/error_box.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalBlocker>

namespace toolkit {

QString shortcutText(const QKeySequence &key) {
    QString text = key.toString(QKeySequence::PortableText);
    // Qt writes modifiers as "Ctrl+Shift+S"; the menus show "Maj+Ctrl+S".
    const bool shift = text.contains(QLatin1String("Shift+"));
    text.remove(QLatin1String("Shift+"));
    if (shift)
        text.prepend(QStringLiteral("Maj+"));
    // Key names are swapped for their French labels by plain substring replacement.
    text.replace(QLatin1String("Return"), QStringLiteral("Entrée"));
    text.replace(QLatin1String("Esc"), QStringLiteral("Échap"));
    text.replace(QLatin1String("Space"), QStringLiteral("Espace"));
    return text;
}

MenuBar::MenuBar(QMainWindow *window)
    : QObject(window), window_(window), bar_(new QMenuBar(window)),
      root_(new MenuItem(this, nullptr, QStringLiteral("MainMenu"), QString(),
                         MenuItem::Kind::Submenu)) {
    window->setMenuBar(bar_);
}

MenuItem *MenuBar::find(const QString &name) const {
    // Breadth-first search by object name over the whole tree, excluding the root. The first match
    // found is returned, so a duplicate name at a shallower level wins. nullptr means no match.
    QList<MenuItem *> pending = root_->items();
    while (!pending.isEmpty()) {
        MenuItem *item = pending.takeFirst();
        if (item->name() == name)
            return item;
        pending += item->items();
    }
    return nullptr;
}

MenuItem::MenuItem(MenuBar *bar, MenuItem *parent, const QString &name, const QString &caption,
                   Kind kind)
    : QObject(parent ? static_cast<QObject *>(parent) : bar), bar_(bar), parent_(parent),
      kind_(kind), caption_(caption) {
    setObjectName(name);
}

MenuItem *MenuItem::addSubmenu(const QString &name, const QString &caption) {
    auto *item = new MenuItem(bar_, this, name, caption, Kind::Submenu);
    // The new QMenu's widget parent is the enclosing menu, or the bar for a top-level submenu.
    item->menu_ = new QMenu(caption, menu_ ? static_cast<QWidget *>(menu_) : bar_->widget());
    item->menu_->setObjectName(name);
    item->action_ = item->menu_->menuAction();
    item->action_->setObjectName(name);
    if (menu_)
        menu_->addMenu(item->menu_);
    else
        bar_->widget()->addMenu(item->menu_);
    items_.append(item);
    return item;
}

MenuItem *MenuItem::addItem(const QString &name, const QString &caption, Kind kind,
                            std::function<void()> handler, const QList<QKeySequence> &shortcuts) {
    // Submenus are made only through addSubmenu, which gives them their QMenu.
    Q_ASSERT(kind != Kind::Submenu);
    auto *item = new MenuItem(bar_, this, name, caption, kind);
    item->handler_ = std::move(handler);
    item->shortcuts_ = shortcuts;
    item->action_ = new QAction(item);
    item->action_->setObjectName(name);
    if (kind == Kind::Check || kind == Kind::Radio)
        item->action_->setCheckable(true);
    if (kind == Kind::Radio) {
        // The group only gives radio items their look; the marks are ours.
        if (!radioGroup_) {
            radioGroup_ = new QActionGroup(this);
            // ExclusiveOptional lets Qt leave every radio unchecked. onTriggered restores the held
            // marks in any case.
            radioGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        radioGroup_->addAction(item->action_);
    }
    item->updateText();
    connect(item->action_, &QAction::triggered, item, &MenuItem::onTriggered);
    if (menu_)
        menu_->addAction(item->action_);
    else
        bar_->widget()->addAction(item->action_);

    if (!shortcuts.isEmpty()) {
        // A window shortcut of its own, so that it works while the item is hidden.
        item->shortcut_ = new QShortcut(bar_->window());
        item->shortcut_->setKeys(shortcuts);
        item->shortcut_->setContext(Qt::WindowShortcut);
        item->shortcut_->setAutoRepeat(false);
        connect(item->shortcut_, &QShortcut::activated, item, &MenuItem::click);
    }
    items_.append(item);
    return item;
}

void MenuItem::addSeparator() {
    if (menu_)
        menu_->addSeparator();
}

void MenuItem::updateText() {
    if (kind_ == Kind::Submenu) {
        if (menu_)
            menu_->setTitle(caption_);
        return;
    }
    // Items in a submenu show their shortcut; items on the bar itself do not.
    QString text = caption_;
    // Items on the bar itself have a parent without a menu_, so their text gets no shortcut.
    if (!shortcuts_.isEmpty() && parent_ && parent_->menu_)
        text += QLatin1Char('\t') + shortcutText(shortcuts_.first());
    action_->setText(text);
}

void MenuItem::setCaption(const QString &caption) {
    // An unchanged caption leaves the action's text alone.
    if (caption == caption_)
        return;
    caption_ = caption;
    updateText();
}

void MenuItem::setVisible(bool visible) {
    visible_ = visible;
    if (action_)
        action_->setVisible(visible);
}

void MenuItem::setChecked(bool checked) {
    // Checking a radio unchecks every other checked radio under the same parent. Signals are
    // blocked while its action is set, so no toggled signal goes out. Unchecking a radio leaves
    // its siblings as they are.
    if (kind_ == Kind::Radio && checked && parent_) {
        for (MenuItem *sibling : parent_->items_) {
            if (sibling != this && sibling->kind_ == Kind::Radio && sibling->checked_) {
                sibling->checked_ = false;
                const QSignalBlocker block(sibling->action_);
                sibling->action_->setChecked(false);
            }
        }
    }
    checked_ = checked;
    if (action_) {
        const QSignalBlocker block(action_);
        action_->setChecked(checked);
    }
}

void MenuItem::onTriggered() {
    // Qt has already toggled the action (and its group); put back the marks we hold.
    if (parent_) {
        for (MenuItem *sibling : parent_->items_) {
            if (sibling->action_ && sibling->action_->isCheckable()) {
                const QSignalBlocker block(sibling->action_);
                sibling->action_->setChecked(sibling->checked_);
            }
        }
    }
    click();
}

void MenuItem::click() {
    // An item without a handler does nothing when clicked or when its shortcut fires.
    if (handler_)
        runGuarded(handler_);
}

} // namespace toolkit
