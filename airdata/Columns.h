// The columns of airdata's files: entries read from cells in the unit their
// header names, results written in the unit chosen for them, each on a
// scale of the units library (its lists, names and conversions).
#pragma once

#include "delimited/CommandLine.h"
#include "units/Dimension.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace airdata {

// What a column's values are, and so which units its header may name. The
// computations take and give every value in the scale's base unit: m, K
// (a difference of kelvins for TemperatureDifference), Pa, kg/m^3, m/s.
enum class Scale {
    Length,
    Temperature,
    TemperatureDifference,  // in the degree size of a temperature unit
    Pressure,
    Density,
    Speed,
    PureNumber,  // no unit (a Mach number, a ratio, a recovery factor)
    Percent,     // "%" alone
};

// The scale of values given in a unit of the units library, by the quantity
// its record names (a unit the library doesn't know: a pure number).
Scale ScaleOfUnit(int baseUnitId);

// A unit of a column: its identifier (unit::Id) and its name as the unit
// lists show it ("Feet", "In Hg"; "%" for a percentage; empty: none).
struct ColumnUnit {
    int id = unit::kPureNumber;
    std::string name;
};

// The unit of the scale that the text names (matched whatever its case and
// spacing, delimited::SameKey), nothing when it names none. An empty text
// names the pure number's "unit"; "%" (or nothing) the percentage's.
std::optional<ColumnUnit> FindUnit(Scale scale, std::string_view text);

// The names of the scale's units, as a message lists them: "Meters, Feet, mm, ...".
std::string UnitNames(Scale scale);

// The unit of the scale in a default unit set (temperatures: C in every set).
ColumnUnit DefaultUnit(Scale scale, delimited::UnitSystem system);

// A value's conversion between a column's unit and its scale's base unit.
class Conversion {
public:
    Conversion(Scale scale, int unitId);
    double ToBase(double value);
    double FromBase(double value);

private:
    Scale scale_;
    int unitId_;
    std::shared_ptr<Dimension> units_;  // nullptr: the value is taken as it is
};

// One result of a command: its name as the windows show it, its scale and
// the printf format its window shows it with.
struct ResultSpec {
    std::string name;
    Scale scale;
    std::string format;
};

// How results are written: the shortest text that reads back as the same
// double, a fixed number of decimals, or as the windows show them.
struct NumberChoice {
    delimited::NumberStyle style = delimited::NumberStyle::Shortest;
    int digits = 0;
};

// The result columns of a run, in the units of the options (--units, then
// each --unit NAME=UNIT), and their cells.
class ResultColumns {
public:
    // Nothing, with the one line of the fault in error, for a --unit that
    // names no result or no unit of its result.
    static std::optional<ResultColumns> Choose(std::span<const ResultSpec> results, const delimited::Options& options,
                                               std::string& error);

    // "Name [Unit]" of each result, "Name" for one without a unit.
    void AppendHeaders(std::vector<std::string>& row) const;
    // The cells of values given in base units into cells (one per result),
    // each text written over the one it held, so that a run reuses their
    // storage row after row. A NaN (dry air's dew point) is an empty cell, or
    // "none" as the windows show it.
    void WriteValues(std::span<const double> values, std::span<std::string> cells);
    std::size_t Count() const { return columns_.size(); }

private:
    struct Column {
        ResultSpec spec;
        ColumnUnit unit;
        Conversion conversion;
    };
    std::vector<Column> columns_;
    NumberChoice numbers_;
};

// The text of a number in a NumberChoice; format: the window's printf format.
std::string NumberText(double value, const NumberChoice& choice, const std::string& format);
// The same text written over text's (its storage kept where it is large enough).
void AssignNumberText(std::string& text, double value, const NumberChoice& choice, const std::string& format);

}  // namespace airdata
