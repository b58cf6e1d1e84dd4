// pindle, the "Atmosphere and speeds" calculator: a small frame window at
// the top-left corner of the screen that shows the program's standard text
// output, and the dialog modal over it. The program ends when the dialog does.

#include "speeds/PindleProgram.h"

#include "toolkit/Toolkit.h"

#include "utilities/StandardStreams/StandardStreams.h"

#include "isa/Version.h"

int main(int argc, char** argv)
{
    // Before anything opens a descriptor: a closed stream's number must not
    // go to the X connection or to the text window's output capture.
    utilities::OpenClosedStandardStreams();
    if (const auto status = toolkit::AnswerCommandLine(
            argc, argv, "pindle",
            "pindle, \"Atmosphere and speeds\": type a height in feet (or move the scroll\n"
            "bar) to see the standard atmosphere there, and any one of Ma, KEAS, KTAS, KCAS\n"
            "or q_c to have the other speeds follow; when the height changes, the speed\n"
            "whose round button is on (Ma or KCAS) is held. Keys: Tab moves between the\n"
            "fields, Return ends the program (as Exit does), Ctrl+C copies the fields (when\n"
            "none has selected text), Shift+F10 opens the window menu (Copy Results);\n"
            "Escape does nothing. The manual page is pindle(1) (man pindle), which tells\n"
            "every field and key. Without a display, start it with -platform offscreen.")) {
        return *status;
    }
    toolkit::Application application(argc, argv, "pindle", isa::kPindleDesktopId);
    RunPindle();
    return 0;
}
