#pragma once
// The movie's variables that the program has read or written, watched for it: each change
// is reported to the program, at the latest before the movie process next answers, so that
// the program knows their values without asking (see movie_host/film_protocol.h).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

namespace film {

class VariableWatch : public QObject {
    Q_OBJECT

public:
    // report(name, value) is called for every change, with the value as text.
    using Report = std::function<void(const QString &name, const QString &value)>;
    explicit VariableWatch(Report report);

    // The movie's root, whose properties are the variables.
    void setRoot(QObject *root);
    // Watches the variable from now on; false where it cannot be watched (no such property,
    // or one that does not signal its changes).
    bool watch(const QString &name);
    // Reports the changes seen since the last report.
    void flush();

private slots:
    void propertyChanged();

private:
    Report report_;
    QPointer<QObject> root_;
    QHash<QString, bool> watched_;      // by name: whether it can be watched
    QMultiHash<int, QString> bySignal_; // the variables whose change each signal tells
    QSet<QString> changed_;
    bool flushQueued_ = false;
};

} // namespace film
