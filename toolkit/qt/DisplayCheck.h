#pragma once
// Whether a dialog program has a display for its windows, found before the
// Application is built.

#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// The longest the check waits for a display's server to connect and answer, ms.
inline constexpr int kDisplayTimeLimitMs = 4000;

// The platform Qt would take (-platform, QT_QPA_PLATFORM, the session) and,
// for X11 and Wayland, a connection to the display. Without one, a line on
// the standard error says what is missing and how to run anyway, and the
// result is exit status 1; nullopt: the Application can be built.
std::optional<int> RefuseWithoutDisplay(int argc, char** argv, const std::string& name);

// What RefuseWithoutDisplay finds missing, within timeLimitMs: empty when the
// Application can be built, else the reasons, one per platform tried,
// separated by ", ".
std::string DisplayProblem(int argc, char** argv, int timeLimitMs);

// The line of a missing display on the standard error: "<name>: no display to
// show the window on: <problem> (set DISPLAY, ...)".
void ReportMissingDisplay(const std::string& name, const std::string& problem);

// The name RefuseWithoutDisplay was last given (the one the program's command
// line answers with), else fallback.
std::string ProgramNameForDisplay(const std::string& fallback);

// Closes the X connection a successful check keeps open; the Application
// calls it once it has its own connection.
void ReleaseCheckedDisplay();

// The names of the platforms Qt will try, in order, without their ":options",
// in lower case.
std::vector<std::string> RequestedPlatforms(int argc, char** argv);

}  // namespace toolkit
