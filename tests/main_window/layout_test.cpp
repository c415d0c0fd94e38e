#include "main_window/layout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    int clientWidth, clientHeight, screenWidth;
    QRect panel1, panel2, stretch, tension, nerve;
};

TEST(Layout, RectanglesFollowTheClientAreaAndScreen) {
    const LayoutCase cases[] = {
        // The maximised window on a 1024-pixel screen.
        {1024,
         748,
         1024,
         {0, 374, 682, 374},
         {683, 0, 341, 748},
         {1, 249, 680, 124},
         {1, 124, 680, 124},
         {1, 1, 680, 122}},
        // An odd client height: the extra pixel goes into Panel1's top.
        {1024,
         749,
         1024,
         {0, 375, 682, 374},
         {683, 0, 341, 749},
         {1, 250, 680, 124},
         {1, 125, 680, 124},
         {1, 1, 680, 123}},
        // A client narrower than the screen: the panels follow the client, the screens the
        // screen.
        {900,
         600,
         1280,
         {0, 300, 600, 300},
         {601, 0, 426, 600},
         {1, 199, 851, 100},
         {1, 98, 851, 100},
         {1, 1, 851, 96}},
    };
    for (const LayoutCase &c : cases) {
        const ukestrane::MainLayout l =
            ukestrane::computeLayout(c.clientWidth, c.clientHeight, c.screenWidth);
        SCOPED_TRACE(testing::Message() << c.clientWidth << "x" << c.clientHeight);
        EXPECT_EQ(l.Panel1, c.panel1);
        EXPECT_EQ(l.Panel2, c.panel2);
        EXPECT_EQ(l.ImageOscilloE, c.stretch);
        EXPECT_EQ(l.ImageOscilloT, c.tension);
        EXPECT_EQ(l.ImageOscilloN, c.nerve);
    }
}

} // namespace
