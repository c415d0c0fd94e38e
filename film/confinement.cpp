/*
 * Confines the current process in layers, all from confine. The resource limits and the
 * no-new-privileges flag come first, then an empty network namespace, then a Landlock ruleset that
 * allows reading only beneath readablePlaces, and last a seccomp filter on system calls. Each
 * layer records in the returned Confinement whether it took effect, and a refusal adds a French
 * line to problems without stopping the layers after it. The seccomp filter goes last because it
 * refuses unshare, which leaveNetwork needs.
 */
#include "film/confinement.h"

#include "movie_host/address_sanitizer.h"
#include "movie_host/landlock_abi.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#ifdef KESTRANE_ASAN
// The movie process's memory bound in the sanitizer build (see limitsAddressSpace), with a
// quarantine of freed blocks small enough to leave room for the movie within it.
extern "C" const char *__asan_default_options() {
    return "hard_rss_limit_mb=1024:quarantine_size_mb=64";
}
#endif

namespace film {

#ifdef KESTRANE_ASAN
const bool limitsAddressSpace = false;
#else
const bool limitsAddressSpace = true;
#endif

namespace {

// Landlock, written out here because the system's header may be older than the kernel.
// (Rights 0 to 12, execute to make symbolic link, are ABI 1's, handled all together.)
constexpr quint64 fsReadFile = 1ull << 2, fsReadDir = 1ull << 3, fsRefer = 1ull << 13,
                  fsTruncate = 1ull << 14, fsIoctlDev = 1ull << 15;
// The network rights are handled only from ABI 4, and the scopes only from ABI 6, as restrictFiles
// sets them.
constexpr quint64 netBindTcp = 1ull << 0, netConnectTcp = 1ull << 1;
constexpr quint64 scopeAbstractUnixSocket = 1ull << 0, scopeSignal = 1ull << 1;

// Laid out like the kernel's ruleset attribute. restrictFiles passes only the prefix that the
// running ABI knows, so the later fields may fall outside the size given.
struct RulesetAttr {
    quint64 handledAccessFs;
    quint64 handledAccessNet; // ABI 4
    quint64 scoped;           // ABI 6
};

// Packed like the kernel's path-beneath attribute, with no padding between the 64-bit rights and
// the descriptor: 12 bytes, not 16.
struct __attribute__((packed)) PathBeneathAttr {
    quint64 allowedAccess;
    qint32 parentFd;
};

// Every file right the ABI knows is handled, so whatever no rule allows is denied. Handling a
// right the kernel lacks would get the ruleset refused, hence the steps by ABI. For example, ABI 3
// or 4 gives bits 0 to 14, which is 0x7FFF, and ABI 5 adds bit 15.
quint64 handledFs(int abi) {
    quint64 rights = (1ull << 13) - 1; // ABI 1: execute … make symbolic link
    if (abi >= 2)
        rights |= fsRefer;
    if (abi >= 3)
        rights |= fsTruncate;
    if (abi >= 5)
        rights |= fsIoctlDev;
    return rights;
}

QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The place is opened with O_PATH, which names it for the rule without needing the right to read
// it. A place missing on this system is skipped without a problem line.
bool allowBeneath(int ruleset, const QString &place, QStringList &problems) {
    const int fd = open(QFile::encodeName(place).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false; // absent on this system: nothing to allow
    struct stat status {};
    fstat(fd, &status);
    PathBeneathAttr rule{fsReadFile, fd};
    // Directories also get the right to list. A single file such as /etc/localtime gets reading
    // alone, since the kernel refuses directory rights on a rule for a file.
    if (S_ISDIR(status.st_mode))
        rule.allowedAccess |= fsReadDir;
    // A refusal adds a problem line, and the other places still get their rules. The descriptor is
    // closed either way.
    const long done = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
    if (done != 0)
        problems << QStringLiteral("Landlock : %1 : %2").arg(place, errnoText());
    close(fd);
    return done == 0;
}

bool restrictFiles(Confinement &result, const QString &movieFolder) {
    const int abi = result.landlockAbi;
    RulesetAttr attributes{handledFs(abi), 0, 0};
    // The size tells the kernel how much of the structure to read: 8 bytes (file rights only) for
    // ABI 1 to 3, 16 bytes for ABI 4 and 5 with the network field, and 24 bytes from ABI 6 with
    // the scopes.
    std::size_t size = offsetof(RulesetAttr, handledAccessNet);
    if (abi >= 4) {
        attributes.handledAccessNet = netBindTcp | netConnectTcp;
        size = offsetof(RulesetAttr, scoped);
    }
    if (abi >= 6) {
        attributes.scoped = scopeAbstractUnixSocket | scopeSignal;
        size = sizeof attributes;
    }
    const int ruleset = int(syscall(SYS_landlock_create_ruleset, &attributes, size, 0));
    // With no ruleset nothing is restricted, and filesConfined, landlockNetwork and landlockScopes
    // stay false.
    if (ruleset < 0) {
        result.problems << QStringLiteral("Landlock refusé : %1").arg(errnoText());
        return false;
    }
    for (const QString &place : readablePlaces(movieFolder))
        allowBeneath(ruleset, place, result.problems);
    // An unprivileged process can restrict itself only once no new privileges is set, which
    // confine does first. From here the thread reads only beneath the rules and cannot write
    // anywhere.
    const bool restricted = syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    if (!restricted)
        result.problems << QStringLiteral("Landlock refusé : %1").arg(errnoText());
    // Closing the ruleset's descriptor leaves the restriction already applied in force.
    close(ruleset);
    result.filesConfined = restricted;
    result.landlockNetwork = restricted && abi >= 4;
    result.landlockScopes = restricted && abi >= 6;
    return restricted;
}

bool writeTo(const char *path, const QByteArray &text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A single write is made, so a partial write counts as a failure.
    const bool done = write(fd, text.constData(), size_t(text.size())) == text.size();
    close(fd);
    return done;
}

// An empty network namespace: with the right to create one, or in a user namespace of its
// own where the system lets users create them.
bool leaveNetwork() {
    // The plain unshare needs the right to administer the system. The second attempt also creates
    // a user namespace, in which the process holds that right.
    if (unshare(CLONE_NEWNET) == 0)
        return true;
    // The ids are read before the unshare, since inside the new user namespace they are unmapped
    // until the maps are written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return false;
    // setgroups must be denied before an unprivileged process may write gid_map. Each map sends
    // the caller's own id to itself, one id long, for example "1000 1000 1". The results of these
    // writes are not checked, and the namespace is reported as made.
    writeTo("/proc/self/setgroups", "deny");
    writeTo("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1");
    writeTo("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1");
    return true;
}

#if defined(__x86_64__)
constexpr quint32 auditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 auditArch = AUDIT_ARCH_AARCH64;
#else
// Other architectures get no filter: filterSystemCalls refuses before building one.
constexpr quint32 auditArch = 0;
#endif

// seccomp: sockets of the Unix family only; no io_uring (it would open sockets past this
// filter), no tracing of other processes, no new namespaces or mounts, no kernel keys.
bool filterSystemCalls() {
    if (auditArch == 0)
        return false;
    // Refused calls fail with EPERM instead of ending the process. A socket of another family
    // fails with EAFNOSUPPORT, as if that family were absent.
    constexpr quint32 refuse = SECCOMP_RET_ERRNO | EPERM;
    constexpr quint32 noFamily = SECCOMP_RET_ERRNO | EAFNOSUPPORT;
    const long refused[] = {SYS_io_uring_setup,
                            SYS_io_uring_enter,
                            SYS_io_uring_register,
                            SYS_ptrace,
                            SYS_process_vm_readv,
                            SYS_process_vm_writev,
                            SYS_bpf,
                            SYS_perf_event_open,
                            SYS_userfaultfd,
                            SYS_keyctl,
                            SYS_add_key,
                            SYS_request_key,
                            SYS_unshare,
                            SYS_setns,
                            SYS_mount,
                            SYS_umount2,
                            SYS_pivot_root,
                            SYS_chroot};
    // A call made for another architecture, whose numbers would mean other calls, kills the
    // process. Otherwise the call number is loaded, and every later test compares against it. On
    // x86-64, any number with the x32 bit set is refused before the list is checked, since the
    // list holds the 64-bit numbers only.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, auditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#if defined(__x86_64__)
        // The x32 calls of the same numbers.
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, refuse),
#endif
    };
    for (const long call : refused) {
        // Each refused call adds a pair. When the number is equal, the filter falls through to the
        // EPERM return; when it is not, the return is skipped.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, refuse));
    }
    // Any call other than socket is allowed by the next return. socket jumps over it, and its
    // first argument, the family, is compared with AF_UNIX.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(SYS_socket), 1, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, noFamily));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Installing a filter without administrator rights needs no new privileges, set at the start
    // of confine. The filter binds this thread and every thread it starts afterwards.
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// The soft and hard limits are both set to the value, lowered to the current hard limit when that
// is smaller, because an unprivileged process cannot raise it. Once set, the process cannot raise
// the limit back.
void limit(int resource, rlim_t value) {
    rlimit current{};
    getrlimit(resource, &current);
    if (current.rlim_max != RLIM_INFINITY && current.rlim_max < value)
        value = current.rlim_max;
    const rlimit wanted{value, value};
    setrlimit(resource, &wanted);
}

} // namespace

QStringList readablePlaces(const QString &movieFolder) {
    QStringList places = {movieFolder,
                          QStringLiteral("/usr"), // the system's libraries, Qt, fonts
                          QStringLiteral("/etc/fonts"),
                          QStringLiteral("/etc/ld.so.cache"),
                          QStringLiteral("/etc/localtime"),
                          QStringLiteral("/var/cache/fontconfig"),
                          QStringLiteral("/proc/self"), // the process's own map, for stacks
                          QStringLiteral("/sys/devices/system/cpu"),
                          QStringLiteral("/dev/null"),
                          QStringLiteral("/dev/urandom")};
    // Qt where it does not live under /usr.
    for (const auto location : {QLibraryInfo::LibrariesPath, QLibraryInfo::PluginsPath,
                                QLibraryInfo::QmlImportsPath, QLibraryInfo::DataPath})
        places << QDir(QLibraryInfo::path(location)).canonicalPath();
    // canonicalPath gives an empty string for a missing Qt path, so those are dropped here. A
    // place listed twice is kept once.
    places.removeAll(QString());
    places.removeDuplicates();
    return places;
}

Confinement confine(const QString &movieFolder) {
    Confinement result;
    // This comes first because an unprivileged process needs it both for the Landlock restriction
    // and for the seccomp filter.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    if (limitsAddressSpace)
        limit(RLIMIT_AS, rlim_t(1) << 30);
    // New descriptors must be numbered below 64, and no core file is written.
    limit(RLIMIT_NOFILE, 64);
    limit(RLIMIT_CORE, 0);
    result.networkNamespace = leaveNetwork();
    result.landlockAbi = movie_host::landlockAbi();
    // Without Landlock the three Landlock flags stay false and no problem line is added.
    if (result.landlockAbi > 0)
        restrictFiles(result, movieFolder);
    // Installed last so that unshare and the Landlock calls above can still run. After this, any
    // further unshare fails with EPERM.
    result.socketFilter = filterSystemCalls();
    if (!result.socketFilter)
        result.problems << QStringLiteral("Filtre seccomp refusé : %1").arg(errnoText());
    return result;
}

} // namespace film
