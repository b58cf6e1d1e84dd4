// The sweep table and the lines of the saved sweep file.
#include "calculator/StoredValues.h"

#include <cstddef>

#include "calculator/SweepOutputs.h"
#include "calculator/SweepPlot.h"
#include "calculator/Vennic_Defines.h"
#include "units/UnitTable.h"

namespace vennic {

using R = AtmosphereData;

const std::array<SweepColumn, kSweepColumns> kSweepColumnTable = {{
    // clang-format off
    {"     Alt      ", IDC_ALTITUDE, &ResultOf(&R::altitude)},
    {"      Ps      ", IDC_STATIC_PRESSURE, &ResultOf(&R::ps)},
    {"   Density    ", IDC_DENSITY, &ResultOf(&R::rho)},
    {"   Sonic Spd  ", IDC_SONIC_SPEED, &ResultOf(&R::sonicSpeed)},
    {"     OAT      ", IDC_STATIC_TEMP, &ResultOf(&R::oat)},
    {"    Vtas      ", IDC_VTAS, &ResultOf(&R::vtas)},
    {"     Pt       ", IDC_TOTAL_PRESSURE, &ResultOf(&R::pt)},
    {"     Qc       ", IDC_IMPACT_PRESSURE, &ResultOf(&R::qc)},
    {"     q        ", IDC_DYNAMIC_PRESSURE, &ResultOf(&R::q)},
    {"    Vcas      ", IDC_VCAS, &ResultOf(&R::vcas)},
    {"   Veqv       ", IDC_VEQV, &ResultOf(&R::veqv)},
    {"   Mach       ", IDC_MACH, &ResultOf(&R::mach)},
    {"    TAT       ", IDC_TOTAL_TEMP, &ResultOf(&R::tat)},
    // clang-format on
}};

bool HasUnit(const SweepColumn& column) { return !unit::IsPureNumber(column.result->baseUnitId); }

// The rows at start are empty: they take memory only once a sweep stores
// them, so the calculator's start doesn't build 13000 empty texts.
StoredValues::StoredValues(const SweepOutputs& outputs) : outputs(outputs) {}

void StoredValues::StoreRow(int row)
{
    if (row < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows.size()) {
        rows.resize(index + 1);
    }
    for (std::size_t column = 0; column < kSweepColumnTable.size(); ++column) {
        rows[index][column] = outputs.OutputText(kSweepColumnTable[column].valueId);
    }
}

const char* StoredValues::HeaderLine(int& length)
{
    lineBuffer.clear();
    for (const SweepColumn& column : kSweepColumnTable) {
        lineBuffer += column.title;
        lineBuffer += '\t';
    }
    return Finish(length);
}

const char* StoredValues::UnitsLine(const SweepRecord& sweep, int& length)
{
    lineBuffer.clear();
    for (const SweepColumn& column : kSweepColumnTable) {
        if (!HasUnit(column)) {
            lineBuffer += "   ";  // the Mach number's
        } else {
            lineBuffer += sweep.HasRun() ? sweep.UnitOf(column.valueId) : outputs.OutputUnitName(column.valueId);
        }
        lineBuffer += '\t';
    }
    return Finish(length);
}

const char* StoredValues::RowLine(int row, int& length)
{
    lineBuffer.clear();
    const bool stored = row >= 0 && static_cast<std::size_t>(row) < rows.size();
    for (std::size_t column = 0; column < kSweepColumnTable.size(); ++column) {
        if (stored) {
            lineBuffer += rows[static_cast<std::size_t>(row)][column];
        }
        lineBuffer += '\t';
    }
    return Finish(length);
}

const std::string& StoredValues::Cell(int row, int column) const
{
    static const std::string empty;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || column < 0 || column >= kSweepColumns) return empty;
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int StoredValues::ColumnOf(int valueId)
{
    for (std::size_t column = 0; column < kSweepColumnTable.size(); ++column)
        if (kSweepColumnTable[column].valueId == valueId) return static_cast<int>(column);
    return -1;
}

const char* StoredValues::Finish(int& length) const
{
    length = static_cast<int>(lineBuffer.size());
    return lineBuffer.c_str();
}

}  // namespace vennic
