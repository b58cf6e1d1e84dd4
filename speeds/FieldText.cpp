#include "speeds/FieldText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A field's text is read through a buffer of this many characters.
constexpr std::size_t textBuffer = 256;

// The number of a field's text: the text without the blanks around it. A
// field's text is read through the buffer, so a text with more than blanks
// beyond it is no number the buffer holds; it gives nothing, nor does a text
// that is blank.
std::optional<std::string_view> NumberPart(std::string_view text)
{
    if (text.size() > textBuffer) {
        for (const char c : text.substr(textBuffer))
            if (!IsBlank(c)) return std::nullopt;
        text = text.substr(0, textBuffer);
    }
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end) return std::nullopt;
    return text.substr(begin, end - begin);
}

// Skips the digits at position i; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& i)
{
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - start;
}

}  // namespace

std::string FormatFixed(float value, int width, int decimals)
{
    const std::string stars(static_cast<std::size_t>(width), '*');
    if (!std::isfinite(value)) return stars;

    // value * 10^decimals is exact in double for the few decimals the fields
    // use (a float has 24 significant bits, 10^4 needs 14), so the rounding
    // below sees true halves.
    const double scaled = std::round(static_cast<double>(value) * std::pow(10.0, decimals));
    // Beyond 10^width the text is too wide whatever its digits are.
    if (std::fabs(scaled) >= std::pow(10.0, width)) return stars;

    const auto units = static_cast<long long>(std::fabs(scaled));
    long long divisor = 1;
    for (int i = 0; i < decimals; ++i) divisor *= 10;
    const long long whole = units / divisor;
    const long long fraction = units % divisor;

    std::string text;
    if (units != 0 && scaled < 0) text += '-';
    if (whole != 0 || decimals == 0) text += std::to_string(whole);
    text += '.';
    if (decimals > 0) {
        std::string digits = std::to_string(fraction);
        text += std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + digits;
    }
    return static_cast<int>(text.size()) > width ? stars : text;
}

std::string FormatExponent(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6E", static_cast<double>(value));
    return buffer;
}

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    const auto part = NumberPart(text);
    if (!part) return std::nullopt;
    std::string_view s = *part;
    // from_chars takes a minus sign but no plus sign.
    const std::string_view digits = !s.empty() && (s[0] == '+' || s[0] == '-') ? s.substr(1) : s;
    if (digits.empty() || !IsDigit(digits.front())) return std::nullopt;
    if (s[0] == '+') s = digits;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ReadReal(std::string_view text)
{
    const auto part = NumberPart(text);
    if (!part) return std::nullopt;
    const std::string_view s = *part;

    // Check the form: [sign] digits [. digits] [E|D [sign] digits], with at
    // least one digit in the mantissa.
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t mantissaStart = i;
    std::size_t mantissaDigits = SkipDigits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += SkipDigits(s, i);
    }
    if (mantissaDigits == 0) return std::nullopt;
    const std::string_view mantissa = s.substr(mantissaStart, i - mantissaStart);
    std::string_view exponent;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        const std::size_t exponentStart = ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (SkipDigits(s, i) == 0) return std::nullopt;
        exponent = s.substr(exponentStart);
    }
    if (i != s.size()) return std::nullopt;

    // The same number in the form from_chars takes: no plus sign, E.
    std::string number(negative ? "-" : "");
    number += mantissa;
    if (!exponent.empty()) {
        number += 'E';
        number += exponent.front() == '+' ? exponent.substr(1) : exponent;
    }
    float value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc()) return value;

    // Beyond the float range: too large is rejected, too small reads as zero.
    // Which one it is follows from the mantissa (at most 256 characters, so
    // always within double range) and the exponent.
    double m = 0;
    std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m);
    long long e = 0;
    if (!exponent.empty()) {
        const std::string_view digits = exponent.front() == '+' ? exponent.substr(1) : exponent;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), e).ec != std::errc())
            e = digits.front() == '-' ? -100000 : 100000;
    }
    if (std::log10(m) + static_cast<double>(e) > 0) return std::nullopt;
    return negative ? -0.0f : 0.0f;
}
