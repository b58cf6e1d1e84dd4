// The plot window as the program opens it: loaded from its module at the
// first opening (the program starts without Qt Charts), and a clear message,
// nothing else lost, when the module can't be loaded.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <QDialog>

#include "utilities/ModuleFile/ModuleFile.h"
#include "calculator/PlotModuleView.h"
#include "calculator/tests/SweepWindow.h"
#include "utilities/testing/FreshFolder.h"

namespace vennic::testing {
namespace {

namespace fs = std::filesystem;

// Whether the process has Qt Charts loaded (without loading it).
bool ChartsLoaded()
{
    void* charts = dlopen("libQt6Charts.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (charts != nullptr) dlclose(charts);  // only the reference just taken
    return charts != nullptr;
}

class PlotModuleTest : public SweepWindowTest {
protected:
    void SetUp() override { MakeFreshFolder("plotmodule", folder); }
    void TearDown() override { fs::remove_all(folder); }

    // The calculator's plot comes from the first of paths that exists.
    void LoadPlotFrom(const std::vector<std::string>& paths)
    {
        plotView = [paths](VennicDlg& calculator) { return MakeModuleSweepPlotView(calculator, paths); };
    }

    void QuickSweep()
    {
        calculator->SetSweepPause([this](int) { calculator->Window().Pause(0); });
        Sweep("0", "1000", "100");
    }

    // After a sweep, each opening of the plot says expected in a message box and
    // opens nothing; the calculator goes on: another sweep, and Enter, work as before.
    void ExpectPlotRefused(const std::string& expected)
    {
        Run([&] {
            QuickSweep();
            for (int attempt = 0; attempt < 2; ++attempt) {
                const auto [caption, text] = AnswerMessageBox([&] { calculator->OnSysCommand(IDM_PLOTSWEEP); });
                EXPECT_EQ(caption, "Vennic");
                EXPECT_EQ(text, expected);
            }
            EXPECT_EQ(PlotWindow(), nullptr);
            QuickSweep();
            EXPECT_EQ(calculator->RowCount(), 10);
            Type(IDC_ALTITUDE_ENTRY, "1000");
            PressEnter();
            EXPECT_EQ(Text(IDC_ALTITUDE), "  1000.000 ");
        });
    }

    QDialog* PlotWindow()
    {
        for (QDialog* dialog : window->findChildren<QDialog*>())
            if (dialog->windowTitle() == "Sweep Plot") return dialog;
        return nullptr;
    }

    fs::path folder;
};

TEST_F(PlotModuleTest, FirstOpeningLoadsThePlotFromTheModule)
{
    LoadPlotFrom({(folder / "vennic-plot.so").string(), VENNIC_PLOT_MODULE});
    Run([&] {
        QuickSweep();
        EXPECT_FALSE(ChartsLoaded()) << "Qt Charts loaded before the plot was opened";
        calculator->OnSysCommand(IDM_PLOTSWEEP);
        QDialog* plot = PlotWindow();
        ASSERT_NE(plot, nullptr);
        EXPECT_TRUE(plot->isVisible());
        EXPECT_TRUE(ChartsLoaded());
        QWidget* chart = nullptr;
        for (QWidget* child : plot->findChildren<QWidget*>())
            if (child->inherits("QChartView")) chart = child;
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->accessibleName(), "Static Pressure (Pa) against Altitude (Meters)");
        plot->hide();
        calculator->OnSysCommand(IDM_PLOTSWEEP);  // the same window again
        EXPECT_EQ(PlotWindow(), plot);
        EXPECT_TRUE(plot->isVisible());
    });
}

TEST_F(PlotModuleTest, AModuleThatCantBeLoadedIsNamedWithTheReason)
{
    const std::string missing = (folder / "missing" / "vennic-plot.so").string();
    const std::string other = (folder / "other" / "vennic-plot.so").string();
    const std::string broken = (folder / "vennic-plot.so").string();
    std::ofstream(broken) << std::string(100, 'x');  // no shared object
    struct Case {
        std::vector<std::string> paths;
        std::string text;
    };
    const Case cases[] = {
        // clang-format off
        {{missing, other},
         "The sweep plot could not be opened: its module was not found at \"" + missing + "\" or \"" + other + "\"."},
        {{missing, broken}, "The sweep plot could not be opened: " + broken + ": invalid ELF header."},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadPlotFrom(c.paths);
        ExpectPlotRefused(c.text);
    }
}

TEST_F(PlotModuleTest, AModuleFileCutShortIsRefusedBeforeItIsMapped)
{
    // A partial copy of the module: mapped as it is, it would end the program
    // with SIGBUS at the first page beyond its end. Cut anywhere from 1 kB to
    // just before the end of its last loaded segment, it is refused by name.
    const int whole = ::open(VENNIC_PLOT_MODULE, O_RDONLY);
    ASSERT_GE(whole, 0);
    const std::optional<std::uint64_t> loaded = LoadedSize(whole);
    ::close(whole);
    ASSERT_TRUE(loaded.has_value());
    std::ifstream module(VENNIC_PLOT_MODULE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(module), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), *loaded);
    const std::string copy = (folder / "vennic-plot.so").string();
    for (const std::uint64_t size : {std::uint64_t{1024}, *loaded / 2, *loaded - 1}) {
        SCOPED_TRACE(size);
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes.substr(0, size);
        LoadPlotFrom({copy, VENNIC_PLOT_MODULE});
        ExpectPlotRefused("The sweep plot could not be opened: " + copy + ": the file is cut short (" +
                          std::to_string(size) + " bytes, where its loaded segments need " + std::to_string(*loaded) +
                          ").");
    }
}

TEST_F(PlotModuleTest, ProgramLooksBesideItselfThenInTheSuitesLibraryFolder)
{
    const fs::path program = fs::canonical("/proc/self/exe").parent_path();
    const std::vector<std::string> paths = PlotModulePaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], (program / "vennic-plot.so").string());
    const fs::path installed = paths[1];
    EXPECT_EQ(installed.filename(), "vennic-plot.so");
    EXPECT_EQ(installed.parent_path().filename(), "isa-calculators");
    EXPECT_EQ(installed, installed.lexically_normal());
}

}  // namespace
}  // namespace vennic::testing
