#include "utilities/StandardStreams/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace utilities {

namespace {

// Bit d set: descriptor d was closed at the first call.
unsigned closedAtStart = 0;
bool checked = false;

}  // namespace

void OpenClosedStandardStreams()
{
    if (checked) {
        return;
    }
    checked = true;
    // In order 0, 1, 2: the lower ones are open by then, so open() returns
    // the lowest free number, the one that is closed.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        closedAtStart |= 1u << descriptor;
        const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            ::close(opened);  // cannot happen while the lower ones are open; never keep a stray one
        }
    }
}

bool ClosedAtStart(int descriptor)
{
    return descriptor >= STDIN_FILENO && descriptor <= STDERR_FILENO && (closedAtStart & (1u << descriptor)) != 0;
}

}  // namespace utilities
