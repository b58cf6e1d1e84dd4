// The console dialogue in-process, on answers from a string: the limit of the
// pairs a table holds, given small here so that its edge costs nothing, and
// the echo of an answer that can't be read, an input that fails. Outputs
// compared byte for byte.

#include "tables/ConsoleDialogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

const std::string kOpening = "               ***************************************************\n"
                             "               * S T A N D A R D  I.C.A.N. A T M O S P H E  R  E *\n"
                             "               ***************************************************\n"
                             "\n"
                             "\n"
                             " ENTER 0 FOR METRIC UNITS;  1 FOR ENGLISH UNITS\n";

const std::string kMenu = "\n"
                          " VALID OPTIONS FOR PARAMETER PAIRS ARE:\n"
                          "\n"
                          "         Mach    Mach     Alt     Alt    Mach    EXIT\n"
                          "          Alt      Ve      Ve      Vc      Vc\n"
                          "OPTION:   (1)     (2)     (3)     (4)     (5)    (0)\n"
                          "\n"
                          "ENTER OPTION:-\n";

const std::string kMetricHeader = "\n"
                                  "\n"
                                  "  MACH   ALTITUDE     Ve     Vc      Vt    Dyn.Press  (P)static  (H)-(P)\n"
                                  "             (ft)   (Knts) (Knts)  (m/sec)  (Kn/m2)     (Kn/m2)  (Kn/m2)\n"
                                  "\n";

// Mach 0.5 at sea level, the pair every table below is made of.
const std::string kPair = "0.5 0\n";
const std::string kRow = "  0.5000      0.   330.47   330.47   170.19    17.75   101.32    18.88\n";

struct Answered {
    std::string output;
    int status = -1;
};

Answered Dialogue(const std::string& answers, std::size_t mostPairs = atmos::kMostPairs)
{
    std::istringstream input(answers);
    std::ostringstream output;
    Answered run;
    run.status = atmos::RunConsoleDialogue(input, output, mostPairs);
    run.output = output.str();
    return run;
}

std::string Repeated(const std::string& text, std::size_t times)
{
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// --- the most pairs a table holds ------------------------------------------------

struct LimitCase {
    const char* name;
    std::size_t mostPairs;
    std::vector<std::size_t> counts;  // one option-1 table of this many pairs each
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class PairLimit : public ::testing::TestWithParam<LimitCase> {};

// A full table is printed whole and the run goes on; the first pair beyond
// ends the run with a line that names it, before any row of its table.
TEST_P(PairLimit, FullTableIsPrintedWholeAndThePairBeyondEndsTheRunNamingIt)
{
    const LimitCase& c = GetParam();
    std::string answers = "0\n";
    std::string expected = kOpening + kMenu;
    int status = atmos::kExitNormal;
    for (const std::size_t count : c.counts) {
        answers += "1\n" + std::to_string(count) + "\n" + Repeated(kPair, count);
        char prompt[64];
        std::snprintf(prompt, sizeof prompt, "\n ENTER%3zu PAIRS OF MACH AND  ALT\n", count);
        expected += "\n HOW MANY PAIRS OF MACH AND  ALT DO YOU HAVE?\n" + std::string(prompt);
        if (count > c.mostPairs) {
            expected += "*ERR* PAIR " + std::to_string(c.mostPairs + 1) + ": TOO MANY PAIRS TO HOLD IN MEMORY\n";
            status = atmos::kExitReadFailed;
            break;
        }
        expected += kMetricHeader + Repeated(kRow, count) + kMenu;
    }
    answers += "0\n";
    const Answered run = Dialogue(answers, c.mostPairs);
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.status, status);
}

INSTANTIATE_TEST_SUITE_P(
    SmallLimits, PairLimit,
    ::testing::Values(
        // clang-format off
        LimitCase{"ExactlyFull", 3, {3}},
        LimitCase{"OneBeyond", 3, {4}},
        LimitCase{"EachTableStartsEmpty", 3, {3, 3, 2}},
        LimitCase{"FullAtTheFirstGrowth", 64, {64}},
        LimitCase{"OneBeyondTheFirstGrowth", 64, {65}},
        LimitCase{"FullBetweenGrowths", 100, {100}},
        LimitCase{"OneBeyondBetweenGrowths", 100, {101}},
        LimitCase{"OneBeyondAfterAFullTable", 100, {100, 101}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

// --- the echo of an answer that can't be read ------------------------------------

struct EchoCase {
    const char* name;
    const char* typed;  // the option answer
    const char* shown;  // between the quotes of the "*ERR*" line
};

void PrintTo(const EchoCase& c, std::ostream* out) { *out << c.name; }

class Echo : public ::testing::TestWithParam<EchoCase> {};

// Printable ASCII comes back as typed; every other byte as "?". (A blank never
// reaches the echo: it ends the item. "!" is the lowest character that can.)
TEST_P(Echo, ShowsPrintableAsciiAsTypedAndOtherBytesAsQuestionMarks)
{
    const EchoCase& c = GetParam();
    const Answered run = Dialogue(std::string("0\n") + c.typed + "\n");
    EXPECT_EQ(run.output, kOpening + kMenu + "*ERR* OPTION: \"" + c.shown + "\" IS NOT A WHOLE NUMBER\n");
    EXPECT_EQ(run.status, atmos::kExitReadFailed);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Echo,
                         ::testing::Values(
                             // clang-format off
        EchoCase{"LowestPrintable", "!", "!"},
        EchoCase{"HighestPrintable", "~", "~"},
        EchoCase{"PrintableBetween", "1#x{Z}", "1#x{Z}"},
        EchoCase{"Delete", "7\x7f", "7?"},
        EchoCase{"ControlBelowBlank", "\x1f" "1", "?1"},
        EchoCase{"Escape", "\x1b[2J", "?[2J"},
        EchoCase{"HighBytes", "\xc3\xa9\xff", "???"}),
                         // clang-format on
                         [](const auto& info) { return std::string(info.param.name); });


// An input that gives `answers`, then fails as a read of a folder does: its
// buffer sets badbit on the stream it feeds, as atmos's standard input does.
class FailingInput : public std::istream {
public:
    explicit FailingInput(const std::string& answers) : std::istream(&buffer_), buffer_(*this, answers) {}

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(std::ios& stream, const std::string& answers) : stream_(stream), answers_(answers)
        {
            setg(answers_.data(), answers_.data(), answers_.data() + answers_.size());
        }

    protected:
        int_type underflow() override
        {
            stream_.setstate(std::ios::badbit);
            return traits_type::eof();
        }

    private:
        std::ios& stream_;
        std::string answers_;
    };
    Buffer buffer_;
};

struct FailureCase {
    const char* what;
    std::string answers;  // what the input gives before it fails
    std::string output;   // the whole output
};

class InputFailure : public ::testing::TestWithParam<FailureCase> {};

// No answer was read to name: no "*ERR*" line (the program reports the
// reason), unlike the end of the input, and the run's status is that of a
// failed read.
TEST_P(InputFailure, EndsTheRunWithoutAnErrorLine)
{
    FailingInput input(GetParam().answers);
    std::ostringstream output;
    EXPECT_EQ(atmos::RunConsoleDialogue(input, output), atmos::kExitReadFailed);
    EXPECT_EQ(output.str(), GetParam().output);
}

const std::string kCountQuestion = "\n HOW MANY PAIRS OF MACH AND  ALT DO YOU HAVE?\n";

INSTANTIATE_TEST_SUITE_P(
    DialogueTest, InputFailure,
    ::testing::Values(FailureCase{"at once", "", kOpening},
                      FailureCase{"after an answer without its line end", "0", kOpening + kMenu},
                      FailureCase{"at the option", "0\n", kOpening + kMenu},
                      FailureCase{"within a pair", "0\n1\n1\n0.5",
                                  kOpening + kMenu + kCountQuestion + "\n ENTER  1 PAIRS OF MACH AND  ALT\n"},
                      FailureCase{"after a table", "0\n1\n1\n" + kPair,
                                  kOpening + kMenu + kCountQuestion + "\n ENTER  1 PAIRS OF MACH AND  ALT\n" +
                                      kMetricHeader + kRow + kMenu}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The same answers ended without a failure: the "*ERR*" line of the end of the input.
TEST(DialogueTest, TheEndOfTheInputStillHasItsErrorLine)
{
    const Answered run = Dialogue("0\n");
    EXPECT_EQ(run.status, atmos::kExitReadFailed);
    EXPECT_EQ(run.output, kOpening + kMenu + "*ERR* OPTION: END OF INPUT\n");
}

}  // namespace
