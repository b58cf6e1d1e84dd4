// The writing and reading rules of the dialog's fields, text for text.

#include "speeds/FieldText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

struct Written {
    float value;
    int width, decimals;
    const char* text;
};

void PrintTo(const Written& w, std::ostream* os) { *os << w.value << " in " << w.width << '.' << w.decimals; }

class WritingRule : public ::testing::TestWithParam<Written> {};

TEST_P(WritingRule, GivesTheText)
{
    const auto& w = GetParam();
    EXPECT_EQ(FormatFixed(w.value, w.width, w.decimals), w.text) << w.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, WritingRule,
                         ::testing::Values(
                             // No leading zero; "0." when there are no decimals.
                             // clang-format off
        Written{0.5f, 5, 3, ".500"}, Written{-0.25f, 6, 2, "-.25"}, Written{0.0f, 6, 2, ".00"},
        Written{0.0f, 6, 0, "0."}, Written{1630.25f, 6, 0, "1630."},
        // A negative value that rounds to zero has no sign.
        Written{-0.0004f, 5, 3, ".000"}, Written{-0.0f, 6, 2, ".00"}, Written{-0.4f, 6, 0, "0."},
        // Halves away from zero (0.125 and 2.5 are exact halves in binary).
        Written{0.125f, 6, 2, ".13"}, Written{-0.125f, 6, 2, "-.13"}, Written{2.5f, 6, 0, "3."},
        Written{-2.5f, 6, 0, "-3."}, Written{0.0625f, 6, 3, ".063"},
        // The fields' formats at their start values.
        Written{1.225f, 6, 4, "1.2250"}, Written{101325.05f, 8, 1, "101325.0"},
        Written{288.15f, 6, 2, "288.15"}, Written{0.99f, 5, 3, ".990"},
        // Exactly the width fits; one more character gives asterisks.
        Written{99999.4f, 6, 0, "99999."}, Written{999999.0f, 6, 0, "******"},
        Written{104222.6f, 6, 0, "******"}, Written{-9999.4f, 6, 0, "-9999."},
        Written{-99999.0f, 6, 0, "******"}, Written{999.99f, 6, 2, "999.99"},
        Written{999.996f, 6, 2, "******"}, Written{9.9996f, 5, 3, "*****"},
        Written{1e30f, 8, 1, "********"}, Written{NAN, 6, 2, "******"},
        Written{INFINITY, 5, 3, "*****"}, Written{-INFINITY, 6, 0, "******"}));
// clang-format on

TEST(ExponentForm, GivesTheMachLimitText) { EXPECT_EQ(FormatExponent(0.99f), "9.900000E-01"); }

TEST(IntegerForm, IsPlainDigits)
{
    EXPECT_EQ(FormatInteger(45000), "45000");
    EXPECT_EQ(FormatInteger(-1000), "-1000");
    EXPECT_EQ(FormatInteger(0), "0");
}

struct ReadCase {
    const char* text;
    bool accepted;
    float value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class RealReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RealReading, AcceptsWellFormedNumbersOnly)
{
    const auto& c = GetParam();
    const auto value = ReadReal(c.text);
    ASSERT_EQ(value.has_value(), c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealReading,
    ::testing::Values(
        // clang-format off
        ReadCase{".5", true, 0.5f}, ReadCase{"0.5", true, 0.5f}, ReadCase{"5E-1", true, 0.5f},
        ReadCase{"5e-1", true, 0.5f}, ReadCase{"5D-1", true, 0.5f}, ReadCase{"5d-1", true, 0.5f},
        ReadCase{"+.5", true, 0.5f}, ReadCase{"-.5", true, -0.5f}, ReadCase{"5.", true, 5.0f},
        ReadCase{"250", true, 250.0f}, ReadCase{"1E+2", true, 100.0f}, ReadCase{"9.900000E-01", true, 0.99f},
        ReadCase{"248.10", true, 248.1f}, ReadCase{"1630.", true, 1630.0f},
        // Blanks around the number are skipped.
        ReadCase{"   7", true, 7.0f}, ReadCase{"\t7", true, 7.0f}, ReadCase{"7  ", true, 7.0f},
        ReadCase{" \t7.5E1\t ", true, 75.0f}, ReadCase{"1.5D3", true, 1500.0f}, ReadCase{" -1.5d-3 ", true, -0.0015f},
        // Anything more than the one number rejects the whole text: the
        // decimal point is '.', and a comma, slash or blank inside is no end.
        ReadCase{"7 x", false, 0}, ReadCase{"7,8", false, 0}, ReadCase{"7/8", false, 0},
        ReadCase{"8,000", false, 0}, ReadCase{"8000,5", false, 0}, ReadCase{"100 knots", false, 0},
        ReadCase{"1 2", false, 0}, ReadCase{"7,", false, 0}, ReadCase{"7/", false, 0},
        ReadCase{"7\n", false, 0}, ReadCase{"1e309", false, 0},
        // Too small for single precision reads as zero.
        ReadCase{"1E-60", true, 0.0f},
        // Rejected: empty, blank, nothing before the end mark, not a number.
        ReadCase{"", false, 0}, ReadCase{"   ", false, 0}, ReadCase{",5", false, 0},
        ReadCase{"/", false, 0}, ReadCase{".", false, 0}, ReadCase{"-", false, 0},
        ReadCase{"+", false, 0}, ReadCase{"abc", false, 0}, ReadCase{"12a", false, 0},
        ReadCase{"1.2.3", false, 0}, ReadCase{"E5", false, 0}, ReadCase{"1E", false, 0},
        ReadCase{"1E+", false, 0}, ReadCase{"1E5.0", false, 0}, ReadCase{"+-1", false, 0},
        ReadCase{"1-", false, 0}, ReadCase{"0x10", false, 0}, ReadCase{"inf", false, 0},
        ReadCase{"nan", false, 0}, ReadCase{"******", false, 0}, ReadCase{"*****", false, 0},
        // Beyond the single-precision range.
        ReadCase{"1E39", false, 0}, ReadCase{"-1E39", false, 0}, ReadCase{"1E99999999999", false, 0}));
// clang-format on

// head, then blanks, then tail, built by appending (GCC 12's optimiser takes
// "7" + std::string(n, ' ') for an overlapping copy in the release build).
std::string Spaced(const char* head, std::size_t blanks, const char* tail = "")
{
    std::string text = head;
    text.append(blanks, ' ');
    text += tail;
    return text;
}

TEST(RealReading, ReadsNoFurtherThanTheTextBuffer)
{
    // The first 256 characters are all there is of a field's text.
    EXPECT_EQ(ReadReal(Spaced("", 255, "7")), 7.0f);
    EXPECT_FALSE(ReadReal(Spaced("", 256, "7")).has_value());
    // Blanks beyond it are blanks around the number; anything else there
    // makes a text that isn't wholly the number.
    EXPECT_EQ(ReadReal(Spaced("7", 300)), 7.0f);
    EXPECT_EQ(ReadInteger(Spaced("7", 300)), 7);
    EXPECT_FALSE(ReadReal(Spaced("7", 255, "x")).has_value());
    EXPECT_FALSE(ReadInteger(Spaced("7", 255, "8")).has_value());
    EXPECT_EQ(ReadReal(Spaced("7", 254, "x")), std::nullopt);
}

class IntegerReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IntegerReading, AcceptsAnIntegerWithOptionalSign)
{
    const auto& c = GetParam();
    const auto value = ReadInteger(c.text);
    ASSERT_EQ(value.has_value(), c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
        EXPECT_EQ(*value, static_cast<int>(c.value)) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerReading,
    ::testing::Values(ReadCase{"0", true, 0}, ReadCase{"10000", true, 10000}, ReadCase{"-1000", true, -1000},
                      // clang-format off
                      ReadCase{"+50000", true, 50000}, ReadCase{" \t12 \t", true, 12}, ReadCase{" 12 34", false, 0},
                      ReadCase{"12,3", false, 0}, ReadCase{"8,000", false, 0}, ReadCase{"12/", false, 0},
                      ReadCase{"1.5D3", false, 0}, ReadCase{"1e309", false, 0},
                      ReadCase{"007", true, 7}, ReadCase{"", false, 0}, ReadCase{"  ", false, 0},
                      ReadCase{"abc", false, 0}, ReadCase{"1.5", false, 0}, ReadCase{"1E3", false, 0},
                      ReadCase{"-", false, 0}, ReadCase{"+-5", false, 0}, ReadCase{"--5", false, 0},
                      ReadCase{"12a", false, 0}, ReadCase{"2147483648", false, 0},
                      ReadCase{"-2147483649", false, 0}));
// clang-format on

TEST(IntegerReading, TakesTheWholeThirtyTwoBitRange)
{
    EXPECT_EQ(ReadInteger("2147483647"), 2147483647);
    EXPECT_EQ(ReadInteger("-2147483648"), -2147483647 - 1);
}

}  // namespace
