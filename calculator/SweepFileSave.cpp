// The "Sweep" and "Save To File" buttons of the main dialog.
#include "calculator/VennicDlg.h"

extern const char kSweepFileSaveRevision[] =
    "%Z% Vennic QK0002:14 SweepFileSave.cpp $Revision: 1.4 $";

namespace vennic {

// Steps one entry over a range and keeps the outputs of every step.
void VennicDlg::RunSweep()
{
}

// Writes the kept rows to a text file the user picks.
void VennicDlg::SaveToFile()
{
}

}  // namespace vennic
