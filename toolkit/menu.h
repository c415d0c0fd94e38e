#pragma once
// Menus as the windows describe them: items with "&" captions, shortcuts, shown or hidden
// items, check marks and radio groups per submenu.
//
// Two rules differ from plain Qt actions and are the reason for this layer:
// - the shortcut of an item works while the item or its submenu is hidden (it is a window
//   shortcut of its own, not the action's);
// - selecting an item never moves a check mark by itself: the item's handler does.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QMenuBar;
class QShortcut;

namespace toolkit {

class MenuBar;

class MenuItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Command, Submenu, Check, Radio };

    QString name() const { return objectName(); }
    Kind kind() const { return kind_; }
    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    QList<QKeySequence> shortcuts() const { return shortcuts_; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // Putting the mark on a radio item removes it from the other radio items of its submenu.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    MenuItem *parentItem() const { return parent_; }
    const QList<MenuItem *> &items() const { return items_; }

    // Adds an item to this submenu (or to the bar, for the bar's root item).
    MenuItem *addSubmenu(const QString &name, const QString &caption);
    MenuItem *addItem(const QString &name, const QString &caption, Kind kind,
                      std::function<void()> handler, const QList<QKeySequence> &shortcuts = {});

    // Adds a separator line after the items of this submenu so far.
    void addSeparator();

    // What a selection does: runs the handler, errors shown in the error box.
    void click();

    QAction *action() const { return action_; }
    QMenu *menu() const { return menu_; }

private:
    friend class MenuBar;
    MenuItem(MenuBar *bar, MenuItem *parent, const QString &name, const QString &caption,
             Kind kind);
    void updateText();
    void onTriggered();

    MenuBar *bar_;
    MenuItem *parent_;
    Kind kind_;
    QString caption_;
    QList<QKeySequence> shortcuts_;
    bool visible_ = true;
    bool checked_ = false;
    std::function<void()> handler_;
    QAction *action_ = nullptr;
    QMenu *menu_ = nullptr;
    QActionGroup *radioGroup_ = nullptr; // of this submenu's radio items (look only)
    QShortcut *shortcut_ = nullptr;
    QList<MenuItem *> items_;
};

// The menu bar of a window. Its root item holds the bar's submenus.
class MenuBar : public QObject {
    Q_OBJECT
public:
    explicit MenuBar(QMainWindow *window);

    MenuItem *root() const { return root_; }
    QMenuBar *widget() const { return bar_; }
    QMainWindow *window() const { return window_; }

    // The item of that name anywhere in the bar, or nullptr.
    MenuItem *find(const QString &name) const;

private:
    QMainWindow *window_;
    QMenuBar *bar_;
    MenuItem *root_;
};

// French text of a shortcut as the menus show it ("Entrée", "Échap", "Maj+Ctrl+S").
QString shortcutText(const QKeySequence &key);

} // namespace toolkit
