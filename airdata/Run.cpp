#include "airdata/Run.h"

#include "delimited/RecordReader.h"
#include "delimited/RecordWriter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace airdata {

namespace {

constexpr long kRowsBetweenReports = 4096;

// A batch ends early once its rows took this many bytes of the input, and a
// row longer than its share of them (bytes / rows of a batch) gives its
// storage back once written: the rows held stay about this size, plus one
// row of the longest, however long the file's rows.
constexpr std::uint64_t kBatchBytes = std::uint64_t{1} << 16;

// Rows are held padded to the header's width, one string per field however
// short the row: a wide header takes fewer rows a batch, so that a batch of
// short rows holds about kBatchBytes of strings too.
std::size_t RowsHeldAtOnce(std::size_t batchRows, std::size_t headerFields)
{
    const std::size_t rowBytes = std::max<std::size_t>(headerFields, 1) * sizeof(std::string);
    return std::clamp<std::size_t>(kBatchBytes / rowBytes, 1, std::max<std::size_t>(batchRows, 1));
}

}  // namespace

RunOutcome Run(RowCommand& command, ResultColumns& results, std::istream& in,
               std::optional<delimited::Separator> separator, const RecordOutput& output,
               const ProgressReport& progress, std::size_t batchRows)
{
    RunOutcome outcome;
    delimited::RecordReader reader(in, separator);
    std::vector<std::string> header;
    switch (reader.Next(header)) {
    case delimited::ReadStatus::Record: break;
    case delimited::ReadStatus::End:
        outcome.kind = RunOutcome::Kind::InputFault;
        outcome.error = "no header row";
        return outcome;
    case delimited::ReadStatus::Error:
        outcome.kind = RunOutcome::Kind::InputFault;
        outcome.error = delimited::ErrorMessage(reader.Error());
        return outcome;
    }
    if (!command.Bind(header, outcome.error)) {
        outcome.kind = RunOutcome::Kind::HeaderFault;
        return outcome;
    }

    bool written = true;
    delimited::RecordWriter writer([&](std::string_view text) { written = written && output(text); }, reader.Dialect());
    std::vector<std::string> line = header;
    results.AppendHeaders(line);
    line.emplace_back(kStatusHeader);
    writer.Write(std::span<const std::string>(line));

    // Up to batchRows rows are read, then computed together, then written in
    // their order. Each row's record as written is its fields, then the
    // results' cells and the status: views into storage every row reuses.
    batchRows = RowsHeldAtOnce(batchRows, header.size());
    const std::size_t count = results.Count();
    std::vector<std::vector<std::string>> batch(batchRows);
    std::vector<std::uint64_t> consumed(batchRows);  // the input's bytes read up to each row's end
    std::vector<double> values(batchRows * count);
    std::vector<std::string> refusals(batchRows);
    std::vector<std::string> cells(count);
    std::vector<std::string_view> record;
    bool refused = false;
    std::string longRow;  // the fault of a row longer than the header, which ends the run
    delimited::ReadStatus status = delimited::ReadStatus::Record;
    while (written && longRow.empty() && status == delimited::ReadStatus::Record) {
        const std::uint64_t start = reader.Consumed();
        std::size_t read = 0;
        while (read < batchRows && reader.Consumed() - start < kBatchBytes &&
               (status = reader.Next(batch[read])) == delimited::ReadStatus::Record) {
            std::vector<std::string>& fields = batch[read];
            if (fields.size() > header.size()) {
                longRow = "line " + std::to_string(reader.RecordLine()) + ": " + std::to_string(fields.size()) +
                          " fields, the header has " + std::to_string(header.size());
                break;
            }
            fields.resize(header.size());
            consumed[read++] = reader.Consumed();
        }
        const std::span<const std::vector<std::string>> rows(batch.data(), read);
        if (batchRows == 1) {
            if (read == 1) refusals[0] = command.Compute(rows[0], values);
        } else {
            command.ComputeRows(rows, std::span<double>(values).first(read * count),
                                std::span<std::string>(refusals).first(read));
        }
        for (std::size_t i = 0; i < read && written; ++i) {
            record.assign(rows[i].begin(), rows[i].end());
            if (refusals[i].empty()) {
                results.WriteValues(std::span<const double>(values).subspan(i * count, count), cells);
                record.insert(record.end(), cells.begin(), cells.end());
                record.emplace_back(kStatusOk);
            } else {
                refused = true;
                record.resize(record.size() + count);
                record.emplace_back(refusals[i]);
            }
            writer.Write(std::span<const std::string_view>(record));
            ++outcome.rows;
            if (progress && outcome.rows % kRowsBetweenReports == 0) progress(outcome.rows, consumed[i]);
        }
        for (std::size_t i = 0; i < read; ++i) {
            const std::uint64_t rowStart = i == 0 ? start : consumed[i - 1];
            if (consumed[i] - rowStart > kBatchBytes / batchRows) std::vector<std::string>().swap(batch[i]);
        }
    }
    if (!written) {
        outcome.kind = RunOutcome::Kind::WriteFailed;
        return outcome;
    }
    if (!longRow.empty()) {
        outcome.kind = RunOutcome::Kind::InputFault;
        outcome.error = std::move(longRow);
        return outcome;
    }
    if (status == delimited::ReadStatus::Error) {
        outcome.kind = RunOutcome::Kind::InputFault;
        outcome.error = delimited::ErrorMessage(reader.Error());
        return outcome;
    }
    if (progress) progress(outcome.rows, reader.Consumed());
    outcome.status = refused ? 1 : 0;
    return outcome;
}

}  // namespace airdata
