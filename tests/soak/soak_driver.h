#pragma once
// A long run of the main window driven without waiting: tick after tick is called directly,
// the apparatus movie (a fake) answers "etirement" with a moving stretch, a recording runs,
// and a seeded random stream of commands (every control-panel and apparatus command, the
// time scales, colours, clearing, pause and resume, animal and fibre changes, the modal
// windows and their movies' commands) comes in between the ticks.

#include <cstdint>
#include <functional>
#include <memory>

struct SoakReport {
    int64_t ticks = 0;
    int64_t recordedTicks = 0;       // ticks with a recording running
    int64_t commands = 0;            // commands and menu operations sent
    int64_t modalShowings = 0;       // auxiliary windows shown and closed
    int64_t programRuns = 1;         // "quitter" ends a run; the main window starts again
    int64_t rssAfterFirstMinute = 0; // resident bytes after 600 ticks
    int64_t rssAtHalf = 0;           // resident bytes half-way through the run
    int64_t rssAtEnd = 0;            // resident bytes after the last tick
    // The same after one minute of wall time (0 if the run was shorter), and the tick then.
    int64_t rssAfterWallMinute = 0;
    int64_t ticksAtWallMinute = 0;
    // Bytes the program holds in live heap blocks, at the same moments.
    int64_t heapAfterFirstMinute = 0;
    int64_t heapAfterWallMinute = 0;
    int64_t heapAtHalf = 0;
    int64_t heapAtEnd = 0;
};

// Resident memory of this process, in bytes.
int64_t residentBytes();
// Bytes in live heap blocks of this process: what the program holds, without what the
// allocator keeps for reuse.
int64_t liveHeapBytes();

class Soak {
public:
    explicit Soak(uint32_t seed);
    ~Soak();

    // Runs `ticks` ticks; `progress` (if any) hears every 10,000th.
    SoakReport run(int64_t ticks, const std::function<void(int64_t)> &progress = {});

private:
    struct Program;
    std::unique_ptr<Program> program_;
};
