// The sweep plot window on Qt Charts: one output of the last sweep, chosen
// from a list, against the swept entry, captioned with the entry that stayed
// fixed; the value under the pointer or under a keyboard cursor on the curve,
// the same points as a table, and "Save Image..." (PNG or SVG, at the plot's
// size in the window or a chosen one). No Qt in this header.
#pragma once

#include "calculator/ModelessWindow.h"
#include "calculator/SweepPlot.h"
#include "toolkit/api/DialogTemplate.h"

#include <memory>
#include <string>

namespace vennic {

class VennicDlg;

// Controls of the plot window.
inline constexpr int IDD_SWEEP_PLOT = 134;
inline constexpr int IDC_PLOT_OUTPUT = 1101;    // list of the thirteen outputs
inline constexpr int IDC_PLOT_AREA = 1102;      // where the chart lies
inline constexpr int IDC_PLOT_READOUT = 1103;   // the point under the pointer
inline constexpr int IDC_PLOT_SAVE = 1104;      // "Save Image..."
inline constexpr int IDC_PLOT_AS_TABLE = 1105;  // "Show as table": the points table in the plot's place
inline constexpr int IDC_PLOT_SIZE = 1106;      // size of the saved image

const toolkit::DialogTemplate& SweepPlotTemplate();

// The plot window of calculator's sweeps. It belongs to the main dialog's
// window, so that window's modal run doesn't block it; it is built the first
// time it is shown.
std::unique_ptr<ModelessWindow> MakeSweepPlotView(VennicDlg& calculator);

// The image format "Save Image..." writes to path, by its extension (letter
// case ignored): ".png" or ".svg"; None for any other name.
enum class PlotImageFormat { None, Png, Svg };
PlotImageFormat PlotImageFormatOf(const std::string& path);

}  // namespace vennic
