// Entry point of the Qt-based test programs: one QApplication for the whole run, as in
// the program, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
