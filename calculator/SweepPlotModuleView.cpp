// The entry point of the plot window's loadable module.
#include "calculator/SweepPlotModule.h"

#include "calculator/SweepPlotView.h"

#include <type_traits>

static_assert(std::is_same_v<vennic::PlotModuleEntry, decltype(&vennic_make_sweep_plot_view)>);

extern "C" __attribute__((visibility("default"))) vennic::ModelessWindow*
vennic_make_sweep_plot_view(vennic::VennicDlg& calculator)
{
    return vennic::MakeSweepPlotView(calculator).release();
}
