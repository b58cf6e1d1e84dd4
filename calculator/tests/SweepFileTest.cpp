// Writing the sweep file: its bytes, and what happens to the file that was
// there before when a save works or fails.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "calculator/StoredValues.h"
#include "calculator/SweepFileSave.h"
#include "calculator/SweepPlot.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/tests/FakeOutputs.h"
#include "utilities/testing/ChildProcess.h"
#include "utilities/testing/FreshFolder.h"

namespace fs = std::filesystem;

namespace {

using namespace vennic;

void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SweepFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeFreshFolder("sweepfile", folder);
        if (HasFatalFailure()) return;
        for (const SweepColumn& column : kSweepColumnTable) {
            std::string unit = "u";
            unit += std::to_string(column.valueId % 100);
            outputs.units[column.valueId] = unit;
        }
    }
    void TearDown() override { fs::remove_all(folder); }

    // Two rows whose cells name their column.
    void StoreTwoRows()
    {
        for (int row = 0; row < 2; ++row) {
            for (const SweepColumn& column : kSweepColumnTable) {
                outputs.texts[column.valueId] = std::to_string(row) + ":" + std::to_string(column.valueId);
            }
            table.StoreRow(row);
        }
    }

    // A thousand rows: more than a pipe's buffer holds.
    void StoreThousandRows()
    {
        for (int row = 0; row < 1000; ++row) {
            table.StoreRow(row);
        }
    }

    // The named pipe "pipe" of the folder with its reading end open (without
    // waiting), as a program that waits on the pipe has it; -1 when it fails.
    int OpenPipeReader()
    {
        pipe = folder / "pipe";
        if (::mkfifo(pipe.c_str(), 0600) != 0) return -1;
        return ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    }

    // Only the target itself (and whatever the test put there) is left in the folder.
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    fs::path pipe;
    FakeOutputs outputs;
    StoredValues table{outputs};
    SweepRecord noSweep;  // the file of a table before any sweep names the current units
    std::string reason;
};

const char kTwoRowFile[] =
    "     Alt      \t      Ps      \t   Density    \t   Sonic Spd  \t     OAT      \t"
    "    Vtas      \t     Pt       \t     Qc       \t     q        \t    Vcas      \t"
    "   Veqv       \t   Mach       \t    TAT       \t\n"
    "u28\tu18\tu30\tu32\tu24\tu40\tu19\tu22\tu35\tu42\tu44\t   \tu26\t\n"
    "0:1028\t0:1018\t0:1030\t0:1032\t0:1024\t0:1040\t0:1019\t0:1022\t0:1035\t0:1042\t0:1044\t0:1034\t0:1026\t\n"
    "1:1028\t1:1018\t1:1030\t1:1032\t1:1024\t1:1040\t1:1019\t1:1022\t1:1035\t1:1042\t1:1044\t1:1034\t1:1026\t\n";

TEST_F(SweepFile, NewFileHoldsTitlesUnitsAndRowsWithLineFeedsAlone)
{
    StoreTwoRows();
    const fs::path path = folder / "sweep.txt";
    ASSERT_TRUE(WriteSweepFile(table, noSweep, 2, path, reason)) << reason;
    EXPECT_EQ(ReadFile(path), kTwoRowFile);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, NoRowsGivesTwoLines)
{
    StoreTwoRows();
    const fs::path path = folder / "empty.txt";
    ASSERT_TRUE(WriteSweepFile(table, noSweep, 0, path, reason)) << reason;
    const std::string text = ReadFile(path);
    EXPECT_EQ(text, std::string(kTwoRowFile).substr(0, text.size()));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(SweepFile, ReplacedFileKeepsItsPermissions)
{
    StoreTwoRows();
    const fs::path path = folder / "old.txt";
    WriteAll(path, "old content that is longer than nothing\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteSweepFile(table, noSweep, 2, path, reason)) << reason;
    EXPECT_EQ(ReadFile(path), kTwoRowFile);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, SymbolicLinkKeepsPointingAtTheReplacedFile)
{
    StoreTwoRows();
    fs::create_directory(folder / "data");
    const fs::path real = folder / "data" / "real.txt";
    WriteAll(real, "old\n");
    const fs::path link = folder / "link.txt";
    fs::create_symlink("data/real.txt", link);  // relative, as links often are
    ASSERT_TRUE(WriteSweepFile(table, noSweep, 2, link, reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "data/real.txt");
    EXPECT_EQ(ReadFile(real), kTwoRowFile);
}

TEST_F(SweepFile, DanglingSymbolicLinkCreatesTheFileItNames)
{
    StoreTwoRows();
    const fs::path link = folder / "link.txt";
    fs::create_symlink(folder / "new.txt", link);
    ASSERT_TRUE(WriteSweepFile(table, noSweep, 2, link, reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(folder / "new.txt"), kTwoRowFile);
}

TEST_F(SweepFile, FolderThatCantHoldFilesFailsWithItsReason)
{
    // A regular file in place of the folder: refused even to the superuser.
    WriteAll(folder / "plain", "x");
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 0, folder / "plain" / "sweep.txt", reason));
    EXPECT_EQ(reason, "Not a directory");
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 0, folder / "missing" / "sweep.txt", reason));
    EXPECT_EQ(reason, "No such file or directory");
}

TEST_F(SweepFile, FullDeviceIsWrittenInPlaceAndFails)
{
    if (!fs::is_character_file("/dev/full")) {
        GTEST_SKIP() << "/dev/full is missing on this machine";
    }
    StoreTwoRows();
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 2, "/dev/full", reason));
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(SweepFile, PipeIsWrittenInPlace)
{
    StoreTwoRows();
    const int readEnd = OpenPipeReader();
    ASSERT_GE(readEnd, 0);
    // Two rows fit in the pipe's buffer, so the reading end, open all along,
    // takes them once the save has closed its end.
    EXPECT_TRUE(WriteSweepFile(table, noSweep, 2, pipe, reason)) << reason;
    ::fcntl(readEnd, F_SETFL, 0);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(readEnd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
    ::close(readEnd);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(text, kTwoRowFile);
}

TEST_F(SweepFile, PipeThatNoProgramReadsFailsAtOnce)
{
    StoreTwoRows();
    pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 2, pipe, reason));
    EXPECT_EQ(reason, "No program is reading from the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, PipeWhoseReaderStopsReadingFails)
{
    // The reader has the pipe open but takes nothing: once the pipe's buffer is
    // full, the save gives up within its time instead of waiting for ever.
    StoreThousandRows();
    const int readEnd = OpenPipeReader();
    ASSERT_GE(readEnd, 0);
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 1000, pipe, reason));
    EXPECT_EQ(reason, "The pipe or device does not take the data");
    ::close(readEnd);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, PipeWhoseReaderLeavesFailsWithoutEndingTheProgram)
{
    // The reader leaves once the pipe is full: the next write would raise SIGPIPE,
    // which at its default would end this test program.
    StoreThousandRows();
    const int readEnd = OpenPipeReader();
    ASSERT_GE(readEnd, 0);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        const int capacity = ::fcntl(readEnd, F_GETPIPE_SZ);
        for (int queued = 0, wait = 0; queued < capacity && wait < 20000; ++wait) {
            ::ioctl(readEnd, FIONREAD, &queued);
            ::usleep(500);
        }
        ::_exit(0);
    }
    ::close(readEnd);
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 1000, pipe, reason));
    EXPECT_EQ(reason, "Broken pipe");
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, ReadOnlyFileIsNotReplaced)
{
    StoreTwoRows();
    const fs::path path = folder / "kept.txt";
    WriteAll(path, "the user's protected table\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(WriteSweepFile(table, noSweep, 2, path, reason));
    EXPECT_EQ(SaveFailureText(path, reason),
              "The sweep table could not be saved to \"" + path.string() + "\": The file is read-only.");
    EXPECT_EQ(ReadFile(path), "the user's protected table\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, ChainOfSymbolicLinksIsFollowedAsFarAsTheKernelFollowsOne)
{
    // The kernel follows 40 links in a path; the save follows as many, and no more.
    const struct {
        int links;
        bool saved;
    } cases[] = {{40, true}, {41, false}};
    StoreTwoRows();
    for (const auto& c : cases) {
        const fs::path chain = folder / ("chain" + std::to_string(c.links));
        fs::create_directory(chain);
        for (int k = 0; k < c.links; ++k) {
            fs::create_symlink("link" + std::to_string(k + 1), chain / ("link" + std::to_string(k)));
        }
        const fs::path end = chain / ("link" + std::to_string(c.links));
        WriteAll(end, "old\n");
        EXPECT_EQ(WriteSweepFile(table, noSweep, 2, chain / "link0", reason), c.saved) << c.links << ": " << reason;
        EXPECT_EQ(ReadFile(end), c.saved ? std::string(kTwoRowFile) : "old\n") << c.links;
        if (!c.saved) {
            EXPECT_EQ(reason, "Too many levels of symbolic links");
        }
        EXPECT_TRUE(fs::is_symlink(chain / "link0"));
        EXPECT_EQ(static_cast<int>(std::distance(fs::directory_iterator(chain), fs::directory_iterator())), c.links + 1)
            << "no temporary file is left behind";
    }
}

// Runs save in a child under a file size limit of 4096 bytes, which makes
// writes fail for every user, the superuser too: the limit stays in the child,
// with the limit's signal at its default (left so, it would end the child
// instead of failing the save). The child's wait status: exit code 0 when the
// save failed with "File too large".
int StatusOfSaveUnderSizeLimit(const std::function<bool(std::string& why)>& save)
{
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child to save in";
        return -1;
    }
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        const bool saved = save(why);
        ::_exit(!saved && why == "File too large" ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) ADD_FAILURE() << "the child could not be waited for";
    return status;
}

TEST_F(SweepFile, FailedWriteLeavesTheOldFileAsItWas)
{
    StoreThousandRows();
    const fs::path path = folder / "old.txt";
    WriteAll(path, "the user's old table\n");
    const int status = StatusOfSaveUnderSizeLimit(
        [&](std::string& why) { return WriteSweepFile(table, noSweep, 1000, path, why); });
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should fail with \"File too large\"";
    EXPECT_EQ(ReadFile(path), "the user's old table\n");
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
}

// A sweep of the Mach number (an entry without a unit) with the results of
// each row numbered 0.5, 1.5, ... so that every cell tells its place.
SweepRecord MachSweep(const FakeOutputs& outputs, int rows)
{
    FakeOutputs units = outputs;
    // clang-format off
    units.units = {{IDC_STATIC_PRESSURE, "mBAR"}, {IDC_TOTAL_PRESSURE, "In Hg"}, {IDC_IMPACT_PRESSURE, "Pa"},
                   {IDC_DYNAMIC_PRESSURE, "Pa"}, {IDC_ALTITUDE, "Feet"}, {IDC_DENSITY, "Slug/ft3"},
                   {IDC_VTAS, "Knots"}, {IDC_VCAS, "Knots"}, {IDC_VEQV, "Knots"}, {IDC_SONIC_SPEED, "M/s"},
                   {IDC_STATIC_TEMP, "F"}, {IDC_TOTAL_TEMP, "K"}};
    // clang-format on
    SweepRecord sweep;
    sweep.Begin("MACH", "", units);
    for (int row = 0; row < rows; ++row) {
        std::vector<double> results;
        for (int i = 0; i < 13; ++i) results.push_back(row * 100 + i + 0.5);
        sweep.Add(0.1 * (row + 1), 0.1 * (row + 1), results);
    }
    return sweep;
}

TEST_F(SweepFile, CsvFileNamesEachColumnWithItsUnitAndRecordsEveryRow)
{
    const fs::path path = folder / "sweep.csv";
    ASSERT_TRUE(WriteSweepCsv(MachSweep(outputs, 2), path, reason)) << reason;
    EXPECT_EQ(ReadFile(path),
              "MACH,Static Pressure [mBAR],Total Pressure [In Hg],Qc [Pa],Q [Pa],Altitude [Feet],Density [Slug/ft3],"
              "VTAS [Knots],VCAS [Knots],VEQV [Knots],Mach No.,Sonic Speed [M/s],Static Temp [F],Total Temp [K]\n"
              "0.1,0.5,1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5,11.5,12.5\n"
              "0.2,100.5,101.5,102.5,103.5,104.5,105.5,106.5,107.5,108.5,109.5,110.5,111.5,112.5\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SweepFile, FailedCsvWriteLeavesTheOldFileAsItWas)
{
    // As for the text file: a file size limit, in a child, fails the save midway.
    const SweepRecord sweep = MachSweep(outputs, 1000);
    const fs::path path = folder / "old.csv";
    WriteAll(path, "the user's old table\n");
    const int status = StatusOfSaveUnderSizeLimit([&](std::string& why) { return WriteSweepCsv(sweep, path, why); });
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should fail with \"File too large\"";
    EXPECT_EQ(ReadFile(path), "the user's old table\n");
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
}

// Waits for child to end, at most five seconds (then it is killed); its status.
int EndOf(pid_t child)
{
    bool killed = false;
    const int status = WaitOrKill(child, 5000, &killed);
    if (killed) ADD_FAILURE() << "the child did not end";
    return status;
}

TEST_F(SweepFile, WritableFileInAFolderThatCantBeWrittenIsRefusedNamingTheFolder)
{
    // The save makes its new file beside the old one, so the folder must take
    // it; writing the old file in place instead would not be crash-safe. The
    // save runs in a child as an ordinary user (the superuser writes any folder).
    StoreTwoRows();
    const fs::path locked = folder / "locked";
    ASSERT_TRUE(fs::create_directory(locked));
    const fs::path path = locked / "mine.txt";
    WriteAll(path, "the user's own table\n");
    const bool superuser = ::geteuid() == 0;
    constexpr uid_t kOrdinaryUser = 65534;  // nobody
    if (superuser) {
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(path.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(answer[0]);
        if (superuser && (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) ::_exit(1);
        std::string why;
        const std::string text = WriteSweepFile(table, noSweep, 2, path, why) ? "saved" : SaveFailureText(path, why);
        const bool sent = ::write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(answer[1]);
    std::string text;
    char chunk[512];
    for (ssize_t n; (n = ::read(answer[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(n));
    ::close(answer[0]);
    const int status = EndOf(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(text, "The sweep table could not be saved to \"" + path.string() + "\": The folder \"" + locked.string() +
                        "\" can't be written (Permission denied).");
    EXPECT_EQ(ReadFile(path), "the user's own table\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
    ::chmod(locked.c_str(), 0755);  // for the clean-up
}

TEST(FolderOfPath, CutsAtTheLastSeparator)
{
    EXPECT_EQ(FolderOfPath("/data/ann/sweeps/a.txt"), "/data/ann/sweeps");
    EXPECT_EQ(FolderOfPath("/a.txt"), "/");
    EXPECT_EQ(FolderOfPath("a.txt"), "a.txt");
}

}  // namespace
