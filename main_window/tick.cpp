// The 100 ms tick: the model step, then, while a recording runs, the sweep step.
#include "main_window/ukestrane.h"
#include "sound/speaker.h"

void TFormKestrane::Timer1Timer() {
    if (Model.Preparation == 0)
        return;

    // A control error while reading ends the tick before anything changes; while writing,
    // the new state stays and nothing is plotted.
    const QString stretchText = FlashXP->GetVariable(QStringLiteral("etirement"));
    const model::TickResult tick =
        model::step(Model, stretchText.toStdString(), Sweep.DernierY, electrode());
    ++modelTicks_;
    FlashXP->SetVariable(
        QStringLiteral("tension"),
        QString::fromStdString(model::tensionText(Model.Tension, decimalSeparator_.toStdString())));

    if (Sweep.Enregistrement) {
        const int32_t DernierYBefore = Sweep.DernierY;
        const display::PlottedTick plotted = display::sweepStep(
            Screens, Sweep, Model.Etirement, Model.Tension, tick.NombreImpulsions,
            [this] { EffacerEcran1Click(); },
            [this](int32_t count) { N001->setCaption(QString::number(count)); });
        keepTick(plotted, tick.NombreImpulsions);
        Tampon1Click();
        HautParleur->tick(sound::drawnSpikes(DernierYBefore, Sweep, tick.NombreImpulsions));
    }

    // The control panel shows the discharge live, in impulses per second, recording or not;
    // written last, so that the panel never holds up the experiment.
    FlashMenu->SetVariable(QStringLiteral("frequence"), QString::number(tick.NombreImpulsions));
}

void TFormKestrane::FlashXPFSCommand(const QString &command, const QString & /*args*/) {
    model::applyApparatusCommand(Model, command.toStdString());
}

void TFormKestrane::keepTick(const display::PlottedTick &plotted, int32_t NombreImpulsions) {
    recording::TickInput input;
    input.clock = modelTicks_;
    input.column = plotted.column;
    input.drawn = plotted.drawn;
    input.Etirement = Model.Etirement;
    input.Tension = Model.Tension;
    input.NombreImpulsions = NombreImpulsions;
    input.spikeColumns = plotted.spikeColumns;
    input.Preparation = Model.Preparation;
    input.fibre = electrode();
    input.PasTemporel = Sweep.PasTemporel;
    input.legHeld = Model.PatteEtiree;
    KeptRecording.add(input);
}
