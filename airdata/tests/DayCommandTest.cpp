// airdata day: rows against values worked out independently
// (airdata_reference.py), the header of the results, the units chosen, the
// refusals and the columns a header must have.

#include "airdata/testing/RunDay.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using airdata::testing_support::Records;
using airdata::testing_support::RunCommandText;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // an empty cell: dry air's dew point

double CellValue(const std::string& cell)
{
    if (cell.empty()) return kNone;
    double value = 0;
    const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_EQ(r.ptr, cell.data() + cell.size()) << cell;
    return value;
}

struct DayRow {
    const char* name;
    std::string input;  // header and one row
    std::vector<std::string_view> args;
    std::vector<double> expected;  // the 22 results, in the output units
};

// From airdata_reference.py.
const DayRow kDayRows[] = {
    {"pressure altitude 5000 ft, 15 C, 120 kt CAS, SI",
     "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n5000,15,120\n",
     {"day"},
     {1524.000000006096,
      5.093999999960376,
      15.0,
      9.906000000039624,
      17.275725079692916,
      84307.346660144732,
      0.0,
      kNone,
      0.0,
      1.0192700100844501,
      0.83204881973989373,
      1.0,
      0.832057151089347,
      1874.4258946863981,
      340.29228686527704,
      67.621950495981414,
      61.733476006255656,
      61.682827347214247,
      0.19871725897435104,
      2353.519541120231,
      2330.4223535970731,
      17.275725079692916}},
    {"field 5000 ft, QNH 29.80 In Hg, 30 C, dew point 18 C, 120 kt CAS, aviation",
     "altimeter reading [feet],Altimeter Setting [inhg],OUTSIDE AIR TEMP [C],Dew Point [C],VCAS [Knots]\n"
     "5000,29.80,30,18,120\n",
     {"day", "--units", "aviation"},
     {5111.1249740031366,
      4.8738392014644811,
      30.0,
      25.126160798535519,
      32.404074348382116,
      839.57327748176287,
      20.591286944306158,
      18.0,
      48.636347936853567,
      0.9558686925065802,
      0.82859440165977091,
      1.0520562207183758,
      0.78030097347475935,
      8235.8548321377679,
      678.47225787303504,
      135.1021491289638,
      119.99999999999999,
      119.3420055599563,
      0.19912700565311242,
      23.53519541120231,
      23.087224577906802,
      32.404074348382116}},
    {"3000 m, indicated -4 F at 0.8, RH 60 %, 250 kt EAS, English",
     "Pressure Altitude [Meters],Indicated Temp [F],Recovery Factor,Rel Humidity [%],VEQV [Knots]\n"
     "3000,-4,0.8,60,250\n",
     {"day", "--units", "english"},
     {9842.519685,
      -4.5,
      -28.095865391694742,
      -23.595865391694742,
      -20.0,
      1464.2722733869185,
      0.76614401681868596,
      -33.471443393370696,
      60,
      0.0019334797516156585,
      0.69191870991531723,
      0.85043947460803491,
      0.81344857941877842,
      6888.0198835574299,
      1029.5770374602007,
      467.84229217803713,
      425.21845842505705,
      421.95343945489339,
      0.454402414929657,
      222.79341643028418,
      211.59979035446283,
      -17.976033652076315}},
    {"12 km, deviation -9 F, 1800 km/h TAS (supersonic), SI",
     "Pressure Altitude [Km],Deviation [F],VTAS [Km/h]\n12,-9,1800\n",
     {"day"},
     {12000,
      -56.5,
      -61.5,
      -5.0,
      62.918344240674845,
      19330.108175478179,
      0.0,
      kNone,
      0.0,
      0.318169437700031,
      0.19077333506516831,
      0.73451327433628319,
      0.2597301532245151,
      11851.927684506264,
      291.64325039335301,
      500.0,
      293.91254253634059,
      254.81863806662333,
      1.7144233556772749,
      63527.754339985396,
      39771.179712503875,
      62.918344240674845}},
};

TEST(DayCommand, RowsMatchTheReference)
{
    for (const DayRow& row : kDayRows) {
        SCOPED_TRACE(row.name);
        const auto run = RunCommandText(row.input, row.args);
        ASSERT_EQ(run.outcome.kind, airdata::RunOutcome::Kind::Done) << run.outcome.error;
        EXPECT_EQ(run.outcome.status, 0);
        const auto records = Records(run.output);
        ASSERT_EQ(records.size(), 2u);
        const std::vector<std::string>& cells = records[1];
        const std::size_t inputs = Records(row.input)[0].size();
        ASSERT_EQ(cells.size(), inputs + row.expected.size() + 1);
        EXPECT_EQ(cells.back(), "ok");
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            const double got = CellValue(cells[inputs + i]);
            const double want = row.expected[i];
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << records[0][inputs + i];
                continue;
            }
            // The day library agrees with the reference to a relative 1e-12; a
            // wrong unit, factor or column is off by far more than 1e-10.
            EXPECT_NEAR(got, want, 1e-10 * std::max(1.0, std::fabs(want))) << records[0][inputs + i];
        }
    }
}

TEST(DayCommand, ResultHeadersInTheUnitsChosen)
{
    const std::string input = "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n5000,15,120\n";
    struct Case {
        std::vector<std::string_view> args;
        std::string results;
    };
    const Case cases[] = {
        {{"day"},
         "Pressure Altitude [Meters],Standard Temp [C],Outside Air Temp [C],Temp Deviation [C],Indicated Temp [C],"
         "Static Pressure [Pa],Vapour Pressure [Pa],Dew Point [C],Rel Humidity [%],Density [Kg/m3],Pressure Ratio,"
         "Temp Ratio,Density Ratio,Density Altitude [Meters],Sonic Speed [M/s],VTAS [M/s],VCAS [M/s],VEQV [M/s],"
         "Mach No.,Qc [Pa],Q [Pa],Total Temp [C],status"},
        {{"day", "--units", "english", "--unit", "density altitude=Nmiles", "--unit", "Temp Deviation=K", "--unit",
          "VCAS=Knots", "--unit", "qc=In Hg"},
         "Pressure Altitude [Feet],Standard Temp [C],Outside Air Temp [C],Temp Deviation [K],Indicated Temp [C],"
         "Static Pressure [lb/Ft^2],Vapour Pressure [lb/Ft^2],Dew Point [C],Rel Humidity [%],Density [Slugs/ft3],"
         "Pressure Ratio,Temp Ratio,Density Ratio,Density Altitude [Nmiles],Sonic Speed [Ft/s],VTAS [Ft/s],"
         "VCAS [Knots],VEQV [Ft/s],Mach No.,Qc [In Hg],Q [lb/Ft^2],Total Temp [C],status"},
    };
    for (const Case& c : cases) {
        const auto run = RunCommandText(input, c.args);
        ASSERT_EQ(run.outcome.kind, airdata::RunOutcome::Kind::Done) << run.error;
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')),
                  "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]," + c.results);
    }
}

// A deviation is a difference: 9 F is 5 K, not the temperature 9 F
// (260.93 K); a --unit of K for a deviation shows the same size.
TEST(DayCommand, DeviationIsADifference)
{
    const auto run = RunCommandText("Pressure Altitude [Meters],Deviation [F],MACH\n0,9,0.5\n",
                                    {"day", "--unit", "Temp Deviation=F", "--unit", "Outside Air Temp=K"});
    const auto records = Records(run.output);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][3 + 3], "Temp Deviation [F]");
    EXPECT_NEAR(CellValue(records[1][3 + 3]), 9.0, 1e-12);
    EXPECT_EQ(records[0][3 + 2], "Outside Air Temp [K]");
    EXPECT_NEAR(CellValue(records[1][3 + 2]), 293.15, 1e-9);
}

// A refused row gets the window's text and empty results, and the run goes on.
TEST(DayCommand, RefusedRowsKeepTheirPlace)
{
    const auto run = RunCommandText("Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n"
                                    "60000,15,120\n"
                                    "5000,\"15,5\",120\n"
                                    "5000,15,\n"
                                    "5000,15,120\n",
                                    {"day"});
    ASSERT_EQ(run.outcome.kind, airdata::RunOutcome::Kind::Done);
    EXPECT_EQ(run.outcome.status, 1);
    EXPECT_EQ(run.outcome.rows, 4);
    const auto records = Records(run.output);
    ASSERT_EQ(records.size(), 5u);
    const std::string blanks(22, ',');
    const std::string lines[] = {
        // The range in the column's unit, as the day window gives it.
        "60000,15,120" + blanks + ",The pressure altitude must be a number within -3280.83 ... 49212.59 Feet.",
        "5000,\"15,5\",120" + blanks +
            ",\"The outside air temperature must be a number above 0 K (-273.15 C). A decimal point is expected, not a "
            "comma.\"",
        "5000,15," + blanks +
            ",The airspeed must be a number of 0 or more that gives a true airspeed within 0.00 ... 1360.68 Knots.",
    };
    std::vector<std::string> outputLines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) outputLines.push_back(line);
    ASSERT_EQ(outputLines.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(outputLines[static_cast<std::size_t>(i) + 1], lines[i]);
    EXPECT_EQ(records[4].back(), "ok");
}

// --as-shown writes the window's formats; --digits N decimals; a dew point
// of dry air is empty, or "none" as the window shows it.
TEST(DayCommand, NumberStyles)
{
    const std::string input = "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n5000,15,120\n";
    const auto shown = Records(RunCommandText(input, {"day", "--as-shown"}).output);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1][3], "1524.000");
    EXPECT_EQ(shown[1][3 + 7], "none");
    EXPECT_EQ(shown[1][3 + 9], "1.019270");
    const auto digits = Records(RunCommandText(input, {"day", "--digits", "1"}).output);
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[1][3], "1524.0");
    EXPECT_EQ(digits[1][3 + 7], "");
    EXPECT_EQ(digits[1][3 + 9], "1.0");
    const auto shortest = Records(RunCommandText(input, {"day"}).output);
    EXPECT_EQ(shortest[1][3], "1524.0000000060961");
}

// The dialect as airdata reads and writes it: each case's rows are the
// plain row's (5000 ft, 15 C, 120 kt) with the results of that row.
TEST(DayCommand, Dialect)
{
    const std::string plain = "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n5000,15,120\n";
    const std::string plainOutput = RunCommandText(plain, {"day"}).output;
    const std::string header = plainOutput.substr(0, plainOutput.find('\n'));
    const std::string results = header.substr(
        std::string("Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]").size());
    const std::size_t rowStart = plainOutput.find('\n') + 1;
    const std::string cells = plainOutput.substr(rowStart + std::string("5000,15,120").size());
    ASSERT_EQ(cells.substr(cells.size() - 4), ",ok\n");
    const std::string entries = "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]";
    struct Case {
        const char* name;
        std::string input;
        std::string output;
        std::vector<std::string_view> args = {"day"};
    };
    const Case cases[] = {
        {"quoted fields",
         "\"Pressure Altitude [Feet]\",\"Outside Air Temp [C]\",\"VCAS [Knots]\"\n\"5000\",15,\"120\"\n", plainOutput},
        {"doubled quotes and a quoted line break, passed through",
         "Note," + entries + "\n\"say \"\"hi\"\"\nthere\",5000,15,120\n",
         "Note," + header + "\n\"say \"\"hi\"\"\nthere\",5000,15,120" + cells},
        {"CRLF", entries + "\r\n5000,15,120\r\n", plainOutput},
        {"no line end at the end", entries + "\n5000,15,120", plainOutput},
        {"a byte-order mark", "\xEF\xBB\xBF" + entries + "\n5000,15,120\n", plainOutput},
        {"a comment line", "# flight 12, point 3\n" + entries + "\n5000,15,120\n", plainOutput},
        {"an empty cell passed through", "Time," + entries + "\n,5000,15,120\n",
         "Time," + header + "\n,5000,15,120" + cells},
        {"an unknown column with a unit", "Test Point [#]," + entries + "\n7,5000,15,120\n",
         "Test Point [#]," + header + "\n7,5000,15,120" + cells},
        {"a short row", entries + ",Time\n5000,15,120\n", entries + ",Time" + results + "\n5000,15,120," + cells},
        {"names and units whatever their case and spacing",
         "pressurealtitude[FEET], outside air temp [ c ],vcas [kNoTs]\n5000,15,120\n",
         "pressurealtitude[FEET], outside air temp [ c ],vcas [kNoTs]" + results + "\n5000,15,120" + cells},
        {"blanks around a number", entries + "\n 5000 ,15,\t120\n", header + "\n 5000 ,15,\t120" + cells},
        {"a tab in a quoted name passed through, still a comma file", "\"Time\tUTC\"," + entries + "\n1,5000,15,120\n",
         "\"Time\tUTC\"," + header + "\n1,5000,15,120" + cells},
    };
    for (const Case& c : cases) {
        const auto run = RunCommandText(c.input, c.args);
        EXPECT_EQ(run.outcome.kind, airdata::RunOutcome::Kind::Done) << c.name;
        EXPECT_EQ(run.output, c.output) << c.name;
    }

    // A tab in the header line, or --tsv: the output is tab-separated too.
    std::string tabs = plainOutput;
    for (char& c : tabs)
        if (c == ',') c = '\t';
    std::string tabInput = plain;
    for (char& c : tabInput)
        if (c == ',') c = '\t';
    EXPECT_EQ(RunCommandText(tabInput, {"day"}).output, tabs);
    EXPECT_EQ(RunCommandText("VCAS [Knots]\n120\n", {"day", "--tsv"}).outcome.error,
              "missing column: 'Pressure Altitude [UNIT]' or 'Altimeter Reading [UNIT]'");
    const std::string oneColumnTab = "Pressure Altitude [Feet],Outside Air Temp [C]\tVCAS [Knots]\n5000,15\t120\n";
    // With --tsv a comma is a part of a name.
    EXPECT_EQ(RunCommandText(oneColumnTab, {"day", "--tsv"}).outcome.error,
              "missing column: 'Pressure Altitude [UNIT]' or 'Altimeter Reading [UNIT]'");

    // A long row, a quote inside a field, an empty file: faults of the file.
    struct Fault {
        std::string input;
        const char* error;
    };
    const Fault faults[] = {
        {entries + "\n5000,15,120\n5000,15,120,9\n", "line 3: 4 fields, the header has 3"},
        {entries + "\n5000,1\"5,120\n",
         "line 2: a quote inside a field that is not quoted (quote the whole field and double its quotes)"},
        {"", "no header row"},
        {"# only a comment\n", "no header row"},
    };
    for (const Fault& f : faults) {
        const auto run = RunCommandText(f.input, {"day"});
        EXPECT_EQ(run.outcome.kind, airdata::RunOutcome::Kind::InputFault) << f.input;
        EXPECT_EQ(run.outcome.error, f.error);
    }
}

TEST(DayCommand, HeaderFaults)
{
    struct Case {
        const char* header;
        const char* error;
    };
    const Case cases[] = {
        {"Outside Air Temp [C],VCAS [Knots]",
         "missing column: 'Pressure Altitude [UNIT]' or 'Altimeter Reading [UNIT]'"},
        {"Pressure Altitude [Feet],VCAS [Knots]",
         "missing column: 'Outside Air Temp [UNIT]', 'Deviation [UNIT]' or 'Indicated Temp [UNIT]'"},
        {"Pressure Altitude [Feet],Deviation [C]",
         "missing column: 'VTAS [UNIT]', 'VCAS [UNIT]', 'VEQV [UNIT]' or 'MACH'"},
        {"Pressure Altitude [Feet],Altimeter Reading [Feet],Deviation [C],MACH",
         "two columns for one entry: 'Pressure Altitude [Feet]' and 'Altimeter Reading [Feet]'"},
        {"Pressure Altitude [Feet],Deviation [C],Outside Air Temp [C],MACH",
         "two columns for one entry: 'Deviation [C]' and 'Outside Air Temp [C]'"},
        {"Pressure Altitude [Feet],Deviation [C],MACH,VCAS [Knots]",
         "two columns for one entry: 'MACH' and 'VCAS [Knots]'"},
        {"Pressure Altitude [Feet],Deviation [C],Dew Point [C],Rel Humidity [%],MACH",
         "two columns for one entry: 'Dew Point [C]' and 'Rel Humidity [%]'"},
        {"Pressure Altitude [Furlongs],Deviation [C],MACH",
         "column 'Pressure Altitude [Furlongs]': unknown unit 'Furlongs': Meters, Feet, mm, inches, Yards, Miles, "
         "Km, Nmiles"},
        {"Pressure Altitude,Deviation [C],MACH",
         "column 'Pressure Altitude': no unit: Meters, Feet, mm, inches, Yards, Miles, Km, Nmiles"},
        {"Pressure Altitude [m],Deviation [C],MACH [Knots]", "column 'Pressure Altitude [m]': unknown unit 'm': "
                                                             "Meters, Feet, mm, inches, Yards, Miles, Km, Nmiles"},
        {"Pressure Altitude [Meters],Deviation [C],MACH [Knots]",
         "column 'MACH [Knots]': a pure number, without a unit"},
        {"Altimeter Reading [Feet],Deviation [C],MACH",
         "missing column: 'Altimeter Setting [UNIT]' for 'Altimeter Reading [Feet]'"},
        {"Pressure Altitude [Feet],Altimeter Setting [In Hg],Deviation [C],MACH",
         "column 'Altimeter Setting [In Hg]': read only with 'Altimeter Reading [UNIT]'"},
        {"Pressure Altitude [Feet],Indicated Temp [C],MACH",
         "missing column: 'Recovery Factor' for 'Indicated Temp [C]'"},
        {"Pressure Altitude [Feet],Deviation [C],Recovery Factor,MACH",
         "column 'Recovery Factor': read only with 'Indicated Temp [UNIT]'"},
        {"Pressure Altitude [Feet],Deviation [C],Rel Humidity [percent],MACH",
         "column 'Rel Humidity [percent]': unknown unit 'percent': %"},
    };
    for (const Case& c : cases) {
        const auto run = RunCommandText(std::string(c.header) + "\n1,2,3\n", {"day"});
        EXPECT_EQ(run.outcome.kind, airdata::RunOutcome::Kind::HeaderFault) << c.header;
        EXPECT_EQ(run.outcome.error, c.error);
        EXPECT_EQ(run.output, "");
    }
}

TEST(DayCommand, UnitChoiceFaults)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    const Case cases[] = {
        {{"day", "--unit", "Altitude=Feet"}, "unknown result 'Altitude' in '--unit'"},
        {{"day", "--unit", "VTAS=Furlongs"},
         "unknown unit 'Furlongs' for 'VTAS' in '--unit': M/s, Ft/s, Km/h, Knots, mph"},
        {{"day", "--unit", "Mach No.=Knots"}, "unknown unit 'Knots' for 'Mach No.' in '--unit': none"},
        {{"day", "--unit", "rel humidity=Percent"}, "unknown unit 'Percent' for 'Rel Humidity' in '--unit': %"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunCommandText("", c.args).error, c.error);
}

}  // namespace
