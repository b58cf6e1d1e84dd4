#include "speeds/PindleProgram.h"

#include "speeds/Dialog101.h"
#include "speeds/SpeedsDialog.h"

#include "toolkit/Toolkit.h"

void RunPindle()
{
    // Placed and sized before it shows.
    toolkit::FrameWindow frame("pindle", 0, 0, 200, 150);
    SpeedsDialog speeds;
    speeds.run_dialog([&frame](int id) { return frame.LoadDialog(PindleDialogs(), id); });
}
