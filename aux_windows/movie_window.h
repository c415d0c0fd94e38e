#pragma once
// What the two full-screen movie windows share: no frame, a menu bar with "&Quitter" on
// Esc, a panel with a 1-pixel raised bevel filling the client area below the menu bar, and
// the movie control filling that panel.

#include "movie_host/movie_control.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

#include <QFrame>
#include <functional>

using MovieFactory = std::function<movie_host::MovieControl *(QWidget *panel)>;

class MovieWindow : public toolkit::Form {
    Q_OBJECT
public:
    explicit MovieWindow(const QColor &panelColour, const MovieFactory &movies);

    toolkit::MenuBar *MainMenu1 = nullptr;
    toolkit::MenuItem *Quitter1 = nullptr;
    QFrame *Panel1 = nullptr;

    void Quitter1Click() { close(); }

protected:
    // The full-screen sizing that the creation runs once: the whole primary screen, from
    // (0, 0); the panel follows the client area.
    void FormCreate();

    movie_host::MovieControl *control_ = nullptr;
};
