// Measures on a recording: the kept trace shown dimmed under the next sweeps, and the
// measuring cursors of a paused recording with their read-out. Both are composed over the
// screens at each copy to the window; the screens' pictures never hold them.
#include "main_window/readout_box.h"
#include "main_window/ukestrane.h"
#include "toolkit/error_box.h"

#include <QShortcut>
#include <QTime>
#include <array>
#include <utility>

void TFormKestrane::buildMeasures() {
    Mesures = new ReadoutBox(ClientArea);
    ClientArea->setComposer(
        [this](QImage &area) { Overlay.compose(area, screenPlaces(), shownScheme_); });
    connect(ClientArea, &toolkit::ClientArea::pressed, this,
            [this](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                toolkit::runGuarded([&] { ClientAreaMouseDown(at, button, modifiers); });
            });

    // The movies hold the keyboard focus: the cursors' keys are window shortcuts, enabled
    // only while cursors are shown, so that the movies keep these keys otherwise.
    const std::array<std::pair<QKeySequence, std::function<void()>>, 4> keys{{
        {QKeySequence(Qt::Key_Left), [this] { moveActiveCursor(-1); }},
        {QKeySequence(Qt::Key_Right), [this] { moveActiveCursor(1); }},
        {QKeySequence(Qt::Key_Tab), [this] { switchActiveCursor(); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Backtab), [this] { switchActiveCursor(); }},
    }};
    for (const auto &[key, operation] : keys) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(false);
        // A copy, not the binding itself: clang 14 (the fuzz build's) cannot capture one.
        connect(shortcut, &QShortcut::activated, this,
                [run = operation] { toolkit::runGuarded(run); });
        cursorKeys_ << shortcut;
    }
}

display::ScreenPlaces TFormKestrane::screenPlaces() const {
    return {ImageOscilloE, ImageOscilloT, ImageOscilloN};
}

bool TFormKestrane::measuresCommand(const QString &command) {
    using Operation = void (TFormKestrane::*)();
    static const std::array<std::pair<const char16_t *, Operation>, 4> table{{
        {u"garder_trace", &TFormKestrane::Garderlatrace1Click},
        {u"effacer_trace", &TFormKestrane::Effacerlatrace1Click},
        {u"enregistrer_image", &TFormKestrane::Enregistrerlimagedescrans1Click},
        {u"exporter_csv", &TFormKestrane::ExporterlenregistrementCSV1Click},
    }};
    for (const auto &[literal, operation] : table) {
        if (command == QStringView(literal)) {
            (this->*operation)();
            return true;
        }
    }
    return false;
}

// The kept trace.

void TFormKestrane::Garderlatrace1Click() {
    std::vector<recording::Sample> sweep = KeptRecording.currentSweep();
    if (sweep.empty())
        return; // nothing plotted on the screens to keep
    const QString legend = display::keptTraceLegend(
        sweep.back(), QTime::currentTime().toString(QStringLiteral("HH:mm")));
    keptTrace_ = display::KeptTrace{std::move(sweep), legend};
    keptTraceStep_ = 0;
    rasteriseKeptTrace();
    Tampon1Click();
}

void TFormKestrane::Effacerlatrace1Click() {
    keptTrace_.reset();
    Overlay.clearKeptTrace();
    Tampon1Click();
}

void TFormKestrane::rasteriseKeptTrace() {
    if (!keptTrace_ || keptTraceStep_ == Sweep.PasTemporel)
        return;
    keptTraceStep_ = Sweep.PasTemporel;
    QFont legendFont = font();
    legendFont.setPointSize(9);
    Overlay.setFont(legendFont);
    Overlay.setKeptTrace(display::tracePixels(*keptTrace_, Sweep.PasTemporel, ImageOscilloE.size(),
                                              ImageOscilloT.size(), ImageOscilloN.size()),
                         keptTrace_->legend);
}

// The cursors.

std::optional<int32_t> TFormKestrane::cursorColumn(display::Cursor cursor) const {
    return cursor == display::Cursor::A ? cursorA_ : cursorB_;
}

recording::Readout TFormKestrane::readout() const {
    const std::vector<recording::Sample> sweep = KeptRecording.currentSweep();
    return recording::readCursors(sweep, cursorA_, cursorB_);
}

void TFormKestrane::ClientAreaMouseDown(QPoint position, Qt::MouseButton button,
                                        Qt::KeyboardModifiers modifiers) {
    // A paused recording: none runs, and the screens hold a sweep.
    if (Sweep.Enregistrement || KeptRecording.currentSweep().empty())
        return;
    const QRect *screen = nullptr;
    for (const QRect *place : {&ImageOscilloN, &ImageOscilloT, &ImageOscilloE})
        if (place->contains(position))
            screen = place;
    if (!screen || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const bool b = button == Qt::RightButton || (modifiers & Qt::ShiftModifier);
    const int32_t column = display::nearestTickColumn(position.x() - screen->left(),
                                                      Sweep.PasTemporel, screen->width());
    (b ? cursorB_ : cursorA_) = column;
    activeCursor_ = b ? display::Cursor::B : display::Cursor::A;
    cursorsChanged();
}

void TFormKestrane::moveActiveCursor(int ticks) {
    std::optional<int32_t> &column = activeCursor_ == display::Cursor::A ? cursorA_ : cursorB_;
    if (!column)
        return;
    column = display::stepTickColumn(*column, ticks, Sweep.PasTemporel, ImageOscilloE.width());
    cursorsChanged();
}

void TFormKestrane::switchActiveCursor() {
    const display::Cursor other =
        activeCursor_ == display::Cursor::A ? display::Cursor::B : display::Cursor::A;
    // Switching to a cursor not yet placed puts it on the active one's column.
    std::optional<int32_t> &target = other == display::Cursor::A ? cursorA_ : cursorB_;
    if (!target)
        target = cursorColumn(activeCursor_);
    activeCursor_ = other;
    cursorsChanged();
}

void TFormKestrane::removeCursors() {
    if (!cursorA_ && !cursorB_)
        return;
    cursorA_.reset();
    cursorB_.reset();
    activeCursor_ = display::Cursor::A;
    Overlay.clearCursors();
    Mesures->hide();
    for (QShortcut *key : cursorKeys_)
        key->setEnabled(false);
}

void TFormKestrane::cursorsChanged() {
    Overlay.setCursors(cursorA_, cursorB_, activeCursor_);
    Mesures->showReadout(recording::readoutTable(readout(), decimalSeparator_.toStdString()),
                         shownScheme_);
    Mesures->placeIn(Panel1->geometry());
    Mesures->show();
    Mesures->raise();
    for (QShortcut *key : cursorKeys_)
        key->setEnabled(true);
    Tampon1Click();
}
