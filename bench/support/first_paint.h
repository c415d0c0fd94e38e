#pragma once
// The start-up benchmarks' mark: the first paint of a named widget, seen by an event filter
// on the application as it happens.

#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

namespace bench {

// Calls `seen` at the first paint of the widget named `name`.
class FirstPaint : public QObject {
public:
    FirstPaint(QString name, std::function<void()> seen)
        : name_(std::move(name)), seen_(std::move(seen)) {}
    bool eventFilter(QObject *object, QEvent *event) override {
        if (seen_ && event->type() == QEvent::Paint && object->objectName() == name_)
            std::exchange(seen_, nullptr)();
        return false;
    }

private:
    QString name_;
    std::function<void()> seen_;
};

} // namespace bench
