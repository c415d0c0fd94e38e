// The day-long run, by hand: 864,000 ticks (24 hours of the program's 100 ms timer) driven
// without waiting, with a recording running and random commands. Built with the
// sanitize-gui preset it runs under AddressSanitizer and UndefinedBehaviorSanitizer, which
// end it with a report at the first fault. It prints the resident memory after the first
// minute of wall time (and the tick it came at), after the first minute of the program's
// time (600 ticks, before the caches have filled) and at the end, with the live heap at
// each, and fails if the end is more than 5 % above the first of them.
//
//   build/sanitize-gui/tests/soak/kestrane_day_run [ticks] [seed]
#include "tests/soak/soak_driver.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long ticks = argc > 1 ? std::atoll(argv[1]) : 864000;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 20261216u;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    Soak soak(seed);
    const SoakReport report = soak.run(ticks, [&](int64_t done) {
        std::fprintf(stderr,
                     "%lld ticks, %.0f s, %.1f MiB resident, %.1f MiB in live heap blocks\n",
                     static_cast<long long>(done), seconds(), residentBytes() / 1048576.0,
                     liveHeapBytes() / 1048576.0);
    });

    const auto mib = [](int64_t bytes) { return bytes / 1048576.0; };
    const auto change = [](int64_t end, int64_t first) {
        return first > 0 ? (double(end) / double(first) - 1.0) * 100.0 : 0.0;
    };
    std::printf("ticks: %lld (recording: %lld)\n", static_cast<long long>(report.ticks),
                static_cast<long long>(report.recordedTicks));
    std::printf("commands and menu operations: %lld; modal windows shown: %lld; runs of the "
                "program (\"quitter\" ends one): %lld\n",
                static_cast<long long>(report.commands),
                static_cast<long long>(report.modalShowings),
                static_cast<long long>(report.programRuns));
    std::printf("resident memory after one minute of wall time (tick %lld): %.1f MiB; at the "
                "end: %.1f MiB (%+.2f %%)\n",
                static_cast<long long>(report.ticksAtWallMinute), mib(report.rssAfterWallMinute),
                mib(report.rssAtEnd), change(report.rssAtEnd, report.rssAfterWallMinute));
    std::printf("resident memory after 600 ticks: %.1f MiB; at the end: %.1f MiB (%+.2f %%)\n",
                mib(report.rssAfterFirstMinute), mib(report.rssAtEnd),
                change(report.rssAtEnd, report.rssAfterFirstMinute));
    std::printf("live heap after one minute: %.1f MiB; after 600 ticks: %.1f MiB; at the end: "
                "%.1f MiB\n",
                mib(report.heapAfterWallMinute), mib(report.heapAfterFirstMinute),
                mib(report.heapAtEnd));
    std::printf("time: %.0f s\n", seconds());
    if (report.ticksAtWallMinute == 0) {
        std::printf("the run was shorter than a minute: no figure to compare the end with\n");
        return 1;
    }
    return report.rssAtEnd <= report.rssAfterWallMinute * 105 / 100 ? 0 : 1;
}
