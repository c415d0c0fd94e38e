// The walls the kernel raises around a movie process, tried from a child process of the
// test (confinement cannot be undone): what the child may still do is reported by its exit
// status, one bit per check.
#include "film/confinement.h"
#include "movie_host/landlock_abi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each check is one bit, so one integer carries all twelve results. That is more than the eight
// bits of an exit status, so the answer goes to standard output.
enum Check : int {
    ReadsItsFolder = 1 << 0,
    ReadsOutside = 1 << 1,
    WritesOutside = 1 << 2,
    WritesInItsFolder = 1 << 3,
    CreatesInItsFolder = 1 << 4,
    OpensInetSocket = 1 << 5,
    OpensUnixSocket = 1 << 6,
    ReadsSystemLibrary = 1 << 7,
    RunsAProgram = 1 << 8,
    NoNewPrivileges = 1 << 9,
    AddressSpaceLimited = 1 << 10,
    FilesLimited = 1 << 11,
};

bool opens(const QString &path, int flags) {
    // O_CLOEXEC keeps a descriptor from reaching the program the child execs. The mode 0600
    // matters only when O_CREAT makes a file.
    const int fd = open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

// Confines a child and returns what it could still do.
int triedInConfinement(const QString &folder, const QString &outside) {
    // Confinement happens in a forked child because it cannot be undone and would otherwise bind
    // the whole test process.
    const pid_t child = fork();
    if (child == 0) {
        film::confine(folder);
        int done = 0;
        done |= opens(folder + "/film.qml", O_RDONLY) ? ReadsItsFolder : 0;
        done |= opens(outside, O_RDONLY) ? ReadsOutside : 0;
        done |= opens(outside, O_WRONLY) ? WritesOutside : 0;
        done |= opens(folder + "/film.qml", O_WRONLY) ? WritesInItsFolder : 0;
        done |= opens(folder + "/nouveau.txt", O_WRONLY | O_CREAT) ? CreatesInItsFolder : 0;
        const int inet = socket(AF_INET, SOCK_STREAM, 0);
        done |= inet >= 0 ? OpensInetSocket : 0;
        const int unix = socket(AF_UNIX, SOCK_STREAM, 0);
        done |= unix >= 0 ? OpensUnixSocket : 0;
        // Either file being readable sets the bit, so a system lacking one of them still counts.
        done |= opens(QStringLiteral("/usr/lib/os-release"), O_RDONLY) ||
                        opens(QStringLiteral("/etc/ld.so.cache"), O_RDONLY)
                    ? ReadsSystemLibrary
                    : 0;
        // The grandchild inherits the confinement. If execl fails it exits with 127, so the bit is
        // set only when /bin/true ran and returned 0.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execl("/bin/true", "true", nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(grandchild, &status, 0);
        done |= WIFEXITED(status) && WEXITSTATUS(status) == 0 ? RunsAProgram : 0;
        done |= prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) == 1 ? NoNewPrivileges : 0;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        // The address space counts as limited at 1 GiB or less, and open files at 64 or less.
        done |= limit.rlim_cur <= (rlim_t(1) << 30) ? AddressSpaceLimited : 0;
        getrlimit(RLIMIT_NOFILE, &limit);
        done |= limit.rlim_cur <= 64 ? FilesLimited : 0;
        // More bits than an exit status holds: the answer goes to standard output.
        const QByteArray text = QByteArray::number(done);
        if (write(STDOUT_FILENO, text.constData(), size_t(text.size())) < 0)
            _exit(2);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Returns the child's exit status: 0 after writing its bits, 2 if the write failed, and -1
    // when it did not exit normally, for example when killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Confinement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("film")));
        // The folder holds film.qml, and victime.txt sits beside it, outside. Both contain contenu
        // so the Landlock test can check that nothing was written.
        for (const char *name : {"film/film.qml", "victime.txt"}) {
            QFile file(dir_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("contenu\n");
        }
    }

    // Runs the checks in a confined child; returns the bits of what it could do.
    int checks() {
        int pipeFds[2];
        EXPECT_EQ(pipe(pipeFds), 0);
        const int saved = dup(STDOUT_FILENO);
        // Standard output points at the pipe only during the fork, so the child writes its bits
        // there and the parent's output is restored right after.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[1]);
        const int status = triedInConfinement(dir_.filePath(QStringLiteral("film")),
                                              dir_.filePath(QStringLiteral("victime.txt")));
        dup2(saved, STDOUT_FILENO);
        close(saved);
        char buffer[32] = {};
        // By now every write end is closed: the child has exited and the parent's copies are
        // closed or replaced. read therefore returns the digits, or 0, without blocking.
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
        close(pipeFds[0]);
        EXPECT_EQ(status, 0);
        return got > 0 ? QByteArray(buffer, got).toInt() : -1;
    }

    QTemporaryDir dir_;
};

TEST_F(Confinement, TheLimitsHoldOnEveryKernel) {
    const int done = checks();
    ASSERT_GE(done, 0);
    EXPECT_TRUE(done & NoNewPrivileges);
    // The address-space bit must match whether film::limitsAddressSpace says the limit is applied.
    EXPECT_EQ(bool(done & AddressSpaceLimited), film::limitsAddressSpace);
    EXPECT_TRUE(done & FilesLimited);
    EXPECT_FALSE(done & OpensInetSocket);
    EXPECT_TRUE(done & OpensUnixSocket);
    EXPECT_TRUE(done & ReadsItsFolder);
    EXPECT_TRUE(done & ReadsSystemLibrary);
}

TEST_F(Confinement, WithLandlockTheMovieReadsItsFolderOnlyAndWritesNothing) {
    // landlockAbi returning 0 means no Landlock, and the filesystem checks are skipped.
    if (movie_host::landlockAbi() == 0)
        GTEST_SKIP() << "this kernel has no Landlock";
    const int done = checks();
    ASSERT_GE(done, 0);
    EXPECT_FALSE(done & ReadsOutside);
    EXPECT_FALSE(done & WritesOutside);
    EXPECT_FALSE(done & WritesInItsFolder);
    EXPECT_FALSE(done & CreatesInItsFolder);
    EXPECT_FALSE(done & RunsAProgram);
    EXPECT_TRUE(done & ReadsItsFolder);
    // The victim was not touched either.
    QFile victim(dir_.filePath(QStringLiteral("victime.txt")));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("contenu\n"));
}

} // namespace
