/*
 * Splits the client area: the apparatus panel bottom left, the control panel on the right, and,
 * above the apparatus panel, the stretch, tension and nerve screens stacked upward 1 pixel apart.
 */
#include "main_window/layout.h"

namespace ukestrane {

MainLayout computeLayout(int clientWidth, int clientHeight, int screenWidth) {
    // C++ integer division truncates toward zero, as the layout's arithmetic wants.
    const int CW = clientWidth;
    const int CH = clientHeight;
    const int SW = screenWidth;
    MainLayout l;

    const int panel1Height = CH / 2;
    const int panel1Width = (2 * CW) / 3;
    l.Panel1 = QRect(0, CH - panel1Height, panel1Width, panel1Height);
    l.Panel2 = QRect(panel1Width + 1, 0, SW / 3, CH);

    // For SW 1200 and CH 600, the screens are 798 wide, E starts at y 199, T at y 98, and N starts
    // at y 1 and is 96 high.
    const int screenWidthE = (2 * SW) / 3 - 2;
    const int heightE = CH / 6;
    l.ImageOscilloE = QRect(1, l.Panel1.top() - heightE - 1, screenWidthE, heightE);
    const int heightT = CH / 6;
    l.ImageOscilloT = QRect(1, l.ImageOscilloE.top() - heightT - 1, screenWidthE, heightT);
    l.ImageOscilloN = QRect(1, 1, screenWidthE, l.ImageOscilloT.top() - 2);
    return l;
}

} // namespace ukestrane
