#pragma once
// What the plot of a sweep draws, without any window: the swept entry's values
// and the units the rows were computed in (kept with the sweep, since the
// unit lists may change afterwards), and one output's series against the
// swept entry with its axis titles. The plot window itself is Qt view code
// (SweepPlotView.h) behind the Qt-free ModelessWindow interface
// (ModelessWindow.h).

#include <string>
#include <utility>
#include <vector>

namespace vennic {

class StoredValues;
class SweepOutputs;

// One sweep as it ran.
class SweepRecord {
public:
    // A new sweep of the entry entryName ("Altitude", "MACH", ...) in entryUnit
    // ("Meters"; empty for a pure number); its rows are computed in the
    // outputs' units of now, which the sweep keeps even when a unit list
    // changes afterwards. Forgets the values of the last sweep.
    void Begin(const std::string& entryName, const std::string& entryUnit, const SweepOutputs& outputs);
    // The entry's value of the next stored row, in entryUnit.
    void Add(double value) { values.push_back(value); }
    // The same with the row as it was computed, at full precision: the entry
    // as read from its entry field (in entryUnit) and the results, one per
    // result in the order of kResults (ResultTable.h), each in the unit of
    // ResultUnits.
    void Add(double value, double computedEntry, std::vector<double> rowResults)
    {
        values.push_back(value);
        computedEntries.push_back(computedEntry);
        results.push_back(std::move(rowResults));
    }
    // The other entry, which stayed fixed while this one was swept: its kind
    // ("VCAS"), its value in its unit and the unit ("" for a pure number).
    void SetFixedEntry(const std::string& name, double value, const std::string& unit)
    {
        fixedName = name;
        fixedValue = value;
        fixedUnit = unit;
    }

    bool HasRun() const { return hasRun; }
    const std::string& EntryName() const { return entryName; }
    const std::string& EntryUnit() const { return entryUnit; }
    const std::vector<double>& Values() const { return values; }
    // The entries and results of the rows added with them.
    const std::vector<double>& ComputedEntries() const { return computedEntries; }
    const std::vector<std::vector<double>>& Results() const { return results; }
    // The unit names of the results, in the order of kResults ("" for the
    // Mach number): the units the rows are computed in.
    const std::vector<std::string>& ResultUnits() const { return resultUnits; }
    // The unit output valueId was computed in ("" for the Mach number).
    std::string UnitOf(int valueId) const;
    // The fixed entry as a plot's caption names it: "VCAS 120 Knots"; empty
    // when none was set.
    std::string FixedEntryText() const;

private:
    bool hasRun = false;
    std::string entryName;
    std::string entryUnit;
    std::vector<double> values;
    std::vector<double> computedEntries;
    std::vector<std::vector<double>> results;
    std::vector<std::string> resultUnits;  // in the order of kResults
    std::string fixedName;
    double fixedValue = 0;
    std::string fixedUnit;
};

// One output drawn against the swept entry.
struct PlotSeries {
    std::string xTitle;     // "Altitude (Meters)"
    std::string yTitle;     // "Static Pressure (KPa)", "Mach No."
    std::vector<double> x;  // swept values, in the entry's unit
    std::vector<double> y;  // the output's values, in the unit of the sweep
    std::vector<int> rows;  // the table row of each point
};

// An axis title: the quantity, and its unit in brackets when it has one.
std::string AxisTitle(const std::string& quantity, const std::string& unit);

// The series of output valueId (a value field id of ShownOutputs) over the
// rows of the last sweep. A cell that holds no finite number gives no point.
PlotSeries SweepSeries(const SweepRecord& sweep, const StoredValues& table, int valueId);

// What the plot says of one point: "Altitude 100 Meters, Static Pressure
// 100129.444 Pa", the output's value as the table holds it.
std::string PointText(const SweepRecord& sweep, const StoredValues& table, int valueId, int row);

// The same point as two cells of the points table, each with its name, value
// and unit: {"Altitude 100 Meters", "Static Pressure 100129.444 Pa"}; both
// empty for a row the sweep doesn't have.
std::pair<std::string, std::string> PointCells(const SweepRecord& sweep, const StoredValues& table, int valueId,
                                               int row);

// What a screen reader is told of a plot as it opens: what is plotted, the
// number of points and the range of each axis, the swept values in their
// shortest form and the output's as the table holds them: "VTAS against
// Altitude, 11 points, Altitude 0 to 10000 Feet, VTAS 120.000 to 143.884
// Knots". A single point gives one value per axis; no point, no range.
std::string PlotDescription(const SweepRecord& sweep, const StoredValues& table, int valueId);

// Where a keyboard cursor on a curve of count points goes from point current
// (-1: not on the curve yet). Every move from -1 but Last lands on the first
// point; a tenth is a tenth of the points, at least one; moves stop at the
// ends. -1 when there is no point.
enum class CursorMove { Previous, Next, TenthBack, TenthOn, First, Last };
int MovedCursor(int current, int count, CursorMove move);

}  // namespace vennic
