#pragma once
// How the speeds dialog writes numbers into its fields and reads them back.
//
// Writing: fixed point with a field width and a number of decimals, rounded
// half away from zero, without a leading zero ("-.25", ".000", "1630.");
// a text wider than the field becomes a row of asterisks.
//
// Reading: the whole text is one number, with blanks (spaces, tabs) around it
// at most. A text that is empty or blank, or with anything more than one
// well-formed number ("8,000", "100 knots", "1/2"), is rejected (no value).
// The decimal point is '.'. A field's text is read through a buffer of 256
// characters: a text with more than blanks beyond them is rejected too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text of value in a field width characters wide with decimals digits
// after the point. A value that is not finite gives asterisks as well.
std::string FormatFixed(float value, int width, int decimals);

// The exponent form of the Mach limit: "9.900000E-01" for 0.99.
std::string FormatExponent(float value);

// A height in plain decimal digits, "-1000", "45000".
std::string FormatInteger(std::int32_t value);

// An integer with an optional sign that fits 32 bits.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// A real number: optional sign, digits with an optional decimal point (at
// least one digit), and an optional exponent introduced by E or D (either
// case) with an optional sign. ".5", "0.5" and "5E-1" are the same value.
// A value beyond the single-precision range is rejected; one too small for
// it reads as the nearest single-precision value (zero at the last).
std::optional<float> ReadReal(std::string_view text);
