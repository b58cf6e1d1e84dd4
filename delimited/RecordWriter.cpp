#include "delimited/RecordWriter.h"

#include <utility>

namespace delimited {

namespace {

bool NeedsQuotes(std::string_view field, char separator)
{
    for (const char c : field) {
        if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

void AppendQuoted(std::string& out, std::string_view field)
{
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void AppendField(std::string& out, std::string_view field, Separator separator)
{
    if (NeedsQuotes(field, SeparatorChar(separator))) {
        AppendQuoted(out, field);
    } else {
        out += field;
    }
}

RecordWriter::RecordWriter(std::string& out, Separator separator) : out_(&out), separator_(separator) {}

RecordWriter::RecordWriter(std::function<void(std::string_view)> sink, Separator separator)
    : sink_(std::move(sink)), separator_(separator)
{}

template <typename Field>
void RecordWriter::WriteFields(std::span<const Field> fields)
{
    std::string& out = out_ != nullptr ? *out_ : line_;
    if (out_ == nullptr) line_.clear();
    if (fields.size() == 1 && std::string_view(fields[0]).empty()) {
        out += "\"\"";
    } else {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string_view field = fields[i];
            if (i > 0) out += SeparatorChar(separator_);
            const bool readAsPreamble = first_ && i == 0 &&
                                        (field.starts_with('#') || field.starts_with("\xEF\xBB\xBF"));
            const bool readAsTabFile = first_ && separator_ == Separator::Comma &&
                                       field.find('\t') != std::string_view::npos;
            if (readAsPreamble || readAsTabFile) {
                AppendQuoted(out, field);
            } else {
                AppendField(out, field, separator_);
            }
        }
    }
    out += '\n';
    if (!fields.empty()) first_ = false;  // an empty line stays before the first record
    if (out_ == nullptr) sink_(line_);
}

void RecordWriter::Write(std::span<const std::string> fields) { WriteFields(fields); }

void RecordWriter::Write(std::span<const std::string_view> fields) { WriteFields(fields); }

}  // namespace delimited
