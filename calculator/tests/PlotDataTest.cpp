// The clipboard text of the thirteen outputs and the plot's series, built
// from the sweep table without widgets.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calculator/ResultsText.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepPlot.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/tests/FakeOutputs.h"

namespace {

using namespace vennic;

// Every output with a text and unit of its own: "v<id>" in "u<id>".
FakeOutputs NamedOutputs()
{
    FakeOutputs outputs;
    for (const SweepColumn& column : kSweepColumnTable) {
        char text[16];
        std::snprintf(text, sizeof text, "  v%d ", column.valueId);
        outputs.texts[column.valueId] = text;
        std::snprintf(text, sizeof text, "u%d", column.valueId);
        outputs.units[column.valueId] = text;
    }
    return outputs;
}

TEST(ResultsText, ListsTheOutputsInTheDialogsOrderWithTabsAndLineFeeds)
{
    EXPECT_EQ(ResultsText(NamedOutputs()), "Static Pressure\tv1018\tu1018\n"
                                           "Total Pressure\tv1019\tu1019\n"
                                           "Qc\tv1022\tu1022\n"
                                           "Q\tv1035\tu1035\n"
                                           "Altitude\tv1028\tu1028\n"
                                           "Density\tv1030\tu1030\n"
                                           "VTAS\tv1040\tu1040\n"
                                           "VCAS\tv1042\tu1042\n"
                                           "VEQV\tv1044\tu1044\n"
                                           "Mach No.\tv1034\t\n"
                                           "Sonic Speed\tv1032\tu1032\n"
                                           "Static Temp\tv1024\tu1024\n"
                                           "Total Temp\tv1026\tu1026\n");
}

TEST(ResultsText, TrimsOnlyTheBlanksAtTheEnds)
{
    EXPECT_EQ(TrimBlanks("   -4.500 "), "-4.500");
    EXPECT_EQ(TrimBlanks("\t1 2\t"), "1 2");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}

class PlotData : public ::testing::Test {
protected:
    // Rows 500 ft apart whose static pressure goes 3000, 2000, 1000 (and
    // round again) and whose Mach number is given per row.
    void Sweep(const std::vector<std::string>& machTexts)
    {
        sweep.Begin("Altitude", "Feet", outputs);
        for (std::size_t row = 0; row < machTexts.size(); ++row) {
            outputs.texts[IDC_STATIC_PRESSURE] = kPressures[row % 3];
            outputs.texts[IDC_MACH] = machTexts[row];
            table.StoreRow(static_cast<int>(row));
            sweep.Add(500.0 * static_cast<double>(row + 1));
        }
    }

    static constexpr const char* kPressures[] = {"  3000.000 ", "  2000.000 ", "  1000.000 "};
    FakeOutputs outputs = NamedOutputs();
    StoredValues table{outputs};
    SweepRecord sweep;
};

TEST_F(PlotData, SeriesIsTheTableColumnAgainstTheSweptValues)
{
    Sweep({"     0.100 ", "     0.200 ", "     0.300 "});
    const PlotSeries pressure = SweepSeries(sweep, table, IDC_STATIC_PRESSURE);
    EXPECT_EQ(pressure.x, (std::vector<double>{500, 1000, 1500}));
    EXPECT_EQ(pressure.y, (std::vector<double>{3000, 2000, 1000}));
    EXPECT_EQ(pressure.rows, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pressure.xTitle, "Altitude (Feet)");
    EXPECT_EQ(pressure.yTitle, "Static Pressure (u1018)");
    EXPECT_EQ(SweepSeries(sweep, table, IDC_MACH).yTitle, "Mach No.");
    EXPECT_EQ(PointText(sweep, table, IDC_STATIC_PRESSURE, 1), "Altitude 1000 Feet, Static Pressure 2000.000 u1018");
    EXPECT_EQ(PointText(sweep, table, IDC_MACH, 2), "Altitude 1500 Feet, Mach No. 0.300");
    EXPECT_EQ(PointText(sweep, table, IDC_MACH, 3), "");
}

TEST_F(PlotData, AxisTitlesKeepTheUnitsOfTheSweep)
{
    Sweep({"     0.100 "});
    outputs.units[IDC_STATIC_PRESSURE] = "psi";  // changed after the sweep
    EXPECT_EQ(SweepSeries(sweep, table, IDC_STATIC_PRESSURE).yTitle, "Static Pressure (u1018)");
    sweep.Begin("MACH", "", outputs);
    EXPECT_EQ(SweepSeries(sweep, table, IDC_STATIC_PRESSURE).yTitle, "Static Pressure (psi)");
    EXPECT_EQ(SweepSeries(sweep, table, IDC_STATIC_PRESSURE).xTitle, "MACH");
    EXPECT_TRUE(SweepSeries(sweep, table, IDC_STATIC_PRESSURE).x.empty()) << "a new sweep starts empty";
}

TEST_F(PlotData, CellsWithoutAFiniteNumberGiveNoPoint)
{
    Sweep({"      -nan ", "       inf ", "     0.300 ", "", "   1,5 "});
    const PlotSeries mach = SweepSeries(sweep, table, IDC_MACH);
    EXPECT_EQ(mach.x, (std::vector<double>{1500}));
    EXPECT_EQ(mach.y, (std::vector<double>{0.3}));
    EXPECT_EQ(mach.rows, (std::vector<int>{2}));
}

TEST_F(PlotData, DescriptionTellsWhatIsPlottedThePointsAndTheRangeOfEachAxis)
{
    Sweep({"     0.300 ", "     0.100 ", "      -nan ", "     0.250 "});
    // The pressure's lowest and highest cells, not the first and last.
    EXPECT_EQ(PlotDescription(sweep, table, IDC_STATIC_PRESSURE),
              "Static Pressure against Altitude, 4 points, Altitude 500 to 2000 Feet, "
              "Static Pressure 1000.000 to 3000.000 u1018");
    // A cell without a number is no point and sets no range; no unit for a Mach number.
    EXPECT_EQ(PlotDescription(sweep, table, IDC_MACH),
              "Mach No. against Altitude, 3 points, Altitude 500 to 2000 Feet, Mach No. 0.100 to 0.300");

    Sweep({"     0.300 "});
    sweep.Begin("MACH", "", outputs);
    sweep.Add(0.35);
    EXPECT_EQ(PlotDescription(sweep, table, IDC_MACH), "Mach No. against MACH, 1 point, MACH 0.35, Mach No. 0.300");
    sweep.Begin("MACH", "", outputs);
    EXPECT_EQ(PlotDescription(sweep, table, IDC_MACH), "Mach No. against MACH, 0 points");
}

TEST_F(PlotData, PointCellsCarryNameValueAndUnit)
{
    Sweep({"     0.100 ", "     0.200 "});
    using Cells = std::pair<std::string, std::string>;
    EXPECT_EQ(PointCells(sweep, table, IDC_STATIC_PRESSURE, 1),
              (Cells{"Altitude 1000 Feet", "Static Pressure 2000.000 u1018"}));
    EXPECT_EQ(PointCells(sweep, table, IDC_MACH, 0), (Cells{"Altitude 500 Feet", "Mach No. 0.100"}));
    EXPECT_EQ(PointCells(sweep, table, IDC_MACH, 2), Cells{});
    EXPECT_EQ(PointCells(sweep, table, IDC_MACH, -1), Cells{});
}

TEST_F(PlotData, FixedEntryNamesTheEntryThatWasNotSwept)
{
    EXPECT_EQ(sweep.FixedEntryText(), "");
    sweep.SetFixedEntry("VCAS", 120, "Knots");
    EXPECT_EQ(sweep.FixedEntryText(), "VCAS 120 Knots");
    sweep.SetFixedEntry("MACH", 0.1 + 0.2, "");
    EXPECT_EQ(sweep.FixedEntryText(), "MACH 0.3");
}

TEST(PlotCursor, MovesFromPointToPointAndStopsAtTheEnds)
{
    struct Case {
        int current;
        int count;
        CursorMove move;
        int expected;
    };
    using enum CursorMove;
    const Case cases[] = {
        {-1, 25, Next, 0},   {-1, 25, Previous, 0}, {-1, 25, TenthOn, 0},  {-1, 25, Last, 24},
        {-1, 0, Next, -1},   {-1, 0, Last, -1},     {3, 0, Next, -1},      {30, 25, Previous, 0},
        {3, 25, Next, 4},    {3, 25, Previous, 2},  {24, 25, Next, 24},    {0, 25, Previous, 0},
        {3, 25, TenthOn, 5}, {3, 25, TenthBack, 1}, {1, 25, TenthBack, 0}, {23, 25, TenthOn, 24},
        {3, 9, TenthOn, 4},  {3, 10, TenthOn, 4},   {3, 20, TenthOn, 5},   {3, 1000, TenthOn, 103},
        {7, 25, First, 0},   {7, 25, Last, 24},     {0, 1, Next, 0},       {0, 1, Last, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovedCursor(c.current, c.count, c.move), c.expected)
            << "from " << c.current << " of " << c.count << ", move " << static_cast<int>(c.move);
}

}  // namespace
