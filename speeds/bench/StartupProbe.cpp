// Linked into a program to time its start: at the end of the program's first
// complete frame (its first dialog painted with all its controls, see
// toolkit/testing/FirstFrame.h) the process writes the frame's line and ends at once,
// so that its run time is the time from start to the first complete frame.
// A frame that does not complete within first_frame::kLimitMs (a control
// that never paints) ends the process with status 1 and a line naming the
// controls that never painted.
// The line goes to the descriptor that FIRST_FRAME_FD names, else to the
// standard error (a program may take its standard output for a window).

#include "toolkit/testing/FirstFrame.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

void WriteAndEnd(const std::string& line, int status)
{
    const char* fd = std::getenv("FIRST_FRAME_FD");
    [[maybe_unused]] const ssize_t written = write(fd != nullptr ? std::atoi(fd) : STDERR_FILENO, line.data(),
                                                   line.size());
    std::_Exit(status);
}

void EndAtFirstFrame(const first_frame::Frame& frame) { WriteAndEnd(first_frame::FrameLine(frame), 0); }

void EndUnfinished(const first_frame::Unfinished& unfinished)
{
    WriteAndEnd(first_frame::UnfinishedLine(unfinished), 1);
}

void InstallProbe() { first_frame::Watch(EndAtFirstFrame, EndUnfinished); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
