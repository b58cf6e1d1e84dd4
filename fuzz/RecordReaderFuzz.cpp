// The delimited-record reader on any bytes: whatever it reads, written by the
// record writer in the dialect read and read again, gives the same records.
// Input layout: one byte (bits 0-1: 0 or 3 the separator detected, 1 commas,
// 2 tabs; bit 2: a record limit of 64 bytes instead of 1 MiB), then the text.
//
// Also checked: the bytes consumed never go back and reach the input's length
// at its end; a fault has its message with a line within the input's lines;
// a header read, written back and read again is the same header, and a
// matching key is its own key; the text written reads back the same with its
// separator detected.

#include "fuzz/FuzzSupport.h"
#include "delimited/ColumnHeader.h"
#include "delimited/RecordReader.h"
#include "delimited/RecordWriter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using delimited::ReadStatus;
using delimited::RecordReader;
using delimited::Separator;
using fuzzing::Check;
using Records = std::vector<std::vector<std::string>>;

void CheckHeader(const std::string& field)
{
    const delimited::ColumnHeader header = delimited::ParseColumnHeader(field);
    const delimited::ColumnHeader again = delimited::ParseColumnHeader(delimited::ColumnHeaderText(header));
    Check(again.name == header.name && again.unit == header.unit, "a header written back reads as it was");
    const std::string key = delimited::MatchKey(field);
    Check(delimited::MatchKey(key) == key, "a matching key is its own key");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    std::optional<Separator> separator;
    if ((flags & 3) == 1) separator = Separator::Comma;
    if ((flags & 3) == 2) separator = Separator::Tab;
    const std::size_t longest = (flags & 4) != 0 ? 64 : delimited::kLongestRecord;
    const std::string text = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : "";
    const long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));

    std::istringstream in(text);
    RecordReader reader(in, separator, longest);
    Records records;
    std::vector<std::string> fields;
    std::uint64_t consumed = 0;
    ReadStatus status;
    while ((status = reader.Next(fields)) == ReadStatus::Record) {
        Check(!fields.empty(), "a record has a field");
        Check(reader.Consumed() > consumed && reader.Consumed() <= text.size(), "the bytes consumed go on");
        Check(reader.RecordLine() >= 1 && reader.RecordLine() <= lines, "a record starts on a line of the input");
        consumed = reader.Consumed();
        if (records.empty()) {
            for (const std::string& field : fields) CheckHeader(field);
        }
        records.push_back(fields);
    }
    if (status == ReadStatus::End) {
        Check(reader.Consumed() == text.size(), "the end of the input consumes it all");
    } else {
        Check(reader.Error().line >= 1 && reader.Error().line <= lines, "a fault is on a line of the input");
        Check(delimited::ErrorMessage(reader.Error(), longest).starts_with("line "), "a fault has its message");
    }
    if (separator) Check(reader.Dialect() == *separator, "the caller's separator is the one used");

    std::string written;
    delimited::RecordWriter writer(written, reader.Dialect());
    for (const auto& record : records) writer.Write(record);
    std::istringstream back(written);
    RecordReader again(back, reader.Dialect());
    Records read;
    while ((status = again.Next(fields)) == ReadStatus::Record) read.push_back(fields);
    Check(status == ReadStatus::End, "what the writer writes reads without a fault");
    Check(read == records, "what the writer writes reads back as the same records");
    Check(again.Consumed() == written.size(), "the written text is read to its end");
    // Read with its separator detected, as airdata reads its own output, the
    // text of a detected dialect gives the same again.
    if (separator) return 0;
    std::istringstream detected(written);
    RecordReader detecting(detected);
    read.clear();
    while ((status = detecting.Next(fields)) == ReadStatus::Record) read.push_back(fields);
    Check(status == ReadStatus::End && read == records,
          "what the writer writes reads back with its separator detected");
    return 0;
}
