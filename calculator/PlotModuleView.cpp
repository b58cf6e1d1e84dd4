#include "calculator/PlotModuleView.h"

#include "utilities/ModuleFile/ModuleFile.h"
#include "calculator/SweepPlotModule.h"
#include "calculator/VennicDlg.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace vennic {

namespace {

// Stands in for the plot window until the module is loaded; the module is
// loaded at the first opening and stays loaded for the rest of the run (its
// code may still be needed by Qt's objects while the program ends).
class ModuleSweepPlot final : public ModelessWindow {
public:
    ModuleSweepPlot(VennicDlg& calculator, std::vector<std::string> modulePaths)
        : calculator(calculator), modulePaths(std::move(modulePaths))
    {}

    void Show() override
    {
        if (!plot) plot = Load();
        if (plot) plot->Show();
    }
    void Refresh() override
    {
        if (plot) plot->Refresh();
    }
    void Close() override
    {
        if (plot) plot->Close();
    }
    bool IsShown() const override { return plot && plot->IsShown(); }

private:
    // The module's plot window, or nothing (after saying why) when it can't be loaded.
    std::unique_ptr<ModelessWindow> Load();
    std::unique_ptr<ModelessWindow> Fail(const std::string& reason);

    VennicDlg& calculator;
    std::vector<std::string> modulePaths;
    std::unique_ptr<ModelessWindow> plot;
};

std::unique_ptr<ModelessWindow> ModuleSweepPlot::Load()
{
    std::error_code error;
    const auto found = std::find_if(modulePaths.begin(), modulePaths.end(),
                                    [&error](const std::string& path) { return std::filesystem::exists(path, error); });
    if (found == modulePaths.end()) {
        std::string places;
        for (const std::string& path : modulePaths) places += (places.empty() ? "\"" : " or \"") + path + "\"";
        return Fail("its module was not found at " + places);
    }
    // A file cut short would be mapped all the same and end the program with
    // SIGBUS at the first page beyond its end: it is refused before the load.
    if (const std::string incomplete = IncompleteModuleReason(*found); !incomplete.empty()) {
        return Fail(*found + ": " + incomplete);
    }
    // Every symbol is resolved now, so a module that doesn't fit the program
    // fails here with the reason rather than later in the middle of a call.
    void* module = dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return Fail(dlerror());
    auto entry = reinterpret_cast<PlotModuleEntry>(dlsym(module, kPlotModuleEntry));
    if (entry == nullptr) return Fail(dlerror());
    return std::unique_ptr<ModelessWindow>(entry(calculator));
}

std::unique_ptr<ModelessWindow> ModuleSweepPlot::Fail(const std::string& reason)
{
    calculator.Window().MessageBox("The sweep plot could not be opened: " + reason + ".");
    return nullptr;
}

}  // namespace

std::vector<std::string> PlotModulePaths()
{
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    return {(folder / VENNIC_PLOT_MODULE_FILE).string(),
            (folder / VENNIC_PLOT_MODULE_INSTALLED_FOLDER / VENNIC_PLOT_MODULE_FILE).lexically_normal().string()};
}

std::unique_ptr<ModelessWindow> MakeModuleSweepPlotView(VennicDlg& calculator, std::vector<std::string> modulePaths)
{
    return std::make_unique<ModuleSweepPlot>(calculator, std::move(modulePaths));
}

}  // namespace vennic
