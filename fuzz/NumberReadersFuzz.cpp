// The number readers of the three programs on arbitrary texts, each checked
// against the C library's conversion where the two should agree: atmos's
// free-form reader, pindle's field reader (its tokens and whole texts), and the entry reading of vennic's
// main dialog with the toolkit's number check of its "Sweep" dialog.

#include "fuzz/FuzzSupport.h"
#include "calculator/VennicDlg.h"
#include "speeds/FieldText.h"
#include "tables/FreeFormInput.h"
#include "toolkit/api/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <sstream>
#include <string>

namespace {

using fuzzing::Check;

// The text as the C library's conversions take it: the D exponent becomes E.
std::string WithEExponent(std::string text)
{
    for (char& c : text) {
        if (c == 'd' || c == 'D') c = 'E';
    }
    return text;
}

// Text as the reader shows it back: printable ASCII as it is, anything else as '?'.
std::string Shown(std::string text)
{
    for (char& c : text) {
        if (c < ' ' || c > '~') c = '?';
    }
    return text;
}

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// atmos: one token, read as a whole number and as a real number.
void FreeForm(const std::string& token)
{
    {
        std::istringstream input(token + "\n");
        atmos::FreeFormReader reader(input);
        reader.BeginRead();
        int value = 0;
        const bool read = reader.Next(value);
        if (atmos::IsWholeNumber(token)) {
            errno = 0;
            const long long expected = std::strtoll(token.c_str(), nullptr, 10);
            const bool fits = errno == 0 && expected >= INT_MIN && expected <= INT_MAX;
            Check(read == fits, "a whole number is read exactly when it fits an int");
            if (read) Check(value == expected, "a whole number reads as strtoll reads it");
            if (!read) Check(reader.Problem() == atmos::ReadProblem::OutOfRange, "too large is out of range");
        } else {
            Check(!read && reader.Problem() == atmos::ReadProblem::NotWholeNumber, "no whole number is refused");
        }
    }
    {
        std::istringstream input(token + "\n");
        atmos::FreeFormReader reader(input);
        reader.BeginRead();
        float value = 0;
        const bool read = reader.Next(value);
        Check(read == atmos::IsRealNumber(token), "a real number is read exactly when it is well formed");
        if (read) {
            const float expected = std::strtof(WithEExponent(token).c_str(), nullptr);
            Check(SameFloat(value, expected), "a real number reads as strtof reads it");
        } else {
            Check(reader.Problem() == atmos::ReadProblem::NotNumber, "no real number is refused");
        }
    }
}

// atmos: a line of any text discarded, after a number and as a read of no
// numbers, with a small limit: taken exactly when it is no longer than the
// limit, and the next read then starts on the next line.
void DiscardedLine(const std::string& text)
{
    constexpr std::size_t kLimit = 32;
    std::string line = text;
    std::erase(line, '\n');
    for (const bool afterNumber : {true, false}) {
        std::istringstream input((afterNumber ? "0 " : "") + line + "\n7\n");
        atmos::FreeFormReader reader(input, kLimit);
        int value = -1;
        Check(reader.BeginRead(), "the first read has nothing to discard");
        if (afterNumber) Check(reader.Next(value) && value == 0, "the number before the discarded rest is read");
        const bool taken = afterNumber ? reader.BeginRead() : reader.SkipLine();
        Check(taken == (line.size() <= kLimit), "a discarded line is taken exactly when within the limit");
        if (taken) {
            Check(reader.BeginRead() && reader.Next(value) && value == 7, "the next read starts on the next line");
        } else {
            Check(reader.Problem() == atmos::ReadProblem::LineTooLong, "a longer line is refused as too long");
            Check(reader.Text() == Shown(line.substr(0, kLimit)) + "...",
                  "the refused line's start is shown, cut short");
        }
    }
}

// pindle: the same token in a field, whose text is read through a buffer of
// 256 characters: a longer token is more than the buffer holds.
void Field(const std::string& token)
{
    const bool held = token.size() <= 256;
    const std::optional<float> real = ReadReal(token);
    if (held && atmos::IsRealNumber(token)) {
        errno = 0;
        const float expected = std::strtof(WithEExponent(token).c_str(), nullptr);
        const bool inRange = !(errno == ERANGE && std::isinf(expected));
        Check(real.has_value() == inRange, "a field number is taken exactly when it is in range");
        if (real) Check(SameFloat(*real, expected), "a field number reads as strtof reads it");
    } else {
        Check(!real.has_value(), "a field that is no number is not taken");
    }
    const std::optional<std::int32_t> whole = ReadInteger(token);
    if (held && atmos::IsWholeNumber(token)) {
        errno = 0;
        const long long expected = std::strtoll(token.c_str(), nullptr, 10);
        const bool fits = errno == 0 && expected >= INT32_MIN && expected <= INT32_MAX;
        Check(whole.has_value() == fits, "a height is taken exactly when it fits 32 bits");
        if (whole) Check(*whole == expected, "a height reads as strtoll reads it");
    } else {
        Check(!whole.has_value(), "a height that is no whole number is not taken");
    }
}

// pindle: a field's whole text, read through its buffer of 256 characters:
// taken exactly when, blanks around it aside, it is one number in range,
// and then as strtof and strtoll read that number.
void WholeField(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool beyondIsBlank = text.size() <= 256 || std::all_of(text.begin() + 256, text.end(), blank);
    std::string number = text.substr(0, 256);
    while (!number.empty() && blank(number.back())) number.pop_back();
    number.erase(0, std::find_if_not(number.begin(), number.end(), blank) - number.begin());

    const std::optional<float> real = ReadReal(text);
    if (beyondIsBlank && atmos::IsRealNumber(number)) {
        errno = 0;
        const float expected = std::strtof(WithEExponent(number).c_str(), nullptr);
        const bool inRange = !(errno == ERANGE && std::isinf(expected));
        Check(real.has_value() == inRange, "a field's one number is taken exactly when it is in range");
        if (real) Check(SameFloat(*real, expected), "a field's one number reads as strtof reads it");
    } else {
        Check(!real.has_value(), "a field that is not wholly one number is not taken");
    }
    const std::optional<std::int32_t> whole = ReadInteger(text);
    if (beyondIsBlank && atmos::IsWholeNumber(number)) {
        errno = 0;
        const long long expected = std::strtoll(number.c_str(), nullptr, 10);
        const bool fits = errno == 0 && expected >= INT32_MIN && expected <= INT32_MAX;
        Check(whole.has_value() == fits, "a height's one number is taken exactly when it fits 32 bits");
        if (whole) Check(*whole == expected, "a height's one number reads as strtoll reads it");
    } else {
        Check(!whole.has_value(), "a height that is not wholly one whole number is not taken");
    }
}

// vennic: any entry text. What the number check takes, the main dialog's entry
// reading and strtod read as the same value; and a plain decimal text that
// strtod reads whole and finite passes the check.
void Entry(const std::string& text)
{
    const std::optional<double> checked = toolkit::ParseNumber(text);
    char* end = nullptr;
    errno = 0;
    const double converted = std::strtod(text.c_str(), &end);
    const bool overflow = errno == ERANGE && std::isinf(converted);
    if (checked) {
        Check(std::isfinite(*checked), "the number check takes only finite numbers");
        Check(*checked == converted, "the number check agrees with strtod");
        Check(vennic::ReadLeadingNumber(text) == *checked, "the number check agrees with the entry reading");
    }
    const bool plain = text.find_first_not_of("+-.0123456789eE \t") == std::string::npos;
    const std::size_t last = text.find_last_not_of(" \t");
    const bool whole = last != std::string::npos && end == text.c_str() + last + 1;
    if (plain && whole && !overflow && text.find_first_not_of(" \t") < last + 1) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (std::isdigit(static_cast<unsigned char>(text[first])) != 0 || text[first] == '.' ||
            ((text[first] == '-' || text[first] == '+') && first + 1 < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[first + 1])) != 0 || text[first + 1] == '.'))) {
            Check(checked.has_value(), "a decimal number that strtod reads whole passes the check");
        }
    }
    // The entry reading never fails: a text without a number reads as 0.
    const double read = vennic::ReadLeadingNumber(text);
    Check(!std::isnan(read), "the entry reading is never NaN");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    Entry(text.substr(0, text.find('\0')));
    DiscardedLine(text.substr(0, 200));
    WholeField(text.substr(0, 300));
    // Tokens as the free-form and field readers see them: separators cut them.
    std::size_t start = 0;
    for (int k = 0; k < 16 && start < text.size(); ++k) {
        const std::size_t cut = text.find_first_of(std::string(" \t,\r\n/\0", 8), start);
        const std::string token = text.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        if (!token.empty() && token.size() < 300) {
            FreeForm(token);
            Field(token);
        }
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return 0;
}
