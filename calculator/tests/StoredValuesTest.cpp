// The sweep table and the three kinds of line it builds.
#include <string>

#include <gtest/gtest.h>

#include "calculator/DialogTemplates.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepPlot.h"
#include "calculator/tests/FakeOutputs.h"

namespace {

using namespace vennic;

// The lines as the table builds them, cut at the length it reports.
std::string Header(StoredValues& table)
{
    int length = -1;
    const char* text = table.HeaderLine(length);
    return std::string(text, static_cast<std::size_t>(length));
}

// The unit line of a table with no sweep run, or of sweep's rows.
std::string Units(StoredValues& table, const SweepRecord& sweep = SweepRecord())
{
    int length = -1;
    const char* text = table.UnitsLine(sweep, length);
    return std::string(text, static_cast<std::size_t>(length));
}

std::string Row(StoredValues& table, int row)
{
    int length = -1;
    const char* text = table.RowLine(row, length);
    return std::string(text, static_cast<std::size_t>(length));
}

// Each title is 14 characters and every field ends with a tab.
const std::string kHeader = "     Alt      \t      Ps      \t   Density    \t   Sonic Spd  \t     OAT      \t"
                            "    Vtas      \t     Pt       \t     Qc       \t     q        \t    Vcas      \t"
                            "   Veqv       \t   Mach       \t    TAT       \t";

TEST(StoredValues, HeaderLineHoldsTheThirteenTitles)
{
    FakeOutputs outputs;
    StoredValues table(outputs);
    EXPECT_EQ(Header(table), kHeader);
    EXPECT_EQ(kHeader.size(), 13u * 15u);
}

TEST(StoredValues, UnitsLineReadsTheCurrentUnitsAndLeavesMachBlank)
{
    FakeOutputs outputs;
    // clang-format off
    outputs.units = {{1028, "Feet"}, {1018, "Pa"},  {1030, "Kg/m3"}, {1032, "Knots"}, {1024, "C"},
                     {1040, "M/s"},  {1019, "psi"}, {1022, "mBAR"},  {1035, "Atm"},   {1042, "Km/h"},
                     {1044, "mph"},  {1026, "K"}};
    // clang-format on
    StoredValues table(outputs);
    EXPECT_EQ(Units(table), "Feet\tPa\tKg/m3\tKnots\tC\tM/s\tpsi\tmBAR\tAtm\tKm/h\tmph\t   \tK\t");
    // The line follows the units of the moment it is built.
    outputs.units[1028] = "Meters";
    EXPECT_EQ(Units(table).substr(0, 7), "Meters\t");
}

TEST(StoredValues, UnitsLineAfterASweepBeganNamesTheSweepsUnits)
{
    FakeOutputs outputs;
    for (const SweepColumn& column : kSweepColumnTable) outputs.units[column.valueId] = "si";
    StoredValues table(outputs);
    SweepRecord sweep;
    sweep.Begin("Altitude", "Meters", outputs);
    outputs.units[1028] = "Feet";  // a unit list changed after the sweep
    outputs.units[1018] = "mBAR";
    EXPECT_EQ(Units(table, sweep), "si\tsi\tsi\tsi\tsi\tsi\tsi\tsi\tsi\tsi\tsi\t   \tsi\t");
    sweep.Begin("Altitude", "Meters", outputs);  // the next sweep
    EXPECT_EQ(Units(table, sweep), "Feet\tmBAR\tsi\tsi\tsi\tsi\tsi\tsi\tsi\tsi\tsi\t   \tsi\t");
}

// Each column holds the field of its result: in the main dialog's template the
// column's value field follows the label of the column's result.
TEST(StoredValues, EachColumnHoldsTheFieldThatShowsItsResult)
{
    const auto& controls = MainDialogTemplate().controls;
    for (const SweepColumn& column : kSweepColumnTable) {
        std::string label;
        for (std::size_t i = 1; i < controls.size(); ++i)
            if (controls[i].id == column.valueId) label = controls[i - 1].text;
        EXPECT_EQ(label, column.result->name) << column.title;
    }
}

TEST(StoredValues, RowsKeepTheTextsOfTheirStep)
{
    FakeOutputs outputs;
    StoredValues table(outputs);
    outputs.texts[1028] = "   100.000 ";
    outputs.texts[1034] = "     0.500 ";
    table.StoreRow(0);
    outputs.texts[1028] = "   200.000 ";
    table.StoreRow(1);
    outputs.texts[1028] = "changed later";

    EXPECT_EQ(
        Row(table, 0),
        "   100.000 \t?1018\t?1030\t?1032\t?1024\t?1040\t?1019\t?1022\t?1035\t?1042\t?1044\t     0.500 \t?1026\t");
    EXPECT_EQ(Row(table, 1).substr(0, 12), "   200.000 \t");
    // A row never stored has empty cells.
    EXPECT_EQ(Row(table, 2), std::string(13, '\t'));
    EXPECT_EQ(Row(table, -1), std::string(13, '\t'));
}

TEST(StoredValues, RowsBeyondTheThousandthMakeTheTableGrow)
{
    FakeOutputs outputs;
    StoredValues table(outputs);
    EXPECT_EQ(table.RowCapacity(), 1000);
    for (int row = 0; row < 1002; ++row) {
        outputs.texts[1028] = std::to_string(row);
        table.StoreRow(row);
    }
    EXPECT_EQ(table.RowCapacity(), 1002);
    EXPECT_EQ(Row(table, 999).substr(0, 4), "999\t");
    EXPECT_EQ(Row(table, 1000).substr(0, 5), "1000\t");
    EXPECT_EQ(Row(table, 1001).substr(0, 5), "1001\t");
    table.StoreRow(-1);  // ignored
    EXPECT_EQ(table.RowCapacity(), 1002);
}

}  // namespace
