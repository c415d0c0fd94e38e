// Travaux pratiques: the loudspeaker on the nerve amplifier and the exercises' window,
// reached from the control panel ("haut_parleur", "travaux_pratiques") and by their keys
// (Ctrl+Maj+H, Ctrl+Maj+T), which no other command of the program uses.
#include "main_window/ukestrane.h"
#include "sound/speaker.h"
#include "toolkit/error_box.h"
#include "tp_window/utravauxpratiques.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

void TFormKestrane::buildTravauxPratiques() {
    HautParleur = new sound::Speaker(sound::Speaker::systemDevice(), this);
    HautParleur->setObjectName(QStringLiteral("HautParleur"));
    connect(HautParleur, &sound::Speaker::changed, this, [this] { showSpeakerState(); });
    const std::pair<QKeySequence, void (TFormKestrane::*)()> keys[] = {
        {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_H), &TFormKestrane::HautParleurClick},
        {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_T), &TFormKestrane::TravauxPratiquesClick},
    };
    for (const auto &[key, operation] : keys) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, op = operation] { toolkit::runGuarded([&] { (this->*op)(); }); });
    }
}

bool TFormKestrane::travauxPratiquesCommand(const QString &command) {
    if (command == QLatin1String("haut_parleur"))
        HautParleurClick();
    else if (command == QLatin1String("travaux_pratiques"))
        TravauxPratiquesClick();
    else
        return false;
    return true;
}

void TFormKestrane::HautParleurClick() {
    HautParleur->setOn(!HautParleur->isOn());
    showSpeakerState();
}

// The control panel shows whether the loudspeaker is on, and why it cannot be.
void TFormKestrane::showSpeakerState() {
    const QString state = !HautParleur->isAvailable() ? QStringLiteral("indisponible")
                          : HautParleur->isOn()       ? QStringLiteral("actif")
                                                      : QStringLiteral("coupe");
    FlashMenu->SetVariable(QStringLiteral("hautParleur"), state);
    FlashMenu->SetVariable(QStringLiteral("hautParleurRaison"), HautParleur->unavailableReason());
}

void TFormKestrane::recordForExercises(int32_t NombreImpulsions, bool startsRun) {
    // One hour of ticks at most; the oldest go first.
    constexpr size_t Capacity = 36'000;
    if (RecordingForExercises.size() >= Capacity)
        RecordingForExercises.erase(RecordingForExercises.begin(),
                                    RecordingForExercises.begin() + Capacity / 10);
    RecordingForExercises.push_back({Model.Preparation, electrode(), Model.Etirement, Model.Tension,
                                     NombreImpulsions, Model.PatteEtiree, startsRun});
}

void TFormKestrane::TravauxPratiquesClick() {
    if (!FormTravauxPratiques) {
        TravauxPratiquesSources sources;
        sources.recording = [this] { return RecordingForExercises; };
        sources.cursorValue = [](const exercises::Exercise &) { return std::optional<double>(); };
        sources.screens = [this] {
            // The three screens as they stand on the window: nerve, tension, stretch.
            const QImage &n = Screens.N.image(), &t = Screens.T.image(), &e = Screens.E.image();
            QImage all(std::max({n.width(), t.width(), e.width()}),
                       n.height() + t.height() + e.height() + 2, QImage::Format_RGB32);
            all.fill(Qt::lightGray);
            QPainter painter(&all);
            painter.drawImage(0, 0, n);
            painter.drawImage(0, n.height() + 1, t);
            painter.drawImage(0, n.height() + t.height() + 2, e);
            return all;
        };
        sources.chooseReportFile = &TFormTravauxPratiques::fileDialog;
        FormTravauxPratiques = new TFormTravauxPratiques(RepertoireCourant, sources, this);
        // Over the lower part of the control panel, clear of the screens and the apparatus.
        const QRect area = screen()->availableGeometry();
        const QSize size = FormTravauxPratiques->size().boundedTo(area.size());
        FormTravauxPratiques->move(area.right() - size.width(), area.bottom() - size.height());
    }
    FormTravauxPratiques->show();
    FormTravauxPratiques->raise();
    FormTravauxPratiques->activateWindow();
}
