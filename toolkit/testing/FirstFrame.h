// The end of a program's first complete frame, for the start-up benchmarks:
// the first dialog window that paints, painted together with every control
// of it that shows (a widget with a visible region), and the frame handed to
// the platform (the offscreen image, or the X server under xcb). Qt paints a
// window and all its children in one pass of its repaint manager, started by
// the window's expose or update request; the watch times that pass and,
// within it, each paint event up to the next (ms), so that the frame's time
// can be told by control kind.
#pragma once

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace first_frame {

// The paint events of one widget class within the frame's pass.
struct ClassShare {
    std::string className;  // e.g. "QGroupBox"
    int paints = 0;
    double ms = 0;
};

struct Frame {
    long long passStartNs = 0;  // CLOCK_MONOTONIC, the pass's start
    long long passEndNs = 0;    // CLOCK_MONOTONIC, after the frame was handed on
    int paints = 0;             // paint events of the dialog and its controls
    std::vector<ClassShare> byClass;
};

// CLOCK_MONOTONIC, ns.
inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A frame that did not complete within the watch's time limit: no dialog
// painted, or the showing controls of the first painted one that never did.
struct Unfinished {
    int limitMs = 0;                     // the time limit, ms from the watch's start
    bool dialogPainted = false;          // whether any dialog painted at all
    std::vector<std::string> unpainted;  // e.g. "QLineEdit", "QLabel \"Altitude\""
};

// The time limit of a probe's first frame (ms): a start-up takes well under
// a second, so a frame still unfinished then waits for a control that never
// paints.
constexpr int kLimitMs = 10000;

// Watches the application object's events from now on; calls done once, at
// the end of the first pass after which the first painted dialog and all its
// showing controls have painted; else, limitMs after this call (while the
// application's event loop runs), calls unfinished once. Call after the
// application object exists.
void Watch(std::function<void(const Frame&)> done, std::function<void(const Unfinished&)> unfinished,
           int limitMs = kLimitMs);

// One line for a parent process (and a person reading the probe's error):
// "frame never completed within <limit> ms: " then "no dialog painted", or
// "not painted: " and the controls, separated by ", ", ended by a line feed.
inline std::string UnfinishedLine(const Unfinished& unfinished)
{
    std::string line = "frame never completed within " + std::to_string(unfinished.limitMs) + " ms: ";
    if (!unfinished.dialogPainted) return line + "no dialog painted\n";
    line += "not painted: ";
    for (std::size_t i = 0; i < unfinished.unpainted.size(); ++i) line += (i > 0 ? ", " : "") + unfinished.unpainted[i];
    return line + '\n';
}

// One line for a parent process: "frame <start ns> <end ns> <paints>" and a
// "<class>:<paints>:<ns>" field per widget class, ended by a line feed.
inline std::string FrameLine(const Frame& frame)
{
    std::ostringstream line;
    line << "frame " << frame.passStartNs << ' ' << frame.passEndNs << ' ' << frame.paints;
    for (const ClassShare& share : frame.byClass)
        line << ' ' << share.className << ':' << share.paints << ':' << std::llround(share.ms * 1e6);
    line << '\n';
    return line.str();
}

// The frame of the first such line in text; false when it has none.
inline bool ParseFrameLine(const std::string& text, Frame& frame)
{
    std::istringstream lines(text);
    std::string lineText;
    while (std::getline(lines, lineText)) {
        std::istringstream line(lineText);
        std::string word;
        frame = {};
        if (!(line >> word) || word != "frame") continue;
        if (!(line >> frame.passStartNs >> frame.passEndNs >> frame.paints)) return false;
        while (line >> word) {
            const std::size_t first = word.find(':'), second = word.rfind(':');
            if (first == std::string::npos || first == second) return false;
            frame.byClass.push_back({word.substr(0, first), std::atoi(word.substr(first + 1).c_str()),
                                     static_cast<double>(std::atoll(word.substr(second + 1).c_str())) / 1e6});
        }
        return true;
    }
    return false;
}

}  // namespace first_frame
