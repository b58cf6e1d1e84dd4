// Linked into a program to time its start: at the end of the program's first
// complete frame (its first dialog painted with all its controls, see
// toolkit/testing/FirstFrame.h) the process writes the frame's line and ends at once,
// so that its run time is the time from start to the first complete frame.
// The line goes to the descriptor that FIRST_FRAME_FD names, else to the
// standard error (a program may take its standard output for a window).

#include "toolkit/testing/FirstFrame.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

void EndAtFirstFrame(const first_frame::Frame& frame)
{
    const char* fd = std::getenv("FIRST_FRAME_FD");
    const std::string line = first_frame::FrameLine(frame);
    [[maybe_unused]] const ssize_t written = write(fd != nullptr ? std::atoi(fd) : STDERR_FILENO, line.data(),
                                                   line.size());
    std::_Exit(0);
}

void InstallProbe() { first_frame::Watch(EndAtFirstFrame); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
