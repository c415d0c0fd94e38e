// Fuzz target: the command handlers of the four windows' movies, with any command and
// argument texts, sent through the movie controls' command event as a movie sends them.
// The input is a run of steps: commands to the control panel, the apparatus, the
// presentation and the schema movies, commands that the next modal window's movie sends
// while it is shown, and ticks with any stretch text. After every step the experiment's
// state must still be one the program can be in.
#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "movie_host/movie_error.h"
#include "tests/support/fake_movie.h"
#include "tests/support/modal_closer.h"
#include "tests/support/panel_commands.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace {

void require(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "commands_fuzz: %s\n", what);
        std::abort();
    }
}

// Every command some movie of the program sends: the control panel's, then the others'.
const std::array<const char *, 6> otherCommands{"pattetiree", "pattelachee", "fermer_xp",
                                                "showschema", "showphoto",   ""};
constexpr size_t knownCommandCount = test_support::panelCommands.size() + otherCommands.size();

const char *knownCommand(size_t index) {
    return index < test_support::panelCommands.size()
               ? test_support::panelCommands[index]
               : otherCommands[index - test_support::panelCommands.size()];
}

struct Program {
    std::vector<FakeMovie *> movies; // apparatus, control panel, presentation, schema
    MovieFactory factory;
    TFormKestrane *window = nullptr;
    TFormRalouve *ralouve = nullptr;
    TFormPresentationXP *presentation = nullptr;
    TFormSchema *schema = nullptr;
    ModalCloser closer;
    // What the next modal window's movie sends while it is shown.
    std::vector<std::pair<QString, QString>> modalScript;

    FakeMovie *apparatus() const { return movies[0]; }
    FakeMovie *panel() const { return movies[1]; }
    FakeMovie *presentationMovie() const { return movies[2]; }
    FakeMovie *schemaMovie() const { return movies[3]; }
};

Program *program = nullptr;

QString commandText(FuzzedDataProvider &data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QString::fromUtf8(data.ConsumeRandomLengthString(64));
    case 1: { // raw UTF-16, unpaired surrogates and all
        const std::string bytes = data.ConsumeRandomLengthString(64);
        return QString(reinterpret_cast<const QChar *>(bytes.data()),
                       static_cast<qsizetype>(bytes.size() / 2));
    }
    default: {
        QString known = QString::fromLatin1(
            knownCommand(data.ConsumeIntegralInRange<size_t>(0, knownCommandCount - 1)));
        switch (data.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return known.toUpper();
        case 1:
            return known + QLatin1Char(' ');
        case 2:
            return known.left(known.size() - 1);
        default:
            return known;
        }
    }
    }
}

void checkState(const Program &p) {
    TFormKestrane &w = *p.window;
    const auto checked = [](std::initializer_list<toolkit::MenuItem *> items) {
        int count = 0;
        for (auto *item : items)
            count += item->isChecked() ? 1 : 0;
        return count;
    };
    require(checked({w.fibreIa, w.fibreII, w.fibrem}) == 1, "not one fibre checked");
    require(checked({w.Retirerlechat1, w.Utiliserunchatdcrbr1, w.Utiliserunchatdmdull1}) == 1,
            "not one animal checked");
    require(checked({w.Etroite1, w.Normale1, w.Large1, w.tlarge1}) == 1,
            "not one time scale checked");
    const int32_t preparation = w.Retirerlechat1->isChecked()         ? 0
                                : w.Utiliserunchatdcrbr1->isChecked() ? 1
                                                                      : 2;
    require(w.Model.Preparation == preparation, "animal and its check mark disagree");
    const int32_t step = w.Etroite1->isChecked()   ? 4
                         : w.Normale1->isChecked() ? 8
                         : w.Large1->isChecked()   ? 12
                                                   : 16;
    require(w.Sweep.PasTemporel == step, "time step and its check mark disagree");
    require(w.Model.Preparation != 0 || !w.Sweep.Enregistrement, "recording with no animal");
    require(QApplication::activeModalWidget() == nullptr, "a modal window stayed open");
    for (const QWidget *aux :
         std::initializer_list<const QWidget *>{p.ralouve, p.presentation, p.schema})
        require(!aux->isVisible(), "an auxiliary window stayed open");
}

// The main window as start-up creates it, its two movies first in `movies`.
void startMainWindow(Program &p) {
    delete p.window;
    std::vector<FakeMovie *> aux(p.movies.size() > 2 ? p.movies.begin() + 2 : p.movies.end(),
                                 p.movies.end());
    p.movies.clear();
    p.window = new TFormKestrane(FormKestrane, p.factory);
    require(QTest::qWaitForWindowActive(p.window), "main window not active");
    p.window->Timer1->stop(); // the ticks are the input's
    p.movies.insert(p.movies.end(), aux.begin(), aux.end());
}

void runStep(Program &p, FuzzedDataProvider &data) {
    switch (data.ConsumeIntegralInRange(0, 6)) {
    case 0: {
        const QString command = commandText(data);
        p.panel()->send(command, commandText(data));
        break;
    }
    case 1: {
        const QString command = commandText(data);
        p.apparatus()->send(command, commandText(data));
        break;
    }
    case 2: {
        const QString command = commandText(data);
        p.presentationMovie()->send(command, commandText(data));
        break;
    }
    case 3: {
        const QString command = commandText(data);
        p.schemaMovie()->send(command, commandText(data));
        break;
    }
    case 4: {
        const QString command = commandText(data);
        p.modalScript.emplace_back(command, commandText(data));
        break;
    }
    default: {
        p.apparatus()->variables[QStringLiteral("etirement")] =
            QString::fromUtf8(data.ConsumeRandomLengthString(24));
        p.window->Timer1Timer();
        break;
    }
    }
    // "quitter" closes the main window, which ends the program's run: a new run starts.
    if (!p.window->isVisible())
        startMainWindow(p);
    for (FakeMovie *movie : p.movies) {
        movie->calls.clear();
        movie->reads.clear();
        movie->writes.clear();
    }
    checkState(p);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Never destroyed: Qt's application object does not survive the exit handlers' order.
    new QApplication(*argc, *argv);
    QApplication::setQuitOnLastWindowClosed(false);
    program = new Program;
    Program &p = *program;
    p.factory = [&p](QWidget *panel) {
        auto *movie = new FakeMovie(panel);
        p.movies.push_back(movie);
        return movie;
    };
    startMainWindow(p);
    p.ralouve = new TFormRalouve(FormRalouve);
    p.presentation = new TFormPresentationXP(FormPresentationXP, p.factory);
    p.schema = new TFormSchema(FormSchema, p.factory);
    require(p.movies.size() == 4, "four movie controls expected");
    for (QWidget *aux : std::initializer_list<QWidget *>{p.ralouve, p.presentation, p.schema})
        p.closer.watch(aux);
    p.closer.whileShown = [&p](QWidget *shown) {
        FakeMovie *movie = shown == p.presentation ? p.presentationMovie()
                           : shown == p.schema     ? p.schemaMovie()
                                                   : nullptr;
        const auto script = std::move(p.modalScript);
        p.modalScript.clear();
        for (const auto &[command, args] : script) {
            if (movie && shown->isVisible())
                movie->send(command, args);
            // The main window's movies are not listened to while a modal window is open.
            p.panel()->send(command, args);
        }
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    while (data.remaining_bytes() > 0)
        runStep(*program, data);
    QApplication::processEvents();
    return 0;
}
