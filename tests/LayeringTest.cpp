// Every #include line of the tree against the layering of tests/Layering.h.
#include "tests/Layering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".hpp" || extension == ".cc";
}

// Folders of the tree that hold no source of the suite.
bool HoldsNoSource(const fs::path& relative)
{
    const std::string top = relative.begin()->string();
    return top == "build" || top == "cmake" || top == "scripts" || top == "docs" || top == "debian" ||
           (!top.empty() && top[0] == '.');
}

TEST(Layering, EveryIncludeOfTheTreeIsAllowed)
{
    const fs::path root = ISA_SOURCE_DIR;
    std::ostringstream faults;
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory()) {
            if (HoldsNoSource(relative)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path())) continue;
        ++files;
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string path = relative.generic_string();
        for (const layering::Include& include : layering::IncludesOf(text.str())) {
            const std::string fault = layering::CheckInclude(path, include.name, include.angled);
            if (!fault.empty()) faults << path << ':' << include.line << ": " << include.name << ": " << fault << '\n';
        }
    }
    EXPECT_GT(files, 100);  // the walk found the tree
    EXPECT_EQ(faults.str(), "");
}

struct Case {
    const char* path;
    const char* included;
    bool angled;
    bool allowed;
};

// The rules, on includes the tree must never have and on the ones it needs.
TEST(Layering, TheMatrixSaysWhichPartMayIncludeWhich)
{
    const Case cases[] = {
        // clang-format off
        {"units/Dimension.cpp", "toolkit/api/ComboBox.h", false, true},
        {"units/Dimension.cpp", "QComboBox", true, false},
        {"units/Dimension.cpp", "toolkit/QtDialog.h", false, false},
        {"toolkit/api/Dialog.h", "units/Dimension.h", false, false},
        {"atmosphere/Atmosphere/CAtmosphere.cpp", "atmosphere/Gas/CGas.h", false, true},
        {"atmosphere/Atmosphere/CAtmosphere.cpp", "atmosphere/Gas/GasConstants.h", false, false},
        {"atmosphere/tests/GasTest.cpp", "atmosphere/Gas/GasConstants.h", false, true},
        {"atmosphere/Gas/CGas.cpp", "atmosphere/Atmosphere/CAtmosphere.h", false, false},
        {"atmosphere/Day/NonStandardDay.cpp", "atmosphere/Atmosphere/CAtmosphere.h", false, true},
        {"atmosphere/Day/NonStandardDay.cpp", "units/Dimension.h", false, false},
        {"atmosphere/Day/NonStandardDay.cpp", "QString", true, false},
        {"atmosphere/Atmosphere/CAtmosphere.cpp", "atmosphere/Day/NonStandardDay.h", false, false},
        {"calculator/NonStandardDayDlg.cpp", "atmosphere/Day/NonStandardDay.h", false, true},
        {"tools/accuracy/DaySection.cpp", "atmosphere/Day/NonStandardDay.h", false, true},
        {"airdata/DayCommand.cpp", "delimited/ColumnHeader.h", false, true},
        {"airdata/Columns.cpp", "QString", true, false},
        {"airdata/Run.cpp", "toolkit/qt/QtDialog.h", false, false},
        {"airdata/Run.cpp", "utilities/SafeFile/SafeFileWriter.h", false, false},
        {"airdata/airdata.cpp", "utilities/SafeFile/SafeFileWriter.h", false, true},
        {"delimited/RecordReader.cpp", "airdata/Run.h", false, false},
        {"calculator/InputHandlerConvert.cpp", "QString", true, false},
        {"calculator/InputHandlerConvert.cpp", "toolkit/Toolkit.h", false, false},
        {"calculator/VennicView.cpp", "QWidget", true, true},
        {"calculator/SweepPlotView.cpp", "QChartView", true, true},
        {"calculator/SweepPlot.cpp", "QChartView", true, false},
        {"calculator/main.cpp", "isa/Version.h", false, true},
        {"calculator/main.cpp", "toolkit/Toolkit.h", false, true},
        {"calculator/tests/FakeDialog.h", "units/testing/FakeComboBox.h", false, true},
        {"calculator/tests/FakeDialog.h", "units/tests/Quantities.h", false, false},
        {"calculator/SweepDlg.cpp", "utilities/testing/FreshFolder.h", false, false},
        {"calculator/SweepFileSave.cpp", "utilities/SafeFile/SafeFileWriter.h", false, true},
        {"calculator/main.cpp", "utilities/SafeFile/SafeFileWriter.h", false, true},
        {"utilities/SafeFile/SafeFileWriter.h", "utilities/SafeFile/TemporaryName.h", false, true},
        {"utilities/SafeFile/SafeFileWriter.cpp", "calculator/SweepFileSave.h", false, false},
        {"utilities/SafeFile/SafeFileWriter.cpp", "utilities/TextFunctions/TextFunctions.h", false, false},
        {"utilities/SafeFile/SafeFileWriter.cpp", "QSaveFile", true, false},
        {"fuzz/TemporaryNameFuzz.cpp", "utilities/SafeFile/TemporaryName.h", false, true},
        {"calculator/PlotModuleView.cpp", "utilities/ModuleFile/ModuleFile.h", false, true},
        {"calculator/SweepPlot.cpp", "utilities/ModuleFile/ModuleFile.h", false, false},
        {"utilities/ModuleFile/ModuleFile.cpp", "calculator/SweepPlotModule.h", false, false},
        {"utilities/ModuleFile/ModuleFile.cpp", "QLibrary", true, false},
        {"fuzz/ModuleFileFuzz.cpp", "utilities/ModuleFile/ModuleFile.h", false, true},
        {"fuzz/SolversFuzz.cpp", "atmosphere/testing/SameRecord.h", false, true},
        {"atmosphere/Atmosphere/CAtmosphere.cpp", "atmosphere/testing/SameRecord.h", false, false},
        {"speeds/atmos.cpp", "toolkit/api/Dialog.h", false, false},
        {"speeds/SpeedsDialog.cpp", "speeds/atmos.h", false, true},
        {"speeds/pindle.cpp", "QApplication", true, true},
        {"tables/SolvePair.cpp", "tables/ConsoleDialogue.h", false, false},
        {"tools/Accuracy.cpp", "atmosphere/Atmosphere/CAtmosphere.h", false, true},
        {"tools/Accuracy.cpp", "speeds/atmos.h", false, true},
        {"tools/Accuracy.cpp", "QFile", true, false},
        {"fuzz/FreeFormInputFuzz.cpp", "tables/FreeFormInput.h", false, true},
        {"fuzz/FreeFormInputFuzz.cpp", "toolkit/Toolkit.h", false, false},
        {"fuzz/AtmosDialogueFuzz.cpp", "tables/ConsoleDialogue.h", false, true},
        {"fuzz/VennicLogicFuzz.cpp", "calculator/testing/FakeDialog.h", false, true},
        {"fuzz/VennicLogicFuzz.cpp", "calculator/tests/ModalAnswers.h", false, false},
        {"calculator/testing/FakeDialog.h", "units/testing/FakeComboBox.h", false, true},
        {"calculator/testing/FakeDialog.h", "calculator/VennicView.h", false, false},
        {"delimited/RecordReader.cpp", "delimited/Dialect.h", false, true},
        {"delimited/CommandLine.cpp", "units/Dimension.h", false, false},
        {"delimited/CommandLine.cpp", "toolkit/api/NumberText.h", false, false},
        {"delimited/RecordReader.cpp", "QString", true, false},
        {"units/Dimension.cpp", "delimited/ColumnHeader.h", false, false},
        {"calculator/SweepFileSave.cpp", "delimited/RecordWriter.h", false, true},  // the sweep saved as CSV
        {"delimited/RecordWriter.cpp", "calculator/SweepFileSave.h", false, false},
        {"fuzz/RecordReaderFuzz.cpp", "delimited/RecordReader.h", false, true},
        {"tools/Accuracy.cpp", "delimited/RecordWriter.h", false, true},
        {"delimited/tests/RecordReaderTest.cpp", "gtest/gtest.h", true, true},
        {"units/Dimension.cpp", "gtest/gtest.h", true, false},
        {"bench/StartupBench.cpp", "calculator/VennicView.h", false, true},
        {"sidecar/Thing.cpp", "vector", true, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        const std::string fault = layering::CheckInclude(c.path, c.included, c.angled);
        EXPECT_EQ(fault.empty(), c.allowed) << c.path << " includes " << c.included << ": " << fault;
    }
}

TEST(Layering, IncludeLinesAreReadWithTheirKindAndLine)
{
    const auto includes = layering::IncludesOf("// #include \"no.h\"\n#include \"a/b.h\"\n  #  include <QWidget>\n");
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(includes[0].name, "a/b.h");
    EXPECT_FALSE(includes[0].angled);
    EXPECT_EQ(includes[1].name, "QWidget");
    EXPECT_TRUE(includes[1].angled);
    EXPECT_EQ(includes[1].line, 3);
}

}  // namespace
