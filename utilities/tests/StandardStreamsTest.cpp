// The standard descriptors a program finds closed at its start are opened on
// /dev/null (read-only for the input, write-only for the others) and said to
// have been closed; the open ones are left as they are. Each combination runs
// in a child process of its own, whose descriptors 0 to 2 it may close.

#include "utilities/StandardStreams/StandardStreams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// In the child: descriptors 0 to 2 on a file of their own, those of the bits
// of `closed` closed, then the streams opened. Returns a bit for each check
// that failed (0: all held), as its exit status.
int CheckInChild(unsigned closed)
{
    char name[] = "/tmp/isa-standard-streams-XXXXXX";
    const int file = ::mkstemp(name);
    if (file < 0) return 0x80;
    ::unlink(name);
    struct stat own {};
    struct stat null {};
    if (::fstat(file, &own) != 0 || ::stat("/dev/null", &null) != 0) return 0x80;
    for (int d = 0; d <= 2; ++d) {
        if (::dup2(file, d) != d) return 0x80;
    }
    ::close(file);
    // The lowest free descriptor above 2, as it is before anything is closed.
    const int free = ::open("/dev/null", O_RDONLY);
    ::close(free);
    for (int d = 0; d <= 2; ++d) {
        if ((closed & (1u << d)) != 0) ::close(d);
    }

    utilities::OpenClosedStandardStreams();
    utilities::OpenClosedStandardStreams();  // a second call changes nothing

    int failed = 0;
    for (int d = 0; d <= 2; ++d) {
        const bool wasClosed = (closed & (1u << d)) != 0;
        struct stat now {};
        const int flags = ::fcntl(d, F_GETFL);
        if (flags < 0 || ::fstat(d, &now) != 0) {
            failed |= 1 << d;
            continue;
        }
        const int wanted = !wasClosed ? O_RDWR : d == 0 ? O_RDONLY : O_WRONLY;
        if (!SameFile(now, wasClosed ? null : own) || (flags & O_ACCMODE) != wanted) failed |= 1 << d;
        if (utilities::ClosedAtStart(d) != wasClosed) failed |= 8 << d;
    }
    // Nothing else was left open.
    if (::open("/dev/null", O_RDONLY) != free) failed |= 0x40;
    return failed;
}

TEST(StandardStreams, ClosedOnesAreOpenedOnDevNullAndTheOthersLeftAsTheyAre)
{
    for (unsigned closed = 0; closed < 8; ++closed) {
        SCOPED_TRACE("closed descriptors (bits) " + std::to_string(closed));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) ::_exit(CheckInChild(closed));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Bits 0-2: a descriptor not on the file it should be on, or in the
        // wrong mode; 3-5: ClosedAtStart wrong; 6: a stray descriptor.
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(StandardStreams, OnlyTheStandardDescriptorsAreReported)
{
    EXPECT_FALSE(utilities::ClosedAtStart(-1));
    EXPECT_FALSE(utilities::ClosedAtStart(3));
}

}  // namespace
