#pragma once
// A writer of delimited records that RecordReader reads back as they were
// given: a field is quoted when it holds the separator, a quote, CR or LF
// (its quotes doubled), and every record ends with "\n". The text goes to a
// caller's sink, a string or a function (a file writer of the caller's).
//
// What the reader would otherwise take for something else is quoted too: a
// record of one empty field (an empty line is skipped by the reader) and, in
// the first record, a first field that starts with '#' (a comment before the
// first record) or with a byte-order mark, and in a comma file any field that
// holds a tab (a tab outside quotes there makes a tab file). A record without
// fields is an empty line, which a reader skips.

#include "delimited/Dialect.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace delimited {

// Appends one field, quoted where the reader needs it to be.
void AppendField(std::string& out, std::string_view field, Separator separator);

class RecordWriter {
public:
    // Each record's text is appended to out.
    RecordWriter(std::string& out, Separator separator = Separator::Comma);
    // Each record's text is given to sink, one call per record.
    RecordWriter(std::function<void(std::string_view)> sink, Separator separator = Separator::Comma);

    void Write(std::span<const std::string> fields);
    void Write(std::span<const std::string_view> fields);

private:
    template <typename Field>
    void WriteFields(std::span<const Field> fields);

    std::string* out_ = nullptr;
    std::function<void(std::string_view)> sink_;
    std::string line_;  // the record's text on its way to sink_
    Separator separator_;
    bool first_ = true;
};

}  // namespace delimited
