#pragma once
// The walls the kernel puts around a movie process, raised before it reads the movie and
// before it starts any thread (Landlock confines only the thread that asks and the
// threads it starts afterwards).

#include <QString>
#include <QStringList>

namespace film {

// What the confinement could do on this kernel, for the report on standard error.
struct Confinement {
    int landlockAbi = 0;        // 0: the kernel has no Landlock
    bool filesConfined = false; // Landlock: read-only to the listed places, no write
    bool networkNamespace = false;
    bool landlockNetwork = false; // TCP bind and connect refused by Landlock (ABI 4 and up)
    bool landlockScopes = false;  // abstract Unix sockets and signals kept inside (ABI 6)
    bool socketFilter = false;    // seccomp: no socket other than AF_UNIX, no io_uring
    QStringList problems;         // French, one line each
};

// The places a movie process may read: the movie's folder, and the system's and Qt's files
// that the offscreen software renderer, the QML modules and the fonts need.
QStringList readablePlaces(const QString &movieFolder);

// Limits the process: no new privileges, about 1 GB of address space, a few open files,
// no core file, no network, and (with Landlock) read access to readablePlaces() alone.
Confinement confine(const QString &movieFolder);

// False in a build with AddressSanitizer: its shadow memory takes terabytes of address
// space from the start, so any address-space limit leaves the process unable to map a
// page. There the memory bound is the sanitizer's own limit on resident memory (1 GB),
// which ends the process with a report as the address-space limit would end it.
extern const bool limitsAddressSpace;

} // namespace film
