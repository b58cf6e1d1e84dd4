// The writer's quoting, its sinks, and the round trip through the reader.
#include "delimited/RecordWriter.h"
#include "delimited/RecordReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using delimited::RecordWriter;
using delimited::Separator;
using Records = std::vector<std::vector<std::string>>;

std::string Written(const Records& records, Separator separator = Separator::Comma)
{
    std::string out;
    RecordWriter writer(out, separator);
    for (const auto& record : records) writer.Write(record);
    return out;
}

TEST(RecordWriter, QuotesAFieldOnlyWhereTheReaderNeedsIt)
{
    // clang-format off
    const struct { Records records; Separator separator; std::string text; } cases[] = {
        {{{"Altitude [Feet]", "VCAS [Knots]"}, {"0", "150.5"}}, Separator::Comma,
         "Altitude [Feet],VCAS [Knots]\n0,150.5\n"},
        {{{"a,b", "say \"hi\"", "\"", "two\nlines", "cr\r", "", " blank "}}, Separator::Comma,
         "\"a,b\",\"say \"\"hi\"\"\",\"\"\"\",\"two\nlines\",\"cr\r\",, blank \n"},
        {{{"a,b", "a\tb", "x"}}, Separator::Tab, "a,b\t\"a\tb\"\tx\n"},
        // A tab in the first record of a comma file would make the reader take a tab file.
        {{{"x", "a\tb"}, {"a\tb", "x"}}, Separator::Comma, "x,\"a\tb\"\na\tb,x\n"},
        {{{""}, {"", ""}}, Separator::Comma, "\"\"\n,\n"},
        {{{}, {"a"}}, Separator::Comma, "\na\n"},
        // What the reader takes for a comment or a byte-order mark before the first record.
        {{{"# run", "#"}, {"# run"}}, Separator::Comma, "\"# run\",#\n# run\n"},
        {{{}, {"#"}}, Separator::Comma, "\n\"#\"\n"},
        {{{"\xEF\xBB\xBF" "a"}, {"\xEF\xBB\xBF" "a"}}, Separator::Comma, "\"\xEF\xBB\xBF" "a\"\n\xEF\xBB\xBF" "a\n"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Written(c.records, c.separator), c.text) << c.text;
}

TEST(RecordWriter, GivesEachRecordToAFunctionSink)
{
    std::vector<std::string> calls;
    RecordWriter writer([&](std::string_view text) { calls.emplace_back(text); }, Separator::Tab);
    const std::vector<std::string> header = {"Time", "Altitude [Feet]"};
    const std::vector<std::string_view> row = {"12:00:01", "a\"b"};
    writer.Write(header);
    writer.Write(row);
    EXPECT_EQ(calls, (std::vector<std::string>{"Time\tAltitude [Feet]\n", "12:00:01\t\"a\"\"b\"\n"}));
}

Records ReadBack(const std::string& text, std::optional<Separator> separator, std::string& error)
{
    std::istringstream in(text);
    delimited::RecordReader reader(in, separator);
    Records records;
    std::vector<std::string> fields;
    delimited::ReadStatus status;
    while ((status = reader.Next(fields)) == delimited::ReadStatus::Record) records.push_back(fields);
    error = status == delimited::ReadStatus::Error ? delimited::ErrorMessage(reader.Error()) : "";
    return records;
}

// Whatever the reader reads, written in its dialect, reads back the same.
TEST(RecordWriter, WritesWhatTheReaderReadsBackAsItWas)
{
    const std::string inputs[] = {
        "\xEF\xBB\xBF# log\nTime,\"Outside Air Temp [C]\",Note\r\n1,\"-5\",\"say \"\"hi\"\"\"\r\n2,,\"two\nlines\"\n",
        "a\tb\n\"x\ty\"\t\"\"\n,\t#\n",
        "\"#a\",b\n\"\"\n\"\xEF\xBB\xBF\",\"\r\n\"\n",
        "\"\xEF\xBB\xBF"
        "a\"\n\"\"\"\"\n",
        "\"\"\n# x\n",
        "\"a\r\nb\"\r\n\"\r\"",
        "\"Time\tUTC\",b\n1\t2,3\n",
    };
    for (const std::string& input : inputs) {
        std::istringstream in(input);
        delimited::RecordReader reader(in);
        Records records;
        std::vector<std::string> fields;
        while (reader.Next(fields) == delimited::ReadStatus::Record) records.push_back(fields);
        ASSERT_EQ(reader.Error().fault, delimited::ReadFault::None) << input;
        ASSERT_FALSE(records.empty()) << input;

        const std::string text = Written(records, reader.Dialect());
        std::string error;
        EXPECT_EQ(ReadBack(text, reader.Dialect(), error), records) << input << " written as " << text;
        EXPECT_EQ(error, "") << input;
        // And with the separator detected, as airdata reads its own output.
        EXPECT_EQ(ReadBack(text, std::nullopt, error), records) << input << " written as " << text;
    }
}

}  // namespace
