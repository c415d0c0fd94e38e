#include "tests/soak/soak_driver.h"

#include "aux_windows/upresxp.h"
#include "aux_windows/uralouve.h"
#include "aux_windows/uschema.h"
#include "main_window/ukestrane.h"
#include "movie_host/address_sanitizer.h"
#include "tests/support/fake_movie.h"
#include "tests/support/modal_closer.h"
#include "tests/support/panel_commands.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <chrono>
#include <malloc.h>
#include <random>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#ifdef KESTRANE_ASAN
// The sanitizer runtimes' count of bytes in live blocks (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Freed blocks wait in AddressSanitizer's quarantine before reuse, up to 256 MB by default:
// over a long run that fills up and would read as growth. A small quarantine is full within
// the first minute, so the resident memory compares like with like.
// AddressSanitizer also keeps, for good, the call stack of every allocation and release,
// once per distinct stack; unwinding through Qt's libraries, built without frame pointers,
// turns up ever new stacks, which over a day add about 1 MiB per 10,000 ticks while the
// program's live heap stays flat. The run keeps no such stacks: every fault is still
// reported, with the stack of the faulty access; to see where a reported block was
// allocated and freed, run again with ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=4:malloc_context_size=0";
}
#endif

int64_t residentBytes() {
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return int64_t(resident) * sysconf(_SC_PAGESIZE);
}

int64_t liveHeapBytes() {
#ifdef KESTRANE_ASAN
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return int64_t(info.uordblks + info.hblkhd);
#endif
}

namespace {

using test_support::panelCommands;
const std::array<const char *, 5> auxCommands{"showschema", "showphoto", "quitter", "Fermer_xp",
                                              "inconnue"};

} // namespace

struct Soak::Program {
    std::mt19937 random;
    std::vector<FakeMovie *> movies; // apparatus, control panel, presentation, schema
    MovieFactory factory;
    std::unique_ptr<TFormKestrane> window;
    std::unique_ptr<TFormRalouve> ralouve;
    std::unique_ptr<TFormPresentationXP> presentation;
    std::unique_ptr<TFormSchema> schema;
    ModalCloser closer;
    SoakReport report;
    int64_t ticksLeft = 0;
    int64_t halfWay = 0;
    std::chrono::steady_clock::time_point wallMinute; // one minute after the run began
    // The apparatus's stretch: a ramp up to a target, held, then let go.
    int stretch = 0;
    int target = 8;
    int held = 0;

    FakeMovie *apparatus() const { return movies[0]; }
    FakeMovie *panel() const { return movies[1]; }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    QString nextStretch() {
        if (below(500) == 0) { // now and then a text no movie of ours sends
            static const std::array<const char *, 8> odd{"",    "7.5", "-7.5", " 12",
                                                         "$1A", "abc", "-3",   "99999999999"};
            return QString::fromLatin1(odd[below(int(odd.size()))]);
        }
        if (stretch < target)
            stretch += 1 + below(2);
        else if (held > 0)
            --held;
        else if (stretch > 0)
            stretch -= 1 + below(2);
        else {
            target = 2 + below(40);
            held = below(30);
        }
        return QString::number(stretch);
    }

    void tick() {
        apparatus()->variables[QStringLiteral("etirement")] = nextStretch();
        window->Timer1Timer();
        if (window->Sweep.Enregistrement)
            ++report.recordedTicks;
        for (FakeMovie *movie : movies) { // the fakes keep logs the run does not need
            movie->calls.clear();
            movie->reads.clear();
            movie->writes.clear();
        }
        ++report.ticks;
        --ticksLeft;
        if (report.ticks == halfWay) {
            QApplication::processEvents();
            report.rssAtHalf = residentBytes();
            report.heapAtHalf = liveHeapBytes();
        }
        if (report.ticks == 600) {
            QApplication::processEvents();
            report.rssAfterFirstMinute = residentBytes();
            report.heapAfterFirstMinute = liveHeapBytes();
        }
        if (report.ticksAtWallMinute == 0 && std::chrono::steady_clock::now() >= wallMinute) {
            QApplication::processEvents();
            report.ticksAtWallMinute = report.ticks;
            report.rssAfterWallMinute = residentBytes();
            report.heapAfterWallMinute = liveHeapBytes();
        }
    }

    static constexpr int operationCount = 34;

    void operation(int choice) {
        ++report.commands;
        TFormKestrane &w = *window;
        if (choice < 17) {
            panel()->send(QString::fromLatin1(panelCommands[choice]), QStringLiteral("x"));
            return;
        }
        switch (choice) {
        case 17:
            apparatus()->send(QStringLiteral("pattetiree"));
            break;
        case 18:
            apparatus()->send(QStringLiteral("pattelachee"));
            break;
        case 19:
            apparatus()->send(QStringLiteral("startrecord"));
            break; // not its command
        case 20:
            w.blanc1Click();
            break;
        case 21:
            w.noir1Click();
            break;
        case 22:
            w.EffacerEcran1Click();
            break;
        case 23:
            w.Reset1Click();
            break;
        case 24:
            w.Tampon1Click();
            break;
        case 25:
            w.Reprendrelenregistrement1Click();
            break;
        case 26:
            w.Demarrer1Click();
            break;
        case 27:
            w.stop1Click();
            break;
        case 28:
            w.Montrer1Click();
            break;
        case 29:
            w.afficherN0011Click();
            break;
        case 30:
            w.Etroite1Click();
            break;
        case 31:
            w.tlarge1Click();
            break;
        case 32:
            w.fibremClick();
            break;
        default:
            panel()->send(QStringLiteral("Startrecord"));
            break; // differs in case only
        }
    }

    // Keeps a recording running most of the time, as a student's session does.
    void keepRecording() {
        if (window->Sweep.Enregistrement || below(20) != 0)
            return;
        if (window->Model.Preparation == 0)
            panel()->send(below(2) ? QStringLiteral("utiliser_chat_decerebre")
                                   : QStringLiteral("utiliser_chat_demedulle"));
        panel()->send(QStringLiteral("startrecord"));
    }

    // The main window as start-up creates it, its two movies first in `movies`.
    void startMainWindow() {
        window.reset();
        std::vector<FakeMovie *> aux(movies.size() > 2 ? movies.begin() + 2 : movies.end(),
                                     movies.end());
        movies.clear();
        window.reset(new TFormKestrane(FormKestrane, factory));
        if (!QTest::qWaitForWindowActive(window.get()))
            throw std::runtime_error("main window not active");
        window->Timer1->stop(); // the run calls the ticks itself
        movies.insert(movies.end(), aux.begin(), aux.end());
    }

    // "quitter" closes the main window, which ends the program's run: a new run starts.
    void restartIfClosed() {
        if (window->isVisible())
            return;
        startMainWindow();
        ++report.programRuns;
    }
};

Soak::Soak(uint32_t seed) : program_(new Program) {
    Program &p = *program_;
    p.random.seed(seed);
    QApplication::setQuitOnLastWindowClosed(false);
    p.factory = [&p](QWidget *panel) {
        auto *movie = new FakeMovie(panel);
        p.movies.push_back(movie);
        return movie;
    };
    p.startMainWindow();
    p.ralouve.reset(new TFormRalouve(FormRalouve));
    p.presentation.reset(new TFormPresentationXP(FormPresentationXP, p.factory));
    p.schema.reset(new TFormSchema(FormSchema, p.factory));
    for (QWidget *aux :
         std::initializer_list<QWidget *>{p.ralouve.get(), p.presentation.get(), p.schema.get()})
        p.closer.watch(aux);
    // While a modal window is open the ticks go on behind it, and its movie sends commands.
    p.closer.whileShown = [&p](QWidget *shown) {
        ++p.report.modalShowings;
        FakeMovie *movie = shown == p.presentation.get() ? p.movies[2]
                           : shown == p.schema.get()     ? p.movies[3]
                                                         : nullptr;
        for (int i = p.below(5); i > 0 && p.ticksLeft > 0; --i) {
            p.tick();
            if (movie && p.below(3) == 0)
                movie->send(QString::fromLatin1(auxCommands[p.below(int(auxCommands.size()))]));
            p.panel()->send(QStringLiteral("startrecord")); // not listened to meanwhile
        }
    };
}

Soak::~Soak() = default;

SoakReport Soak::run(int64_t ticks, const std::function<void(int64_t)> &progress) {
    Program &p = *program_;
    p.ticksLeft = ticks;
    p.halfWay = ticks / 2;
    p.wallMinute = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int tour = 0;
    p.panel()->send(QStringLiteral("startrecord"));
    while (p.ticksLeft > 0) {
        p.tick();
        // The first minute tries every operation once, as a student finding the way
        // around does, so that what runs for the first time later is no surprise to the
        // memory figures; then they come at random.
        int choice = -1;
        if (p.report.ticks < 600) {
            if (p.report.ticks % 17 == 0 && tour < Program::operationCount)
                choice = tour++;
        } else if (p.below(25) == 0) {
            choice = p.below(Program::operationCount);
        }
        if (choice >= 0) {
            p.operation(choice);
            p.restartIfClosed();
        }
        p.keepRecording();
        QApplication::processEvents();
        if (progress && p.report.ticks % 10000 == 0)
            progress(p.report.ticks);
    }
    QApplication::processEvents();
    p.report.rssAtEnd = residentBytes();
    p.report.heapAtEnd = liveHeapBytes();
    return p.report;
}
