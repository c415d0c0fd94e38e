#pragma once
// What the program knows of a movie process's variables without asking it: the values of
// the variables the movie process watches for the program, and for each the text whose
// writing would change nothing. What it knows holds only while the movie process has
// handled every request that may change the movie; ProcessMovieControl sees to that.

#include <QHash>
#include <QString>
#include <optional>

namespace movie_host {

class VariableCache {
public:
    void clear();
    // The movie process watches name, whose value is now value.
    void watched(const QString &name, const QString &value);
    // A watched variable changed.
    void changed(const QString &name, const QString &value);
    // text was written into a watched variable, which now holds value; settled when
    // writing text again would change nothing.
    void written(const QString &name, const QString &text, bool settled, const QString &value);

    std::optional<QString> value(const QString &name) const;
    bool writeChangesNothing(const QString &name, const QString &text) const;

private:
    struct Variable {
        QString value;
        std::optional<QString> settledText;
    };
    QHash<QString, Variable> variables_;
};

} // namespace movie_host
