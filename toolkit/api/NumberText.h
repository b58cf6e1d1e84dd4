#pragma once
// The text a dialog's number exchange (BindNumber with UpdateData) takes:
// blanks around an optional plus sign and a finite decimal number, read in
// the C convention (decimal point) whatever the desktop's language.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace toolkit {

// The number the text holds, or nothing when the exchange would refuse it.
inline std::optional<double> ParseNumber(const std::string& text)
{
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    std::size_t e = text.find_last_not_of(" \t") + 1;
    if (text[b] == '+') ++b;
    if (b >= e || text[b] == '+') return std::nullopt;
    double value = 0;
    const auto r = std::from_chars(text.data() + b, text.data() + e, value);
    if (r.ec != std::errc() || r.ptr != text.data() + e || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace toolkit
