#pragma once
// Where the activation puts the two movie panels and the three screens, from the client
// area's size and the screen's width.

#include <QRect>

namespace ukestrane {

struct MainLayout {
    QRect Panel1;        // apparatus movie, bottom left
    QRect Panel2;        // control-panel movie, right, full height
    QRect ImageOscilloE; // stretch screen, just above Panel1
    QRect ImageOscilloT; // tension screen, above the stretch screen
    QRect ImageOscilloN; // nerve screen, at the top
};

MainLayout computeLayout(int clientWidth, int clientHeight, int screenWidth);

} // namespace ukestrane
