#include "calculator/SweepPlot.h"

#include "calculator/ResultsText.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepOutputs.h"
#include "toolkit/api/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace vennic {

namespace {

const ShownOutput* Shown(int valueId)
{
    const auto& shown = ShownOutputs();
    const auto it = std::find_if(shown.begin(), shown.end(),
                                 [valueId](const ShownOutput& output) { return output.valueId == valueId; });
    return it == shown.end() ? nullptr : &*it;
}

// The number a table cell holds ("   100.000 "), independent of the locale;
// nothing when it holds no finite number.
bool ReadCell(const std::string& cell, double& value)
{
    const std::string text = TrimBlanks(cell);
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && std::isfinite(value);
}

std::size_t ResultIndex(const SweepColumn& column) { return static_cast<std::size_t>(column.result - kResults); }

std::string WithUnit(const std::string& value, const std::string& unit)
{
    return unit.empty() ? value : value + " " + unit;
}

}  // namespace

void SweepRecord::Begin(const std::string& name, const std::string& unit, const SweepOutputs& outputs)
{
    hasRun = true;
    entryName = name;
    entryUnit = unit;
    values.clear();
    computedEntries.clear();
    results.clear();
    resultUnits.assign(std::size(kResults), std::string());
    for (const SweepColumn& column : kSweepColumnTable)
        if (HasUnit(column)) resultUnits[ResultIndex(column)] = outputs.OutputUnitName(column.valueId);
}

std::string SweepRecord::UnitOf(int valueId) const
{
    const int column = StoredValues::ColumnOf(valueId);
    if (column < 0 || resultUnits.empty()) return {};
    return resultUnits[ResultIndex(kSweepColumnTable[static_cast<std::size_t>(column)])];
}

std::string SweepRecord::FixedEntryText() const
{
    return fixedName.empty() ? std::string() : fixedName + " " + WithUnit(toolkit::ShortestText(fixedValue), fixedUnit);
}

std::string AxisTitle(const std::string& quantity, const std::string& unit)
{
    return unit.empty() ? quantity : quantity + " (" + unit + ")";
}

PlotSeries SweepSeries(const SweepRecord& sweep, const StoredValues& table, int valueId)
{
    PlotSeries series;
    series.xTitle = AxisTitle(sweep.EntryName(), sweep.EntryUnit());
    const ShownOutput* output = Shown(valueId);
    const int column = table.ColumnOf(valueId);
    if (output == nullptr || column < 0) return series;
    series.yTitle = AxisTitle(output->name, sweep.UnitOf(valueId));
    const std::vector<double>& swept = sweep.Values();
    for (std::size_t row = 0; row < swept.size(); ++row) {
        double y = 0;
        if (!ReadCell(table.Cell(static_cast<int>(row), column), y) || !std::isfinite(swept[row])) continue;
        series.x.push_back(swept[row]);
        series.y.push_back(y);
        series.rows.push_back(static_cast<int>(row));
    }
    return series;
}

std::pair<std::string, std::string> PointCells(const SweepRecord& sweep, const StoredValues& table, int valueId,
                                               int row)
{
    const ShownOutput* output = Shown(valueId);
    const std::vector<double>& swept = sweep.Values();
    if (output == nullptr || row < 0 || static_cast<std::size_t>(row) >= swept.size()) return {};
    const std::string value = TrimBlanks(table.Cell(row, table.ColumnOf(valueId)));
    return {sweep.EntryName() + " " +
                WithUnit(toolkit::ShortestText(swept[static_cast<std::size_t>(row)]), sweep.EntryUnit()),
            output->name + " " + WithUnit(value, sweep.UnitOf(valueId))};
}

std::string PointText(const SweepRecord& sweep, const StoredValues& table, int valueId, int row)
{
    const auto [entry, output] = PointCells(sweep, table, valueId, row);
    return entry.empty() ? std::string() : entry + ", " + output;
}

std::string PlotDescription(const SweepRecord& sweep, const StoredValues& table, int valueId)
{
    const ShownOutput* output = Shown(valueId);
    if (output == nullptr) return {};
    const PlotSeries series = SweepSeries(sweep, table, valueId);
    const std::size_t count = series.x.size();
    std::string text = output->name + " against " + sweep.EntryName() + ", " + std::to_string(count) +
                       (count == 1 ? " point" : " points");
    if (count == 0) return text;
    // One value, or "low to high".
    const auto range = [](const std::string& low, const std::string& high) {
        return low == high ? low : low + " to " + high;
    };
    const auto [xLow, xHigh] = std::minmax_element(series.x.begin(), series.x.end());
    const auto [yLow, yHigh] = std::minmax_element(series.y.begin(), series.y.end());
    const auto cell = [&](std::vector<double>::const_iterator at) {
        const int row = series.rows[static_cast<std::size_t>(at - series.y.begin())];
        return TrimBlanks(table.Cell(row, table.ColumnOf(valueId)));
    };
    text += ", " + sweep.EntryName() + " " +
            WithUnit(range(toolkit::ShortestText(*xLow), toolkit::ShortestText(*xHigh)), sweep.EntryUnit());
    text += ", " + output->name + " " + WithUnit(range(cell(yLow), cell(yHigh)), sweep.UnitOf(valueId));
    return text;
}

int MovedCursor(int current, int count, CursorMove move)
{
    if (count <= 0) return -1;
    const int last = count - 1;
    if (current < 0 || current > last) return move == CursorMove::Last ? last : 0;
    const int tenth = std::max(1, count / 10);
    switch (move) {
    case CursorMove::Previous: return std::max(0, current - 1);
    case CursorMove::Next: return std::min(last, current + 1);
    case CursorMove::TenthBack: return std::max(0, current - tenth);
    case CursorMove::TenthOn: return std::min(last, current + tenth);
    case CursorMove::First: return 0;
    case CursorMove::Last: return last;
    }
    return current;
}

}  // namespace vennic
