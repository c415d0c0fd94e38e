// Expérience de Kestrane: a teaching simulation of the stretch reflex.
#include "app/startup.h"

#include <QApplication>

int main(int argc, char **argv) {
    if (!app::displayAvailable())
        return 1;
    QApplication application(argc, argv);
    app::prepareApplication(application);
    return app::run(application);
}
