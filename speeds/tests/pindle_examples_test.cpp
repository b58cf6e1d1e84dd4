// The worked examples of pindle(1) and of the README, read from those files and
// typed into the real dialog: the figures the README quotes must be what the
// dialog then copies, whichever order of the two the documents type them in.
#include "speeds/tests/PindleDialogFixture.h"
#include "utilities/testing/DocumentText.h"

#include <QClipboard>

#include <string>
#include <vector>

namespace pindle_testing {
namespace {

using document_text::Find;
using document_text::SourceFile;

// The lines the README quotes of the copied fields after its picture's entry
// ("..." where it leaves lines out), each followed by its line feed.
std::vector<std::string> ReadmeCopiedLines()
{
    const std::string quotes = document_text::Between(SourceFile("README.md"), "separated by tabs\n(",
                                                      "), a line feed after each");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < quotes.size();) {
        if (quotes[at] == '`') {
            const std::size_t end = quotes.find('`', at + 1);
            if (end == std::string::npos) break;
            lines.push_back(quotes.substr(at + 1, end - at - 1) + "\n");
            at = end + 1;
        } else if (quotes.compare(at, 3, "...") == 0) {
            lines.emplace_back("...");
            at += 3;
        } else {
            ++at;
        }
    }
    return lines;
}

// What Ctrl+C in the height field (without selected text) puts on the clipboard.
std::string Copied(QLineEdit* height)
{
    height->setFocus();
    height->deselect();
    QApplication::clipboard()->clear();
    QTest::keyClick(height, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text().toStdString();
}

// The quoted lines stand in the copied text in their order; next to each
// other unless "..." stands between them; the first from its start, the last
// at its end.
void ExpectQuotedIn(const std::vector<std::string>& quoted, const std::string& copied)
{
    ASSERT_GT(quoted.size(), 2u) << "the README quotes no copied fields";
    std::size_t from = 0;
    bool gap = false;
    for (const std::string& line : quoted) {
        if (line == "...") {
            gap = true;
            continue;
        }
        const std::size_t at = copied.find(line, from);
        EXPECT_TRUE(at != std::string::npos && (gap || at == from)) << line << "not in its place in\n" << copied;
        if (at != std::string::npos) from = at + line.size();
        gap = false;
    }
    EXPECT_EQ(from, copied.size()) << copied;
}

// README: the picture's entry, "KCAS 250 and a height of 10000 ft", in that order.
TEST_F(PindleDialog, ReadmeEntryCopiesTheQuotedFields)
{
    const std::vector<std::string> entry = Find(SourceFile("README.md"), "pindle after KCAS {} and a height of {} ft");
    Type(casEdit, entry[0].c_str());
    Type(heightEdit, entry[1].c_str());
    ExpectQuotedIn(ReadmeCopiedLines(), Copied(Edit(heightEdit)));
}

// pindle(1), EXAMPLES: the height first, then KCAS; the same flight condition,
// so the same figures as the README quotes.
TEST_F(PindleDialog, ManualPageEntryShowsTheReadmeFigures)
{
    const std::vector<std::string> entry = Find(
        document_text::ManualSection("pindle.1", "EXAMPLES"),
        "Type {} in the height field and {} in KCAS: KTAS, KEAS, Ma and q_c show the same speed at {} ft");
    EXPECT_EQ(entry[0], entry[2]) << "the height typed is the one the page names";
    Type(heightEdit, entry[0].c_str());
    Type(casEdit, entry[1].c_str());
    ExpectQuotedIn(ReadmeCopiedLines(), Copied(Edit(heightEdit)));
}

}  // namespace
}  // namespace pindle_testing
