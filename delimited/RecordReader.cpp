#include "delimited/RecordReader.h"

namespace delimited {

namespace {

// Bytes asked of the stream at a time.
constexpr std::size_t kChunk = std::size_t{1} << 16;

}  // namespace

std::string ErrorMessage(const ReadError& error, std::size_t longestRecord)
{
    const std::string line = "line " + std::to_string(error.line) + ": ";
    switch (error.fault) {
    case ReadFault::None: break;
    case ReadFault::UnclosedQuote: return line + "the quoted field that starts here has no closing quote";
    case ReadFault::TextAfterQuote: return line + "text after the closing quote of a field";
    case ReadFault::QuoteInsideField:
        return line + "a quote inside a field that is not quoted (quote the whole field and double its quotes)";
    case ReadFault::LoneCarriageReturn: return line + "a carriage return without a line feed";
    case ReadFault::RecordTooLong:
        return line + "the record that starts here is longer than " + std::to_string(longestRecord) + " bytes";
    case ReadFault::Unreadable: return line + "the input cannot be read";
    }
    return {};
}

RecordReader::RecordReader(std::istream& in, std::optional<Separator> separator, std::size_t longestRecord)
    : in_(in), separator_(separator), longestRecord_(longestRecord)
{}

bool RecordReader::Fill()
{
    if (!in_.good()) return false;
    if (position_ > 0) {
        consumedBefore_ += position_;
        buffer_.erase(0, position_);
        position_ = 0;
    }
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kChunk);
    in_.read(buffer_.data() + kept, static_cast<std::streamsize>(kChunk));
    buffer_.resize(kept + static_cast<std::size_t>(in_.gcount()));
    return buffer_.size() > kept;
}

ReadStatus RecordReader::Fail(ReadFault fault, long line)
{
    error_ = {fault, line};
    ended_ = true;
    return ReadStatus::Error;
}

bool RecordReader::FollowedBy(char c)
{
    return (position_ + 1 < buffer_.size() || Fill()) && buffer_[position_ + 1] == c;
}

bool RecordReader::SkipLineEnd()
{
    if (!Available()) return false;
    if (buffer_[position_] == '\n') {
        ++position_;
    } else if (buffer_[position_] == '\r' && FollowedBy('\n')) {
        position_ += 2;
    } else {
        return false;
    }
    ++line_;
    return true;
}

// The byte-order mark, then comment lines and empty lines before the first record.
void RecordReader::SkipPreamble()
{
    while (position_ + 3 > buffer_.size() && Fill()) {}
    if (buffer_.compare(position_, 3, "\xEF\xBB\xBF") == 0) position_ += 3;
    for (;;) {
        if (SkipLineEnd()) continue;
        if (!Available() || buffer_[position_] != '#') return;
        // A comment is skipped to its line feed without being kept, however long.
        for (;;) {
            const std::size_t lf = buffer_.find('\n', position_);
            if (lf != std::string::npos) {
                position_ = lf + 1;
                ++line_;
                break;
            }
            position_ = buffer_.size();
            if (!Fill()) return;
        }
    }
}

// A tab outside quotes in the header record, up to its first line feed
// outside quotes or the end of the input, makes a tab file: a tab inside a
// quoted field (a column name that holds one) is text of the field, and a
// quoted line break doesn't end the header. A record beyond the record limit
// is not looked through: it is refused anyway.
void RecordReader::DetectSeparator()
{
    bool quoted = false;
    for (std::size_t at = 0; at <= longestRecord_ + 2; ++at) {
        // Fill moves the unread bytes to the buffer's start: at counts from the reading position.
        if (position_ + at >= buffer_.size() && !Fill()) break;
        const char c = buffer_[position_ + at];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '\n') {
            break;
        } else if (!quoted && c == '\t') {
            separator_ = Separator::Tab;
            return;
        }
    }
    separator_ = Separator::Comma;
}

ReadStatus RecordReader::Next(std::vector<std::string>& fields)
{
    if (ended_) return error_.fault == ReadFault::None ? ReadStatus::End : ReadStatus::Error;
    if (!started_) {
        SkipPreamble();
        if (!separator_) DetectSeparator();
        started_ = true;
    }
    while (SkipLineEnd()) {}  // empty lines between records
    if (!Available()) {
        if (in_.bad()) return Fail(ReadFault::Unreadable, line_);
        ended_ = true;
        return ReadStatus::End;
    }

    const char separator = SeparatorChar(*separator_);
    recordLine_ = line_;
    const std::uint64_t start = Consumed();
    const auto tooLong = [&] { return Consumed() - start > longestRecord_; };
    std::size_t count = 0;
    for (;;) {
        if (count == fields.size()) {
            fields.emplace_back();
        } else {
            fields[count].clear();
        }
        std::string& field = fields[count++];

        // Where the field ends: at the separator (true), or at the record's end (false).
        bool another = false;
        if (Available() && buffer_[position_] == '"') {
            const long opened = line_;
            ++position_;
            for (;;) {
                if (!Available()) {
                    if (in_.bad()) return Fail(ReadFault::Unreadable, line_);
                    return Fail(ReadFault::UnclosedQuote, opened);
                }
                const char* const begin = buffer_.data() + position_;
                const char* const stop = buffer_.data() + buffer_.size();
                const char* p = begin;
                while (p < stop && *p != '"') {
                    if (*p == '\n') ++line_;
                    ++p;
                }
                field.append(begin, p);
                position_ += static_cast<std::size_t>(p - begin);
                if (tooLong()) return Fail(ReadFault::RecordTooLong, recordLine_);
                if (p == stop) continue;
                // A quote: doubled, it is one quote of the text; single, it closes.
                if (FollowedBy('"')) {
                    field += '"';
                    position_ += 2;
                    continue;
                }
                ++position_;
                break;
            }
            if (Available()) {
                const char c = buffer_[position_];
                if (c == separator) {
                    another = true;
                } else if (c != '\n' && c != '\r') {
                    return Fail(ReadFault::TextAfterQuote, line_);
                }
            }
        } else {
            for (;;) {
                if (!Available()) break;
                const char* const begin = buffer_.data() + position_;
                const char* const stop = buffer_.data() + buffer_.size();
                const char* p = begin;
                while (p < stop && *p != separator && *p != '\n' && *p != '\r' && *p != '"') ++p;
                field.append(begin, p);
                position_ += static_cast<std::size_t>(p - begin);
                if (tooLong()) return Fail(ReadFault::RecordTooLong, recordLine_);
                if (p == stop) continue;
                if (*p == '"') return Fail(ReadFault::QuoteInsideField, line_);
                another = *p == separator;
                break;
            }
        }
        if (tooLong()) return Fail(ReadFault::RecordTooLong, recordLine_);
        if (another) {
            ++position_;
            continue;
        }
        // The record's end: a line end (LF, or CR that must be followed by LF), or the end of the input.
        if (Available()) {
            if (!SkipLineEnd()) return Fail(ReadFault::LoneCarriageReturn, line_);
        } else if (in_.bad()) {
            return Fail(ReadFault::Unreadable, line_);
        }
        break;
    }
    fields.resize(count);
    return ReadStatus::Record;
}

}  // namespace delimited
