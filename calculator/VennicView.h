// The calculator's window on the desktop: the main dialog built by the Qt
// toolkit from its template, with the program's pictures from the resources.
// No Qt in this header.
#pragma once

#include "calculator/VennicDlg.h"

#include <memory>

namespace vennic {

// The program icon and the button pictures, from the program's resources.
VennicIcons LoadIcons();

// The main dialog on real widgets, not yet shown. Needs the application object.
std::unique_ptr<VennicDlg> CreateVennicDialog();

// Runs the calculator until its window closes; the application object must exist.
int RunVennic();

}  // namespace vennic
