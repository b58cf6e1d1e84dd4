// The reader on the dialect's cases, its limits, its byte count and its
// faults, with the exact records or messages.
#include "delimited/RecordReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using delimited::ReadStatus;
using delimited::RecordReader;
using delimited::Separator;
using Records = std::vector<std::vector<std::string>>;

struct Outcome {
    Records records;
    std::string error;  // "" when the input was read to its end
    Separator dialect = Separator::Comma;
};

Outcome ReadAll(const std::string& text, std::optional<Separator> separator = std::nullopt,
                std::size_t longest = delimited::kLongestRecord)
{
    std::istringstream in(text);
    RecordReader reader(in, separator, longest);
    Outcome outcome;
    std::vector<std::string> fields;
    ReadStatus status;
    while ((status = reader.Next(fields)) == ReadStatus::Record) outcome.records.push_back(fields);
    if (status == ReadStatus::Error) outcome.error = delimited::ErrorMessage(reader.Error(), longest);
    outcome.dialect = reader.Dialect();
    return outcome;
}

struct DialectCase {
    const char* what;
    std::string input;
    std::optional<Separator> separator;
    Records records;
    std::string error;
    Separator dialect = Separator::Comma;
};

const Separator kTab = Separator::Tab;
const Separator kComma = Separator::Comma;
const std::optional<Separator> kDetect;

// clang-format off
const DialectCase kDialectCases[] = {
    {"plain rows", "a,b,c\n1,2,3\n", kDetect, {{"a", "b", "c"}, {"1", "2", "3"}}, ""},
    {"quoted fields", "\"a\",\"b,c\"\n", kDetect, {{"a", "b,c"}}, ""},
    {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", kDetect, {{"say \"hi\"", "\""}}, ""},
    {"a quoted line break", "\"two\nlines\",x\ny,z\n", kDetect, {{"two\nlines", "x"}, {"y", "z"}}, ""},
    {"a quoted CRLF is kept", "\"a\r\nb\"\r\n", kDetect, {{"a\r\nb"}}, ""},
    {"CRLF line ends", "a,b\r\n1,2\r\n", kDetect, {{"a", "b"}, {"1", "2"}}, ""},
    {"a byte-order mark", "\xEF\xBB\xBF" "Altitude [Feet],VCAS [Knots]\n0,150\n", kDetect,
     {{"Altitude [Feet]", "VCAS [Knots]"}, {"0", "150"}}, ""},
    {"a byte-order mark later is data", "a\n\xEF\xBB\xBF" "b\n", kDetect, {{"a"}, {"\xEF\xBB\xBF" "b"}}, ""},
    {"half a byte-order mark is data", "\xEF\xBB" "a\n", kDetect, {{"\xEF\xBB" "a"}}, ""},
    {"empty cells", "a,,c\n,\n\"\",x,\n", kDetect, {{"a", "", "c"}, {"", ""}, {"", "x", ""}}, ""},
    {"a short row and a long row", "a,b,c\n1\n1,2,3,4\n", kDetect, {{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}}, ""},
    {"empty lines and comments before the header", "\r\n\n# c\r\n\r\n#d\na\n", kDetect, {{"a"}}, ""},
    {"comment lines before the header", "# flight 12\n#,\"\n\xEF\xBB\xBF" "a\n", kDetect,
     {{"\xEF\xBB\xBF" "a"}}, ""},
    {"a comment after a byte-order mark", "\xEF\xBB\xBF# run 3\r\na,b\n", kDetect, {{"a", "b"}}, ""},
    {"a '#' after the header is data", "# c\na,b\n# not a comment\n", kDetect, {{"a", "b"}, {"# not a comment"}}, ""},
    {"a tab file detected", "a\tb\n1,5\t2\n", kDetect, {{"a", "b"}, {"1,5", "2"}}, "", kTab},
    {"a tab file chosen", "a,b\n1\t2\n", kTab, {{"a,b"}, {"1", "2"}}, "", kTab},
    {"a comma file chosen over a tab", "a\tb,c\n", kComma, {{"a\tb", "c"}}, ""},
    {"a tab in a comment is no header", "#\tnote\na,b\n", kDetect, {{"a", "b"}}, ""},
    {"a tab far along a long header line", std::string(100000, 'h') + "\tb\n1\t2\n", kDetect,
     {{std::string(100000, 'h'), "b"}, {"1", "2"}}, "", kTab},
    {"a tab on the header's second line", "\"a\nb\tc\",d\n", kDetect, {{"a\nb\tc", "d"}}, ""},
    {"quoted fields in a tab file", "\"a\tb\"\t\"c\"\"\"\n", kDetect, {{"a\tb", "c\""}}, "", kTab},
    {"a tab in a quoted header field is text", "\"Time\tUTC\",b\n1,2\n", kDetect, {{"Time\tUTC", "b"}, {"1", "2"}},
     ""},
    {"a doubled quote before a tab in a quoted header field", "\"a\"\"\tb\",c\n", kDetect, {{"a\"\tb", "c"}}, ""},
    {"a tab after a quoted line break in the header", "\"no\nte\"\tb\n1\t2\n", kDetect, {{"no\nte", "b"}, {"1", "2"}},
     "", kTab},
    {"a last line without a line end", "a,b\n1,2", kDetect, {{"a", "b"}, {"1", "2"}}, ""},
    {"a last quoted field without a line end", "a\n\"x\"", kDetect, {{"a"}, {"x"}}, ""},
    {"empty lines are skipped", "\n\r\na\n\n\r\nb\n\n", kDetect, {{"a"}, {"b"}}, ""},
    {"a quoted empty field is a record", "a\n\"\"\n", kDetect, {{"a"}, {""}}, ""},
    {"blanks belong to the field", " a , b \n", kDetect, {{" a ", " b "}}, ""},
    {"nothing", "", kDetect, {}, ""},
    {"only a byte-order mark and comments", "\xEF\xBB\xBF#a\n#b", kDetect, {}, ""},
    {"an unterminated quote", "a,b\n1,\"open\n\nmore\n", kDetect, {{"a", "b"}},
     "line 2: the quoted field that starts here has no closing quote"},
    {"a quote closed by the end of the input only", "\"a\"\"", kDetect, {},
     "line 1: the quoted field that starts here has no closing quote"},
    {"text after a closing quote", "a\n\"x\ny\"z,w\n", kDetect, {{"a"}}, "line 3: text after the closing quote of a field"},
    {"a blank after a closing quote", "\"x\" ,y\n", kDetect, {}, "line 1: text after the closing quote of a field"},
    {"a quote inside an unquoted field", "a,b\n12\"5,x\n", kDetect, {{"a", "b"}},
     "line 2: a quote inside a field that is not quoted (quote the whole field and double its quotes)"},
    {"a blank before an opening quote", "a, \"b\"\n", kDetect, {},
     "line 1: a quote inside a field that is not quoted (quote the whole field and double its quotes)"},
    {"a lone carriage return", "a,b\rc\n", kDetect, {}, "line 1: a carriage return without a line feed"},
    {"a carriage return after a quoted field", "a\n\"b\"\rc\n", kDetect, {{"a"}},
     "line 2: a carriage return without a line feed"},
    {"a carriage return ending the input", "a\r", kDetect, {}, "line 1: a carriage return without a line feed"},
};
// clang-format on

TEST(RecordReader, ReadsTheDialectCases)
{
    for (const DialectCase& c : kDialectCases) {
        const Outcome outcome = ReadAll(c.input, c.separator);
        EXPECT_EQ(outcome.records, c.records) << c.what;
        EXPECT_EQ(outcome.error, c.error) << c.what;
        EXPECT_EQ(outcome.dialect, c.dialect) << c.what;
    }
}

TEST(RecordReader, AfterTheEndOrAFaultGivesTheSameAgain)
{
    std::istringstream good("a\n");
    RecordReader reader(good);
    std::vector<std::string> fields;
    EXPECT_EQ(reader.Next(fields), ReadStatus::Record);
    EXPECT_EQ(reader.Next(fields), ReadStatus::End);
    EXPECT_EQ(reader.Next(fields), ReadStatus::End);

    std::istringstream bad("\"a\"b\nc\n");
    RecordReader faulty(bad);
    EXPECT_EQ(faulty.Next(fields), ReadStatus::Error);
    EXPECT_EQ(faulty.Next(fields), ReadStatus::Error);
    EXPECT_EQ(faulty.Error().fault, delimited::ReadFault::TextAfterQuote);
    EXPECT_EQ(faulty.Error().line, 1);
}

TEST(RecordReader, ReusesTheCallersFieldsAndTellsEachRecordsLine)
{
    std::istringstream in("# c\na,b,c\n\"x\ny\"\n\nz,\n");
    RecordReader reader(in);
    std::vector<std::string> fields = {"old", "old", "old", "old"};
    const std::pair<std::vector<std::string>, long> expected[] = {{{"a", "b", "c"}, 2}, {{"x\ny"}, 3}, {{"z", ""}, 6}};
    for (const auto& [record, line] : expected) {
        ASSERT_EQ(reader.Next(fields), ReadStatus::Record);
        EXPECT_EQ(fields, record);
        EXPECT_EQ(reader.RecordLine(), line);
    }
    EXPECT_EQ(reader.Next(fields), ReadStatus::End);
}

// A record of exactly the limit is read, one byte more is refused on the line
// it starts, its quotes, separators and quoted line breaks counted, its line
// end not.
TEST(RecordReader, RefusesARecordLongerThanTheLimit)
{
    // clang-format off
    const struct { std::string input; std::string error; } cases[] = {
        {"0123456789\n", ""},
        {"0123456789\r\n", ""},
        {"0123,56789", ""},
        {"\"2\"\"56\"\"9\"\n", ""},
        {"01234567890\n", "line 1: the record that starts here is longer than 10 bytes"},
        {"0,2,4,6,8,\n", ""},
        {"a\n\"34\n67\n901\"\n", "line 2: the record that starts here is longer than 10 bytes"},
        {"a\n0,2,4,6,8,,\n", "line 2: the record that starts here is longer than 10 bytes"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.input, std::nullopt, 10).error, c.error) << c.input;

    const std::string longest(delimited::kLongestRecord, 'x');
    EXPECT_EQ(ReadAll("a\n" + longest + "\nb\n").records, (Records{{"a"}, {longest}, {"b"}}));
    EXPECT_EQ(ReadAll("a\n\"" + longest.substr(2) + "\"").records, (Records{{"a"}, {longest.substr(2)}}));
    EXPECT_EQ(ReadAll("a\n" + longest + "y\n").error,
              "line 2: the record that starts here is longer than 1048576 bytes");
    EXPECT_EQ(ReadAll("a\n" + longest + ",").error, "line 2: the record that starts here is longer than 1048576 bytes");
}

// A source of text without end in sight: a prefix, then a pattern (whose
// length divides 64 KiB) repeated up to 64 MiB; it keeps how far it has been read.
class Endless : public std::streambuf {
public:
    explicit Endless(const std::string& pattern, const std::string& prefix = "") : first_(prefix)
    {
        while (block_.size() < (1 << 16)) block_ += pattern;
        first_ += block_;
        first_.resize(block_.size());
    }
    std::uint64_t Given() const { return given_; }

protected:
    int_type underflow() override
    {
        if (given_ >= (std::uint64_t{64} << 20)) return traits_type::eof();
        std::string& next = given_ == 0 ? first_ : block_;
        given_ += next.size();
        setg(next.data(), next.data(), next.data() + next.size());
        return traits_type::to_int_type(next[0]);
    }

private:
    std::string first_;
    std::string block_;
    std::uint64_t given_ = 0;
};

// The reader looks no further ahead than a read of the stream or two (64 KiB
// each), however long the input, and refuses a line or a quoted field without
// end after about the limit.
TEST(RecordReader, KeepsItsMemoryBoundedWhateverTheInput)
{
    Endless rows("ab,cd,\"e\nf\",ghi\n");  // 16 bytes, two lines
    std::istream in(&rows);
    RecordReader reader(in);
    std::vector<std::string> fields;
    const std::vector<std::string> row = {"ab", "cd", "e\nf", "ghi"};
    for (int i = 1; i <= 200000; ++i) {
        ASSERT_EQ(reader.Next(fields), ReadStatus::Record);
        ASSERT_EQ(fields, row);
        ASSERT_EQ(reader.Consumed(), 16u * static_cast<unsigned>(i));
        ASSERT_LE(rows.Given(), reader.Consumed() + 2 * (1u << 16));
    }
    EXPECT_EQ(reader.RecordLine(), 2 * 200000 - 1);

    for (const char* prefix : {"", "\"", "a,\"", "#\nh\n"}) {
        Endless line("xxxxxxxx", prefix);
        std::istream endless(&line);
        RecordReader refusing(endless);
        ReadStatus status;
        while ((status = refusing.Next(fields)) == ReadStatus::Record) {}
        EXPECT_EQ(status, ReadStatus::Error) << prefix;
        EXPECT_EQ(refusing.Error().fault, delimited::ReadFault::RecordTooLong) << prefix;
        EXPECT_LE(line.Given(), delimited::kLongestRecord + 3 * (1u << 16)) << prefix;
    }
}

TEST(RecordReader, CountsTheBytesItHasConsumed)
{
    std::istringstream in("\xEF\xBB\xBF#c\na\r\n\nb");
    RecordReader reader(in);
    std::vector<std::string> fields;
    EXPECT_EQ(reader.Consumed(), 0u);
    ASSERT_EQ(reader.Next(fields), ReadStatus::Record);
    EXPECT_EQ(reader.Consumed(), 9u);  // mark 3, comment 3, "a\r\n" 3
    ASSERT_EQ(reader.Next(fields), ReadStatus::Record);
    EXPECT_EQ(reader.Consumed(), 11u);
    EXPECT_EQ(reader.Next(fields), ReadStatus::End);
    EXPECT_EQ(reader.Consumed(), 11u);
}

// A stream that gives its text, then fails as a read error of the file under
// it does: its buffer sets the stream's badbit and gives the end.
class Failing : public std::istream {
public:
    explicit Failing(std::string text) : std::istream(&buffer_), buffer_(*this, std::move(text)) {}

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(std::ios& stream, std::string text) : stream_(stream), text_(std::move(text))
        {
            setg(text_.data(), text_.data(), text_.data() + text_.size());
        }

    protected:
        int_type underflow() override
        {
            stream_.setstate(std::ios::badbit);
            return traits_type::eof();
        }

    private:
        std::ios& stream_;
        std::string text_;
    };

    Buffer buffer_;
};

TEST(RecordReader, TellsAStreamThatFails)
{
    const struct {
        std::string text;
        std::size_t records;
        std::string error;
    } cases[] = {
        {"a,b\n1,", 1, "line 2: the input cannot be read"},
        {"a,b\n\"1\n", 1, "line 3: the input cannot be read"},
        {"a,b\n", 1, "line 2: the input cannot be read"},
        {"", 0, "line 1: the input cannot be read"},
    };
    for (const auto& c : cases) {
        Failing in(c.text);
        RecordReader reader(in);
        std::vector<std::string> fields;
        std::size_t records = 0;
        ReadStatus status;
        while ((status = reader.Next(fields)) == ReadStatus::Record) ++records;
        EXPECT_EQ(status, ReadStatus::Error) << c.text;
        EXPECT_EQ(records, c.records) << c.text;
        EXPECT_EQ(delimited::ErrorMessage(reader.Error()), c.error) << c.text;
    }
}

}  // namespace
