#pragma once
// Saving the sweep table: the file's content and the choice of folder. The
// handlers of "Sweep" and "Save To File" (VennicDlg::RunSweep, SaveToFile)
// live in SweepFileSave.cpp too.

#include <string>

namespace vennic {

class StoredValues;
class SweepRecord;

// Writes the title line, the unit line (of sweep's units: StoredValues::UnitsLine)
// and rows 0 ... rowCount - 1 of table to
// path, each line ended by a line feed alone, through SafeFileWriter. False,
// with the reason in reason, when any part of the save failed; the file that
// was at path (if any) is then left as it was, unless it isn't a regular file.
bool WriteSweepFile(StoredValues& table, const SweepRecord& sweep, int rowCount, const std::string& path,
                    std::string& reason);

// Writes the sweep as CSV (RFC 4180, lines ended by a line feed) to path,
// through SafeFileWriter: a header of "Name [Unit]" columns, the swept entry
// in the unit it was swept in and then every result (ResultTable.h, in its
// order) in the unit of the sweep, then one record per row with each number
// as the shortest text that reads back as the same double. False, with the
// reason in reason, as WriteSweepFile.
bool WriteSweepCsv(const SweepRecord& sweep, const std::string& path, std::string& reason);

// The folder part of a chosen path: the path cut at its last separator
// ("/data/ann/a.txt" gives "/data/ann", "/a.txt" gives "/"); a path without a
// separator stays as it is.
std::string FolderOfPath(const std::string& path);

// Where the first save dialog of a run opens: the user's home folder.
std::string HomeFolder();

// The message shown when a save fails.
std::string SaveFailureText(const std::string& path, const std::string& reason);

}  // namespace vennic
