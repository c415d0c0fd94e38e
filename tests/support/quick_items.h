#pragma once
// Walking a movie's items in tests.

#include <QList>
#include <QQuickItem>

// Every item below the root, those made by a Repeater included (the item tree holds them,
// not the object tree).
inline QList<QQuickItem *> allItems(QQuickItem *root) {
    QList<QQuickItem *> items{root};
    for (qsizetype i = 0; i < items.size(); ++i)
        items << items[i]->childItems();
    return items;
}

// Whether the item belongs to a document that a Loader brought in, such as the apparatus
// drawing that the full-screen pages show: another movie's items.
inline bool insideLoader(const QQuickItem *item) {
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickLoader"))
            return true;
    }
    return false;
}
