#include "airdata/Entries.h"

#include "delimited/ColumnHeader.h"
#include "delimited/CommandLine.h"
#include "toolkit/api/NumberText.h"

#include <limits>

namespace airdata {

std::string WantedHeader(const EntrySpec& spec)
{
    if (spec.scale == Scale::PureNumber) return delimited::Quoted(spec.name);
    if (spec.scale == Scale::Percent) return delimited::Quoted(spec.name + " [%]");
    return delimited::Quoted(spec.name + " [UNIT]");
}

std::string WantedHeaders(std::span<const EntrySpec> specs)
{
    std::string text;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (i > 0) text += i + 1 == specs.size() ? " or " : ", ";
        text += WantedHeader(specs[i]);
    }
    return text;
}

std::optional<std::vector<EntryColumn>> FindEntryColumns(std::span<const EntrySpec> specs,
                                                         std::span<const std::string> header, std::string& error)
{
    std::vector<EntryColumn> columns(specs.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        const delimited::ColumnHeader parsed = delimited::ParseColumnHeader(header[c]);
        for (std::size_t s = 0; s < specs.size(); ++s) {
            const EntrySpec& spec = specs[s];
            if (!delimited::SameKey(parsed.name, spec.name)) continue;
            const std::optional<ColumnUnit> unit = FindUnit(spec.scale, parsed.unit);
            if (!unit) {
                error = "column " + delimited::Quoted(header[c]) + ": ";
                if (spec.scale == Scale::PureNumber) {
                    error += "a pure number, without a unit";
                } else {
                    error += parsed.unit.empty() ? "no unit" : "unknown unit " + delimited::Quoted(parsed.unit);
                    error += ": " + UnitNames(spec.scale);
                }
                return std::nullopt;
            }
            for (std::size_t other = 0; other < specs.size(); ++other) {
                if (specs[other].entry == spec.entry && columns[other].Given()) {
                    error = "two columns for one entry: " + delimited::Quoted(columns[other].header) + " and " +
                            delimited::Quoted(header[c]);
                    return std::nullopt;
                }
            }
            columns[s] = {static_cast<int>(c), header[c], unit->id, Conversion(spec.scale, unit->id), unit->name};
        }
    }
    return columns;
}

const std::string& CellOf(const EntryColumn& column, std::span<const std::string> row)
{
    static const std::string kMissing;
    const auto at = static_cast<std::size_t>(column.column);
    return column.Given() && at < row.size() ? row[at] : kMissing;
}

double EntryValue(EntryColumn& column, std::span<const std::string> row)
{
    const std::optional<double> value = toolkit::ParseNumber(CellOf(column, row));
    if (!value) return std::numeric_limits<double>::quiet_NaN();
    return column.conversion.ToBase(*value);
}

std::string RefusalText(const std::string& message, const std::string& cell)
{
    if (!toolkit::ParseNumber(cell) && cell.find(',') != std::string::npos)
        return message + " A decimal point is expected, not a comma.";
    return message;
}

}  // namespace airdata
