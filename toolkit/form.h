#pragma once
// A top-level window of the program. It raises its activation once per showing: when it
// first becomes the active window after being shown (the main window, never hidden, thus
// once per run). Returning to it from a modal window or from another program is not a new
// activation. Closing it hides it and says so through closed().
//
// A window shown by showFillingDesktop() is made the active window by its showing, and its
// activation runs there and then, inside the call: Qt would deliver the system's activation
// event only later, from the event loop, and that event then raises nothing more.

#include <QMainWindow>

namespace toolkit {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shown without a frame or title bar (the menu bar stays).
    void setFrameless();

    // Sizes the window to the screen's available area and shows it active: a maximised
    // window, also where no window manager maximises (a kiosk, Xvfb). Its activation runs
    // before this returns.
    void showFillingDesktop();

signals:
    void closed();

protected:
    virtual void onActivate() {}
    virtual void onClose() {}

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void raiseActivation();

    bool activatedSinceShown_ = false;
};

} // namespace toolkit
