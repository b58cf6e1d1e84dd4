// The "Sweep" and "Save To File" buttons of the main dialog: stepping one
// entry over a range into the sweep table, and saving that table as a
// tab-separated text file or, at full precision, as a CSV file.
#include "calculator/SweepFileSave.h"

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "delimited/ColumnHeader.h"
#include "delimited/RecordWriter.h"
#include "toolkit/api/NumberText.h"
#include "utilities/SafeFile/SafeFileWriter.h"
#include "calculator/ResultTable.h"
#include "calculator/SpokenText.h"
#include "calculator/StoredValues.h"
#include "calculator/SweepDlg.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"
#include "utilities/TextFunctions/TextFunctions.h"

namespace vennic {

namespace {

constexpr int kStartPauseMs = 1000;  // the start value stays in view this long

bool WriteLine(SafeFileWriter& file, const char* line, int length)
{
    return file.Write(line, static_cast<std::size_t>(length)) && file.Write("\n", 1);
}

// The save dialog's file types are the text file (0, the default) and CSV.
constexpr std::size_t kCsvFileType = 1;

// Where the Mach number, which has no output of its own, is among the results.
constexpr std::size_t kMachResult = static_cast<std::size_t>(&ResultOf(&AtmosphereData::mach) - kResults);

std::size_t ResultIndex(const Output& output) { return static_cast<std::size_t>(output.descriptor->result - kResults); }

}  // namespace

// --- the file ----------------------------------------------------------------------

bool WriteSweepFile(StoredValues& table, const SweepRecord& sweep, int rowCount, const std::string& path,
                    std::string& reason)
{
    SafeFileWriter file;
    bool ok = file.Open(path);
    int length = 0;
    const char* line = nullptr;
    if (ok) {
        line = table.HeaderLine(length);
        ok = WriteLine(file, line, length);
    }
    if (ok) {
        line = table.UnitsLine(sweep, length);
        ok = WriteLine(file, line, length);
    }
    for (int row = 0; ok && row < rowCount; ++row) {
        line = table.RowLine(row, length);
        ok = WriteLine(file, line, length);
    }
    ok = ok && file.Flush();
    ok = file.Close() && ok;
    if (!ok) {
        reason = file.Error();
    }
    return ok;
}

bool WriteSweepCsv(const SweepRecord& sweep, const std::string& path, std::string& reason)
{
    SafeFileWriter file;
    bool ok = file.Open(path);
    delimited::RecordWriter writer(
        [&](std::string_view record) { ok = ok && file.Write(record.data(), record.size()); });

    std::vector<std::string> fields;
    fields.push_back(delimited::ColumnHeaderText({sweep.EntryName(), sweep.EntryUnit()}));
    const std::vector<std::string>& units = sweep.ResultUnits();
    for (std::size_t i = 0; i < std::size(kResults); ++i)
        fields.push_back(delimited::ColumnHeaderText({kResults[i].name, i < units.size() ? units[i] : ""}));
    if (ok) writer.Write(std::span<const std::string>(fields));

    // Each row's entry as it was computed, read from its field's text, so
    // that the row's entry and results agree to the last bit.
    const std::vector<double>& entries = sweep.ComputedEntries();
    const std::vector<std::vector<double>>& results = sweep.Results();
    for (std::size_t row = 0; ok && row < entries.size() && row < results.size(); ++row) {
        fields.assign(1, toolkit::RoundTripText(entries[row]));
        for (const double result : results[row]) fields.push_back(toolkit::RoundTripText(result));
        writer.Write(std::span<const std::string>(fields));
    }
    ok = ok && file.Flush();
    ok = file.Close() && ok;
    if (!ok) {
        reason = file.Error();
    }
    return ok;
}

std::string FolderOfPath(const std::string& path)
{
    const std::size_t separator = path.rfind('/');
    if (separator == std::string::npos) {
        return path;
    }
    return separator == 0 ? std::string("/") : path.substr(0, separator);
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return "/";
}

std::string SaveFailureText(const std::string& path, const std::string& reason)
{
    return "The sweep table could not be saved to \"" + path + "\": " + reason + ".";
}

// --- the handlers ------------------------------------------------------------------

std::string VennicDlg::OutputText(int valueId) const
{
    if (valueId == IDC_MACH) {
        return machText;
    }
    for (const Output& output : outputs) {
        if (output.descriptor->valueId == valueId) {
            return output.valueText;
        }
    }
    return {};
}

std::string VennicDlg::OutputUnitName(int valueId) const
{
    for (const Output& output : outputs) {
        if (output.descriptor->valueId == valueId && output.slot.dimension) {
            return output.slot.dimension->CurrentUnitName();
        }
    }
    return {};
}

std::vector<double> VennicDlg::ResultValues() const
{
    std::vector<double> values(std::size(kResults), 0.0);
    if (results == nullptr) return values;
    for (const Output& output : outputs) {
        const ResultInfo& result = *output.descriptor->result;
        values[ResultIndex(output)] = output.slot.dimension->Convert(output.slot.currentUnitId, results->*result.field,
                                                                     output.slot.baseUnitId);
    }
    values[kMachResult] = results->mach;
    return values;
}

void VennicDlg::RunSweep()
{
    sweepActive = true;
    const bool saveWasActive = dialog->IsControlEnabled(IDC_SAVE_TO_FILE);
    for (const int id : {IDC_ALTITUDE_ENTRY, IDC_SPEED_ENTRY, IDC_SWEEP, IDC_SAVE_TO_FILE}) {
        dialog->EnableControl(id, false);
    }

    SweepDlg sweep(*dialog);
    sweep.SetUnitNames(altitudeRow.unitText, speedRow.unitText);
    sweep.SetKindNames(altitudeRow.kindText, speedRow.kindText);
    const bool accepted = sweep.DoModal() == toolkit::IdOk;

    if (accepted) {
        const double start = sweep.Start();
        const double step = sweep.Step();
        const double stop = sweep.Stop();
        const EntryRow& sweptRow = sweep.SweepsAltitude() ? altitudeRow : speedRow;
        double& swept = sweep.SweepsAltitude() ? altitudeRow.entry : speedRow.entry;
        sweepRecord.Begin(sweptRow.kindText, sweptRow.unitText, *this);
        const auto showEntries = [&] {
            altitudeRow.entryText = FormatNumber(altitudeRow.entry, 4);
            speedRow.entryText = FormatNumber(speedRow.entry, 4);
            dialog->UpdateData(false);
        };
        dialog->SetText(IDC_SWEEP, "In progess");
        dialog->UpdateData(false);
        dialog->Announce(SweepStartedText(sweptRow.kindText, start, stop, step, sweptRow.unitText));

        // The start value is shown, not computed or stored.
        double value = start;
        swept = value;
        showEntries();
        if (sweepPause) {
            sweepPause(kStartPauseMs);
        } else {
            dialog->Pause(kStartPauseMs);
        }

        int count = 0;
        while (value < stop) {
            const double next = value + step;  // added up, as the user would step
            if (!(next > value)) {
                break;  // a step too small to move the value would never reach the stop
            }
            value = next;
            swept = value;
            showEntries();
            EnterValues(EntryReading::LeadingNumber);
            storedValues.StoreRow(count);
            sweepRecord.Add(value, swept, ResultValues());
            ++count;
            dialog->Pause(0);  // the window shows each step's values as they pass
        }
        rowCount = count;
        const EntryRow& fixedRow = sweep.SweepsAltitude() ? speedRow : altitudeRow;
        sweepRecord.SetFixedEntry(fixedRow.kindText, fixedRow.entry, fixedRow.unitText);
        dialog->Announce(SweepFinishedText(count));
        dialog->EnableMenuEntry(IDM_PLOTSWEEP, true);
        if (plotView) plotView->Refresh();
    }

    // A cancelled sweep leaves the last table and its "Save To File" as they were.
    for (const int id : {IDC_ALTITUDE_ENTRY, IDC_SPEED_ENTRY, IDC_SWEEP}) {
        dialog->EnableControl(id, true);
    }
    dialog->EnableControl(IDC_SAVE_TO_FILE, accepted || saveWasActive);
    sweepActive = false;
    dialog->SetText(IDC_SWEEP, "Sweep");
}

void VennicDlg::SaveToFile()
{
    toolkit::SaveFileRequest request;
    request.title = "File Saving";
    request.fileTypeLabel = "txt";
    request.fileTypePattern = "*.txt";
    request.defaultExtension = "txt";
    request.moreFileTypes = {{"CSV", "*.csv", "csv"}};
    request.initialFolder = folderKnown ? saveFolder : HomeFolder();
    request.initialName = "";
    request.confirmReplace = true;
    request.pathCapacity = 500;

    const std::optional<toolkit::SaveFileChoice> chosen = dialog->ChooseSaveFile(request);
    if (!chosen) {
        // Nothing is lost: the table can still be saved.
        fileOpen = false;
        return;
    }
    savePath = chosen->path;
    saveFolder = FolderOfPath(savePath);
    folderKnown = true;

    std::string reason;
    fileOpen = chosen->fileType == kCsvFileType ? WriteSweepCsv(sweepRecord, savePath, reason)
                                                : WriteSweepFile(storedValues, sweepRecord, rowCount, savePath, reason);
    if (!fileOpen) {
        // The user must know, and can try another file: the button stays active.
        dialog->MessageBox(SaveFailureText(savePath, reason));
        return;
    }
    dialog->EnableControl(IDC_SAVE_TO_FILE, false);
    dialog->Announce(SavedText(rowCount, savePath));
}

}  // namespace vennic
