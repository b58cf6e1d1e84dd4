#pragma once

#include <istream>
#include <string>
#include <string_view>

// Free-form (list-directed) reading of numbers from a text stream, line by line:
// numbers are separated by blanks, tabs, commas or line ends; each read starts on a
// fresh line and goes on over as many lines as it needs, skipping empty ones; whatever
// follows its last number on that line is discarded. A run of separators counts as one.

namespace atmos {

enum class ReadProblem {
    None,
    EndOfInput,      // the input ended before the read had all its numbers
    NotWholeNumber,  // a whole number was wanted: optional sign and digits
    NotNumber,       // a real number was wanted: digits with an optional point and exponent
    OutOfRange,      // a whole number beyond the range of int
};

class FreeFormReader {
public:
    explicit FreeFormReader(std::istream& input);

    // Starts a new read: the rest of the current line is discarded.
    void BeginRead();

    // The next number of the current read. On failure the value is unchanged and
    // Problem() and Text() say why.
    bool Next(int& value);
    bool Next(float& value);

    // A read that needs no numbers: takes one input line, empty or not.
    bool SkipLine();

    ReadProblem Problem() const { return problem_; }
    // The text of the item that failed, as read (cut short if long).
    const std::string& Text() const { return text_; }

private:
    bool NextToken(std::string_view& token);
    bool Fail(ReadProblem problem, std::string_view token);

    std::istream& input_;
    std::string line_;
    std::size_t position_ = 0;
    ReadProblem problem_ = ReadProblem::None;
    std::string text_;
};

// Whether text is a whole number (optional sign, digits), a real number (optional
// sign, digits with an optional decimal point, an optional exponent introduced by
// E or D), as the reader accepts them.
bool IsWholeNumber(std::string_view text);
bool IsRealNumber(std::string_view text);

} // namespace atmos
