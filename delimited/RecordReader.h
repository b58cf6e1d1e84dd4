#pragma once
// A streaming reader of delimited records (RFC 4180, with a tab as the
// separator as an alternative): one record at a time from a std::istream, in
// memory bounded by the longest record whatever the length of the input.
//
// The dialect read:
// - Fields are separated by the separator and records end with CRLF or LF;
//   the last record may end without one. A CR outside quotes must be followed
//   by LF.
// - A field that starts with a quote is quoted: it runs to the next single
//   quote and may hold the separator, CR, LF and doubled quotes (read as one).
//   After its closing quote comes the separator, the line end or the end of
//   the input; anything else is refused, as is a quote inside a field that
//   does not start with one (RFC 4180 section 2, rules 5 to 7). Nothing is
//   trimmed: blanks belong to the field.
// - A UTF-8 byte-order mark (EF BB BF) at the very start is skipped.
// - Lines that start with '#' before the first record are comments; after the
//   first record a '#' is data.
// - Empty lines (nothing between two line ends) are skipped everywhere; a
//   record of one empty field is written as "" (RecordWriter) to stay one.
// - The separator is the caller's, or detected: a tab outside quotes in the
//   first record (the header line) makes the input a tab file, else it is a
//   comma file; a tab inside a quoted field is text.
// Line numbers count line feeds from 1 (a CRLF is one line end).

#include "delimited/Dialect.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace delimited {

// 1 MiB: far beyond any honest row, small enough to hold in memory.
constexpr std::size_t kLongestRecord = std::size_t{1} << 20;

enum class ReadFault {
    None,
    UnclosedQuote,       // the input ends inside a quoted field
    TextAfterQuote,      // a closing quote followed by neither separator nor line end
    QuoteInsideField,    // a quote in a field that does not start with one
    LoneCarriageReturn,  // a CR outside quotes not followed by LF
    RecordTooLong,       // a record's text (line end excluded) beyond the limit
    Unreadable,          // the stream failed (badbit); the reason is the caller's to tell
};

struct ReadError {
    ReadFault fault = ReadFault::None;
    long line = 0;  // the physical line of the fault (ErrorMessage tells which)
};

// "line 12: ..." for an error, "" for none.
std::string ErrorMessage(const ReadError& error, std::size_t longestRecord = kLongestRecord);

enum class ReadStatus { Record, End, Error };

class RecordReader {
public:
    // separator: nullopt detects it from the header line. longestRecord: the
    // most bytes one record's text may take, quotes and separators included.
    explicit RecordReader(std::istream& in, std::optional<Separator> separator = std::nullopt,
                          std::size_t longestRecord = kLongestRecord);

    // The next record into fields (resized to its field count, the strings'
    // storage reused). After End or Error every call gives the same again.
    ReadStatus Next(std::vector<std::string>& fields);

    // The separator in use: the caller's, or the one detected (Comma until a
    // record has been read).
    Separator Dialect() const { return separator_.value_or(Separator::Comma); }

    // What made Next give Error.
    const ReadError& Error() const { return error_; }

    // The line the last record given started on.
    long RecordLine() const { return recordLine_; }

    // Bytes of the input consumed so far: everything up to the end of the last
    // record given (its line end included), comments and byte-order mark
    // included; the whole input once Next has given End.
    std::uint64_t Consumed() const { return consumedBefore_ + position_; }

private:
    bool Fill();  // more bytes into the buffer; false at the end of the input
    bool Available() { return position_ < buffer_.size() || Fill(); }
    bool FollowedBy(char c);  // whether the byte after the reading position is c
    bool SkipLineEnd();       // "\n" or "\r\n" at the reading position consumed; false: none there
    void SkipPreamble();
    void DetectSeparator();
    ReadStatus Fail(ReadFault fault, long line);

    std::istream& in_;
    std::optional<Separator> separator_;
    std::size_t longestRecord_;
    std::string buffer_;
    std::size_t position_ = 0;          // next unread byte of buffer_
    std::uint64_t consumedBefore_ = 0;  // bytes dropped from the buffer's front
    long line_ = 1;
    long recordLine_ = 0;
    bool started_ = false;  // the byte-order mark and comments are behind
    bool ended_ = false;
    ReadError error_;
};

}  // namespace delimited
