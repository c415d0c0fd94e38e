/*
 * Builds the main window and runs its activation sequence. The constructor first publishes the
 * window through the reference it is given. It then frames the apparatus and control-panel movies
 * made by the factory, builds the menu, measures and exercises, and starts the 100 ms timer. Each
 * movie command and timer tick runs through toolkit::runGuarded. Activation lays out the panels
 * and screens from the client area and screen width, resets the recording, loads both movies from
 * the current directory and tells the control panel its whole state.
 */
#include "main_window/ukestrane.h"

#include "main_window/layout.h"
#include "movie_host/routing_movie_control.h"
#include "toolkit/error_box.h"
#include "toolkit/system.h"

#include <QApplication>
#include <QFrame>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

// Set by whoever passes it as the constructor's reference; the destructor resets it to null only
// when it still points at the window being destroyed.
TFormKestrane *FormKestrane = nullptr;

MovieFactory qmlMovieFactory() {
    // The default factory: each panel gets the control made by movie_host::createMovieControl,
    // with the panel passed in.
    return [](QWidget *panel) { return movie_host::createMovieControl(panel); };
}

namespace {

// A panel that frames a movie control: a 1-pixel raised bevel, the control filling the
// interior.
QFrame *makeMoviePanel(QWidget *parent, const QString &name, const MovieFactory &movies,
                       movie_host::MovieControl *&control) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The control comes back through the out-parameter so the caller can name it and connect its
    // commands.
    control = movies(panel);
    layout->addWidget(control);
    return panel;
}

} // namespace

TFormKestrane::TFormKestrane(TFormKestrane *&reference, MovieFactory movies) {
    // Done first so that code reached from the rest of the constructor can already find the window
    // through the reference.
    reference = this;
    setObjectName(QStringLiteral("FormKestrane"));
    setWindowTitle(QStringLiteral("Dispositif de Kestrane"));
    setFrameless();
    QFont windowFont = font();
    windowFont.setPointSize(8);
    setFont(windowFont);

    ClientArea = new toolkit::ClientArea(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);

    Panel1 = makeMoviePanel(ClientArea, QStringLiteral("Panel1"), movies, FlashXP);
    FlashXP->setObjectName(QStringLiteral("FlashXP"));
    // While a modal window is open the main window takes nothing from its movies.
    connect(FlashXP, &movie_host::MovieControl::FSCommand, this,
            [this](const QString &command, const QString &args) {
                // A command arriving while a modal widget is active is dropped, not delayed.
                if (!QApplication::activeModalWidget())
                    toolkit::runGuarded([&] { FlashXPFSCommand(command, args); });
            });
    Panel2 = makeMoviePanel(ClientArea, QStringLiteral("Panel2"), movies, FlashMenu);
    FlashMenu->setObjectName(QStringLiteral("FlashMenu"));
    connect(FlashMenu, &movie_host::MovieControl::FSCommand, this,
            [this](const QString &command, const QString &args) {
                if (!QApplication::activeModalWidget())
                    toolkit::runGuarded([&] { FlashMenuFSCommand(command, args); });
            });

    buildMenu();
    buildMeasures();
    buildTravauxPratiques();

    decimalSeparator_ = QLocale::system().decimalPoint();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this,
            [this] { toolkit::runGuarded([this] { Timer1Timer(); }); });
    Timer1->start();

    showFillingDesktop();
}

TFormKestrane::~TFormKestrane() {
    if (FormKestrane == this)
        FormKestrane = nullptr;
}

void TFormKestrane::FormActivate() {
    ++activationCount_;
    RepertoireCourant = toolkit::currentDirectory();
    Sweep.PasTemporel = 8;

    const ukestrane::MainLayout layout = ukestrane::computeLayout(
        ClientArea->width(), ClientArea->height(), toolkit::screenSize().width());
    Panel1->setGeometry(layout.Panel1);
    Panel2->setGeometry(layout.Panel2);
    ImageOscilloE = layout.ImageOscilloE;
    ImageOscilloT = layout.ImageOscilloT;
    ImageOscilloN = layout.ImageOscilloN;

    Sweep.Enregistrement = false;
    recordingPaused_ = false;
    // Runs after Enregistrement and recordingPaused_ are cleared, so the reset starts from a
    // stopped, unpaused recording.
    Reset1Click();

    FlashMenu->setMovie(RepertoireCourant + QStringLiteral("/menu_panel2.swf"));
    FlashMenu->Play();
    FlashMenu->takeFocus();
    FlashXP->setMovie(RepertoireCourant + QStringLiteral("/kestrane_decerebre.swf"));
    FlashXP->Play();
    // FlashXP takes focus after FlashMenu, so the apparatus movie is the one left with the
    // keyboard focus.
    FlashXP->takeFocus();

    // Each activation puts the decerebrate cat (Preparation 1) on the apparatus.
    Model.Preparation = 1;

    // The control panel is loaded: tell it the whole state once.
    updatePanel(true);
    showSpeakerState();
}

void TFormKestrane::FormClose() {
    resize(50, 50);
}

void TFormKestrane::Quitter1Click() {
    close();
}

void TFormKestrane::afficherN0011Click() {
    N001->setVisible(true);
}

// Ia is tested first, then the motor fibre; with neither mark checked the answer is II.
model::Electrode TFormKestrane::electrode() const {
    if (fibreIa->isChecked())
        return model::Electrode::Ia;
    if (fibrem->isChecked())
        return model::Electrode::Motor;
    return model::Electrode::II;
}
