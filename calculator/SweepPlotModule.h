// The plot window lives in a loadable module of its own (vennic-plot.so), so
// that the program starts without Qt Charts and the libraries it brings; the
// module is loaded the first time the plot is opened. It takes the dialog
// logic and the toolkit from the program that loads it (their one copy),
// and has this one entry point. No Qt in this header.
#pragma once

namespace vennic {

class ModelessWindow;
class VennicDlg;

// The name of the entry point, and what it is: a new plot window of
// calculator's sweeps, owned by the caller.
inline constexpr char kPlotModuleEntry[] = "vennic_make_sweep_plot_view";
using PlotModuleEntry = ModelessWindow* (*)(VennicDlg& calculator);

}  // namespace vennic

extern "C" vennic::ModelessWindow* vennic_make_sweep_plot_view(vennic::VennicDlg& calculator);
