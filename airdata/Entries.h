// The entry columns of a header: which column holds which entry of a
// command, in which unit, and the entries' values read from a row.
#pragma once

#include "airdata/Columns.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace airdata {

// An entry a column may hold: its name (the column's name, matched whatever
// its case and spacing), its scale, and the entry it gives: the columns of
// one entry are its ways of being given, and a header holds one at most.
struct EntrySpec {
    std::string name;
    Scale scale;
    int entry;
};

// The column of one EntrySpec in a header.
struct EntryColumn {
    int column = -1;                 // -1: the header has none
    std::string header;              // the column's header as it stands
    int unitId = unit::kPureNumber;  // of its cells
    Conversion conversion{Scale::PureNumber, unit::kPureNumber};
    std::string unitName;  // of its cells, as the unit lists show it; empty for none

    bool Given() const { return column >= 0; }
};

// The columns of the specs in the header, one per spec, or nothing with the
// one line of the fault in error: a column of an entry with a unit its scale
// doesn't have (or without one where the scale needs one), or two columns
// for one entry. Columns that name no entry are the caller's to pass through.
std::optional<std::vector<EntryColumn>> FindEntryColumns(std::span<const EntrySpec> specs,
                                                         std::span<const std::string> header, std::string& error);

// "'Name [UNIT]'", the header a message asks for.
std::string WantedHeader(const EntrySpec& spec);
// "'A [UNIT]', 'B [UNIT]' or 'C'": the headers of specs, one of which a message asks for.
std::string WantedHeaders(std::span<const EntrySpec> specs);

// The value of an entry's cell in its base unit: NaN for a cell that holds
// no number (an empty or missing cell too), which the computations refuse.
double EntryValue(EntryColumn& column, std::span<const std::string> row);

// The cell of an entry in a row; empty for a missing cell.
const std::string& CellOf(const EntryColumn& column, std::span<const std::string> row);

// The windows' refusal text for a cell: with a comma where the decimal
// point belongs, said as the windows say it.
std::string RefusalText(const std::string& message, const std::string& cell);

}  // namespace airdata
