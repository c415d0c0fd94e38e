// The commands of the main window's two movies, the animal and fibre choices, and the
// openers of the auxiliary windows.
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "toolkit/modal.h"

#include <array>
#include <utility>

// Tries the table first; a command it lacks goes to measuresCommand, and only when that returns
// false to travauxPratiquesCommand.
void TFormKestrane::FlashMenuFSCommand(const QString &command, const QString & /*args*/) {
    // Exact, case-sensitive matching, in this order; the arguments mean nothing.
    using Operation = void (TFormKestrane::*)();
    // Compared as UTF-16 views against these literals, so "fibreia" or "quitter " with a trailing
    // space match nothing here; the first match runs and ends the search.
    static const std::array<std::pair<const char16_t *, Operation>, 17> table{{
        {u"fibreIa", &TFormKestrane::fibreIaClick},
        {u"plus_fuseau", &TFormKestrane::Ensavoirplus1Click},
        {u"fibreII", &TFormKestrane::fibreIIClick},
        {u"fibreM", &TFormKestrane::fibremClick},
        {u"echelle1", &TFormKestrane::Etroite1Click},
        {u"echelle2", &TFormKestrane::Normale1Click},
        {u"echelle3", &TFormKestrane::Large1Click},
        {u"echelle4", &TFormKestrane::tlarge1Click},
        {u"stoprecord", &TFormKestrane::stop1Click},
        {u"startrecord", &TFormKestrane::Demarrer1Click},
        {u"pauserecord", &TFormKestrane::Reprendrelenregistrement1Click},
        {u"quitter", &TFormKestrane::Quitter1Click},
        {u"presenter_dispositif", &TFormKestrane::showApparatusPresentation},
        {u"aide", &TFormKestrane::showHelp},
        {u"retirer_chat", &TFormKestrane::Retirerlechat1Click},
        {u"utiliser_chat_decerebre", &TFormKestrane::Utiliserunchatdcrbr1Click},
        {u"utiliser_chat_demedulle", &TFormKestrane::Utiliserunchatdmdull1Click},
    }};
    for (const auto &[literal, operation] : table) {
        if (command == QStringView(literal)) {
            (this->*operation)();
            return;
        }
    }
    if (!measuresCommand(command))
        travauxPratiquesCommand(command);
}

void TFormKestrane::showApparatusPresentation() {
    showPresentation(QStringLiteral("kestrane_xp.swf"));
}

void TFormKestrane::showHelp() {
    showPresentation(QStringLiteral("aide.swf"));
}

// The movie name is set before the modal window shows so it plays that movie; Tampon1Click runs
// once the window has closed, as after the other modal windows below.
void TFormKestrane::showPresentation(const QString &movie) {
    FormPresentationXP->NomFilm = movie;
    toolkit::showModal(FormPresentationXP);
    Tampon1Click();
}

// Stops the recording before the movie changes, then loads RepertoireCourant plus the movie name,
// plays it and gives it focus, and only then sets Preparation and the check mark:
// Retirerlechat1Click sets 0, the decerebrate cat 1, the demedullated cat 2.
void TFormKestrane::chooseAnimal(toolkit::MenuItem *item, const QString &movie,
                                 int32_t preparation) {
    stop1Click();
    FlashXP->setMovie(RepertoireCourant + movie);
    FlashXP->Play();
    FlashXP->takeFocus();
    Model.Preparation = preparation;
    item->setChecked(true);
    updatePanel();
}

void TFormKestrane::Retirerlechat1Click() {
    chooseAnimal(Retirerlechat1, QStringLiteral("/kestrane_vide.swf"), 0);
}

void TFormKestrane::Utiliserunchatdcrbr1Click() {
    chooseAnimal(Utiliserunchatdcrbr1, QStringLiteral("/kestrane_decerebre.swf"), 1);
}

void TFormKestrane::Utiliserunchatdmdull1Click() {
    chooseAnimal(Utiliserunchatdmdull1, QStringLiteral("/kestrane_demedulle.swf"), 2);
}

// The item is checked before Reset1Click and updatePanel run, so both run with the new fibre
// already marked.
void TFormKestrane::chooseFibre(toolkit::MenuItem *item) {
    item->setChecked(true);
    Reset1Click();
    updatePanel();
}

void TFormKestrane::fibreIaClick() {
    chooseFibre(fibreIa);
}
void TFormKestrane::fibreIIClick() {
    chooseFibre(fibreII);
}
void TFormKestrane::fibremClick() {
    chooseFibre(fibrem);
}

void TFormKestrane::Montrer1Click() {
    toolkit::showModal(FormRalouve);
    Tampon1Click();
}

void TFormKestrane::Ensavoirplus1Click() {
    toolkit::showModal(FormSchema);
    Tampon1Click();
}
