// The plot window as the program opens it: a stand-in that loads the plot's
// module (SweepPlotModule.h) at the first opening and then hands every call
// on to the window the module builds. No Qt in this header.
#pragma once

#include "calculator/ModelessWindow.h"
#include "calculator/SweepPlot.h"

#include <memory>
#include <string>
#include <vector>

namespace vennic {

class VennicDlg;

// Where the program looks for the module, in this order: beside the program
// (as it lies in the build tree), then in the suite's private library folder
// relative to the program's folder (bin/../lib/<multiarch>/isa-calculators
// when installed).
std::vector<std::string> PlotModulePaths();

// The plot window of calculator's sweeps, from the first of modulePaths that
// exists. When no module can be loaded, opening the plot says so in a message
// box, naming the file and the reason, and the calculator goes on without it.
std::unique_ptr<ModelessWindow> MakeModuleSweepPlotView(VennicDlg& calculator, std::vector<std::string> modulePaths);

}  // namespace vennic
