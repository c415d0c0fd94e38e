/*
 * Builds the frame that the full-screen movie windows share: no frame, a menu with Quitter on Esc,
 * a raised panel in the given colour as the central widget, and inside it the movie control that
 * the factory creates. Subclasses call FormCreate at the end of their constructors to cover the
 * primary screen.
 */
#include "aux_windows/movie_window.h"

#include "toolkit/error_box.h"
#include "toolkit/system.h"

#include <QVBoxLayout>

MovieWindow::MovieWindow(const QColor &panelColour, const MovieFactory &movies) {
    setFrameless();
    // Closing a movie window leaves the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    MainMenu1 = new toolkit::MenuBar(this);
    Quitter1 = MainMenu1->root()->addItem(
        QStringLiteral("Quitter1"), QStringLiteral("&Quitter"), toolkit::MenuItem::Kind::Command,
        [this] { Quitter1Click(); }, {QKeySequence(Qt::Key_Escape)});
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    // With auto-fill on, the palette's Window colour paints the panel's background.
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, panelColour);
    Panel1->setPalette(palette);
    auto *layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    // The factory gets the panel as parent; the zero-margin layout makes the control fill the
    // panel.
    control_ = movies(Panel1);
    layout->addWidget(control_);
    setCentralWidget(Panel1);
}

void MovieWindow::FormCreate() {
    const QSize screen = toolkit::screenSize();
    setGeometry(0, 0, screen.width(), screen.height());
}
