#pragma once
// The sweep table: one row of thirteen output texts per sweep step, and the
// three kinds of line of the saved file built from it (titles, units, a row).
// Every field of a line is followed by a tab; the caller adds the line feed.

#include "calculator/ResultTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vennic {

class SweepOutputs;
class SweepRecord;

inline constexpr int kSweepColumns = 13;
// Rows the table holds from the start; a longer sweep makes it grow.
inline constexpr int kSweepRowsAtStart = 1000;

// One column of the table and of the file: its 14-character title, the
// output value field whose text (and unit) it holds and the result that
// field shows.
struct SweepColumn {
    const char* title;
    int valueId;
    const ResultInfo* result;
};

// Whether the column's result is shown in a unit; the Mach number's is not,
// and its unit cell is three blanks.
bool HasUnit(const SweepColumn& column);

// The columns in file order.
extern const std::array<SweepColumn, kSweepColumns> kSweepColumnTable;

using SweepRow = std::array<std::string, kSweepColumns>;

class StoredValues {
public:
    // outputs must outlive the table.
    explicit StoredValues(const SweepOutputs& outputs);

    // Row row's cells = the outputs' current texts, in column order. A row
    // beyond the end makes the table grow to hold it; a negative row is ignored.
    void StoreRow(int row);

    // Each returns the line built into the line buffer, valid until the next
    // call, and its number of characters in length. The unit line names the
    // units the rows of sweep were computed in (even after a unit list
    // changed: the cells keep the values as they were shown), or the outputs'
    // current ones when sweep has not run.
    const char* HeaderLine(int& length);
    const char* UnitsLine(const SweepRecord& sweep, int& length);
    // A row never stored (or outside the table) has empty cells.
    const char* RowLine(int row, int& length);

    int RowCapacity() const { return std::max(kSweepRowsAtStart, static_cast<int>(rows.size())); }
    // The text of a cell as stored; empty outside the table.
    const std::string& Cell(int row, int column) const;
    // The column of output value field valueId, -1 when none holds it.
    static int ColumnOf(int valueId);

private:
    const char* Finish(int& length) const;
    const SweepOutputs& outputs;
    std::vector<SweepRow> rows;  // up to the last row stored; the rest of the capacity is empty
    std::string lineBuffer;
};

}  // namespace vennic
