// The worked examples of atmos's manual page and of the README, read from the
// files themselves and typed into the program's standard input: what the
// program prints must be what a reader is shown.

#include "tables/testing/ProgramPipes.h"
#include "utilities/testing/DocumentText.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using document_text::Between;
using document_text::Find;
using document_text::SourceFile;

struct ProgramRun {
    std::string output;
    int exitStatus = -1;
};

// Runs atmos on these answers (the whole standard input) until it ends.
ProgramRun Answer(const std::string& answers)
{
    atmos::testing_support::ProgramPipes program;
    ProgramRun run;
    if (!atmos::testing_support::StartWithPipes(ATMOS_PROGRAM, program)) {
        ADD_FAILURE() << "cannot start " << ATMOS_PROGRAM;
        return run;
    }
    // The examples' answers fit a pipe's buffer; a program that stops reading
    // early makes the write fail instead of ending the test.
    void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(write(program.toProgram, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    close(program.toProgram);
    std::signal(SIGPIPE, previous);
    char buffer[4096];
    for (ssize_t n; (n = read(program.fromProgram, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(program.fromProgram);
    int status = 0;
    while (waitpid(program.pid, &status, 0) < 0 && errno == EINTR) {}
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// The answers of a shell's `printf 'format'`: its \n escapes made line ends.
std::string PrintfAnswers(const std::string& format)
{
    std::string answers;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '\\' && i + 1 < format.size() && format[i + 1] == 'n') {
            answers.push_back('\n');
            ++i;
        } else {
            answers.push_back(format[i]);
        }
    }
    return answers;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// atmos(1), EXAMPLES: the pipe of two altitude and Vc pairs, and the rows it prints.
TEST(AtmosExamples, ManualPagePipePrintsTheRowsThePageShows)
{
    const std::string examples = document_text::ManualSection("atmos.1", "EXAMPLES");
    const std::string format = Find(examples, "$ printf '{}' | atmos")[0];
    const std::string rows = Between(examples, "The rows printed for them:\n\n\n\n", "\n\n");
    ASSERT_FALSE(format.empty());
    ASSERT_FALSE(rows.empty());
    const ProgramRun run = Answer(PrintfAnswers(format));
    EXPECT_EQ(run.exitStatus, 0);
    // The rows are the whole table, between its header and the menu shown again.
    EXPECT_NE(run.output.find("(Kn/m2)\n\n" + rows + "\n\n VALID OPTIONS"), std::string::npos) << run.output;
}

// README, "`atmos`, the table printer": the session with the answers typed after
// each question. Piped in, the program prints the session without its answers.
TEST(AtmosExamples, ReadmeSessionIsPrintedAsShown)
{
    const std::string session = Between(SourceFile("README.md"),
                                        "A session (the answers are the lines typed after each "
                                        "question; option 4 is\naltitude and Vc):\n\n```\n",
                                        "```\n");
    ASSERT_FALSE(session.empty());
    // An answer is a line after a question, or after another answer, up to an empty line.
    std::istringstream lines(session);
    std::string answers;
    std::string printed;
    bool answering = false;
    for (std::string line; std::getline(lines, line);) {
        if (answering && !line.empty()) {
            answers += line + "\n";
            continue;
        }
        printed += line + "\n";
        const std::size_t text = line.find_first_not_of(' ');
        answering = text != std::string::npos &&
                    (line.compare(text, 5, "ENTER") == 0 || line.compare(text, 8, "HOW MANY") == 0);
    }
    ASSERT_EQ(answers, "0\n4\n2\n30000 300\n50000, 600\n0\n") << "the session's answers as read from it";
    const ProgramRun run = Answer(answers);
    EXPECT_EQ(run.output, printed);
    EXPECT_EQ(run.exitStatus, 0);
}

// README: "Tables can also be piped through it: `printf '...' | .../atmos`" gives
// the recorded example pass.
TEST(AtmosExamples, ReadmePipeGivesTheRecordedExamplePass)
{
    const std::string format = Find(
        SourceFile("README.md"), "Tables can also be piped through it: `printf '{}' | build/release/tables/atmos`")[0];
    ASSERT_FALSE(format.empty());
    const ProgramRun run = Answer(PrintfAnswers(format));
    EXPECT_EQ(run.output, ReadFile(std::string(ATMOS_TRANSCRIPTS) + "/example_pass.out"));
    EXPECT_EQ(run.exitStatus, 0);
}

// README, "How it ends" and the pairs without a row: each line it quotes, from
// the answers it describes (the first also in atmos(1)).
struct QuotedLine {
    const char* answers;
    const char* line;  // as the README quotes it between backquotes
    int exitStatus;
};

TEST(AtmosExamples, ReadmeQuotedLinesArePrintedForTheAnswersTheyDescribe)
{
    const std::string readme = SourceFile("README.md");
    const QuotedLine cases[] = {
        // An option with a decimal point.
        {"0\n1.5\n", "*ERR* OPTION: \"1.5\" IS NOT A WHOLE NUMBER", 1},
        // The input ends before the second pair's first value, an altitude (option 3).
        {"0\n3\n2\n10000 200\n", "*ERR* PAIR 2, ALT: END OF INPUT", 1},
        // Mach 0 beside a Ve of 200 knots (option 2); the table goes on.
        {"0\n2\n1\n0 200\n0\n",
         " PAIR 1 (MACH 0, VE 200) HAS NO SOLUTION: MACH IS ZERO OR TOO SMALL (DIVISION BY ZERO)", 0},
    };
    for (const QuotedLine& c : cases) {
        EXPECT_NE(readme.find(std::string("`") + c.line + "`"), std::string::npos)
            << "the README no longer quotes " << c.line;
        const ProgramRun run = Answer(c.answers);
        EXPECT_NE(run.output.find(std::string("\n") + c.line + "\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.line;
    }
    // atmos(1), EXIT STATUS 1, quotes the first of them.
    EXPECT_NE(document_text::ManualSection("atmos.1", "EXIT STATUS")
                  .find(std::string("a line such as\n") + cases[0].line + "\nsays which"),
              std::string::npos);
}

}  // namespace
