// Travaux pratiques: the loudspeaker on the nerve amplifier and the exercises' window,
// reached from the control panel ("haut_parleur", "travaux_pratiques") and by their keys
// (Ctrl+Maj+H, Ctrl+Maj+T), which no other command of the program uses.
#include "exercises/kept_recording.h"
#include "export/screens_image.h"
#include "main_window/ukestrane.h"
#include "sound/speaker.h"
#include "toolkit/error_box.h"
#include "tp_window/utravauxpratiques.h"

#include <QDateTime>
#include <QScreen>
#include <QShortcut>
#include <cmath>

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

namespace {

// What the measuring cursors read for an exercise's measure: a tension or a frequency at
// cursor A (at B when A reads nothing), or, for the drop of tension during adaptation, the
// difference between the two cursors.
std::optional<double> cursorValueFor(const recording::Readout &r, exercises::Measure m) {
    if (m == exercises::Measure::AdaptationDrop)
        return r.between ? std::optional<double>(std::abs(r.dTension)) : std::nullopt;
    std::optional<recording::Sample> at;
    if (r.a && r.a->sample)
        at = r.a->sample;
    else if (r.b && r.b->sample)
        at = r.b->sample;
    if (!at)
        return std::nullopt;
    if (exercises::measureUnit(m) == "N")
        return at->Tension;
    return double(at->frequency());
}

} // namespace

void TFormKestrane::TravauxPratiquesClick() {
    if (!FormTravauxPratiques) {
        TravauxPratiquesSources sources;
        sources.recording = [this] { return exercises::fromKeptRecording(KeptRecording); };
        sources.cursorValue = [this](const exercises::Exercise &e) {
            return cursorValueFor(readout(), e.mesure);
        };
        sources.screens = [this] {
            // The screens as the window shows them, cursors included, with their caption.
            QFont captionFont = font();
            captionFont.setPointSize(9);
            const QRect screens = ImageOscilloN.united(ImageOscilloT).united(ImageOscilloE);
            return exporting::screensImage(ClientArea->kept(), screens,
                                           imageCaption(QDateTime::currentDateTime()), captionFont);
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
