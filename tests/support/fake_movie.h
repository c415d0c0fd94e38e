#pragma once
// A movie control that plays nothing: it records what the windows ask of it, holds the
// variables a movie would, sends commands on demand, and can be told to fail.

#include "movie_host/movie_control.h"
#include "movie_host/movie_error.h"

#include <QMap>
#include <QStringList>
#include <functional>

class FakeMovie : public movie_host::MovieControl {
public:
    explicit FakeMovie(QWidget *parent = nullptr) : movie_host::MovieControl(parent) {}

    void setMovie(const QString &path) override {
        movie_ = path;
        record(QStringLiteral("Movie=") + path);
    }
    QString Movie() const override { return movie_; }
    void Play() override {
        playing = true;
        record(QStringLiteral("Play"));
    }
    void Stop() override {
        playing = false;
        record(QStringLiteral("Stop"));
    }
    QString GetVariable(const QString &name) override {
        if (failRead)
            throw movie_host::MovieError("lecture impossible");
        reads << name;
        return variables.value(name);
    }
    void SetVariable(const QString &name, const QString &value) override {
        if (failWrite)
            throw movie_host::MovieError("écriture impossible");
        variables[name] = value;
        writes << name + QLatin1Char('=') + value;
    }
    void takeFocus() override {
        setFocus();
        record(QStringLiteral("Focus"));
    }

    void send(const QString &command, const QString &args = QString()) {
        emit FSCommand(command, args);
    }

    QStringList calls; // "Movie=…", "Play", "Stop", "Focus", in order
    std::function<void(const QString &call)> onCall; // told of each call as it comes
    QStringList reads;                               // variable names read
    QStringList writes;                              // "name=value" written
    QMap<QString, QString> variables;
    bool playing = false;
    bool failRead = false;
    bool failWrite = false;

private:
    void record(const QString &call) {
        calls << call;
        if (onCall)
            onCall(call);
    }

    QString movie_;
};
