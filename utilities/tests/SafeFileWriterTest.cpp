// The crash-safe writer on its own: its temporary files' names and lengths,
// the signals that end a program during a save, and the clean-up of the
// temporary files that ended saves left.
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "utilities/SafeFile/SafeFileWriter.h"
#include "utilities/testing/ChildProcess.h"
#include "utilities/testing/FreshFolder.h"

namespace fs = std::filesystem;

namespace {

using namespace vennic;

void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { MakeFreshFolder("safefile", folder); }
    void TearDown() override { fs::remove_all(folder); }

    // Only the target itself (and whatever the test put there) is left in the folder.
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    std::string reason;
};

const char kTwoLines[] = "the new file's first line\nand its second\n";

// A whole save of kTwoLines to path; false with the writer's reason when any
// part of it failed.
bool Save(const fs::path& path, std::string& reason)
{
    SafeFileWriter file;
    bool ok = file.Open(path) && file.Write(kTwoLines, std::strlen(kTwoLines)) && file.Flush();
    ok = file.Close() && ok;
    if (!ok) reason = file.Error();
    return ok;
}

// Whether folder can hold an unnamed file (O_TMPFILE), as most local file systems can.
bool HoldsUnnamedFiles(const fs::path& folder)
{
    const int probe = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe >= 0) ::close(probe);
    return probe >= 0;
}

// Waits for child to end, at most five seconds (then it is killed); its status.
int EndOf(pid_t child)
{
    bool killed = false;
    const int status = WaitOrKill(child, 5000, &killed);
    if (killed) ADD_FAILURE() << "the child did not end";
    return status;
}

TEST_F(SafeFileWriterTest, EndingSignalDuringASaveLeavesNoTemporaryFile)
{
    // A save in a child, stopped between its last write and its close: a signal
    // that ends the program then leaves the old file and no temporary file. An
    // unnamed temporary file never shows in the folder; a named one (where
    // unnamed ones can't be made) is there until the signal removes it.
    const bool unnamed = HoldsUnnamedFiles(folder);
    if (!unnamed) std::cerr << "this file system holds no unnamed files: only the named temporary is tried\n";
    const fs::path path = folder / "old.txt";
    for (const SafeFileWriter::Temporary kind :
         {SafeFileWriter::Temporary::UnnamedWherePossible, SafeFileWriter::Temporary::Named}) {
        const bool named = kind == SafeFileWriter::Temporary::Named || !unnamed;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(named ? "named, " : "unnamed, ") + strsignal(signal));
            WriteAll(path, "the user's old table\n");
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // As a program starts: the signals at their defaults (a shell may
                // have started the tests with some ignored).
                for (const int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
                ::close(ready[0]);
                SafeFileWriter file;
                const std::string text(100000, 'x');
                const bool pending = file.Open(path, kind) && file.Write(text.data(), text.size()) && file.Flush();
                const char answer = pending ? '1' : '0';
                if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
                for (;;) ::pause();
            }
            ::close(ready[1]);
            char answer = 0;
            EXPECT_EQ(::read(ready[0], &answer, 1), 1);
            ::close(ready[0]);
            EXPECT_EQ(answer, '1') << "the save could not start";
            EXPECT_EQ(FilesInFolder(), named ? 2u : 1u) << "while the save is pending";
            ASSERT_EQ(::kill(child, signal), 0);
            const int status = EndOf(child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the program ends as the signal says";
            EXPECT_EQ(ReadFile(path), "the user's old table\n");
            EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
        }
    }
    // And a named temporary file does its work as an unnamed one does.
    SafeFileWriter file;
    ASSERT_TRUE(file.Open(path, SafeFileWriter::Temporary::Named)) << file.Error();
    EXPECT_TRUE(file.Write(kTwoLines, std::strlen(kTwoLines)));
    EXPECT_TRUE(file.Close()) << file.Error();
    EXPECT_EQ(ReadFile(path), kTwoLines);
    EXPECT_EQ(FilesInFolder(), 1u);
}

// The names in folder.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// The fields of a named temporary file's name,
// ".<target name>.vennic-<pid>-<start>-<tag>-<attempt>.tmp", or nothing when
// name isn't one.
struct TemporaryParts {
    std::string target, pid, start, tag, attempt;
};
std::optional<TemporaryParts> PartsOf(const std::string& name)
{
    const std::string mark = ".vennic-";
    const std::size_t at = name.rfind(mark);
    if (!name.starts_with('.') || !name.ends_with(".tmp") || at == std::string::npos || at == 0) return std::nullopt;
    TemporaryParts parts;
    parts.target = name.substr(1, at - 1);
    std::istringstream fields(name.substr(at + mark.size(), name.size() - at - mark.size() - 4));
    for (std::string* field : {&parts.pid, &parts.start, &parts.tag, &parts.attempt}) {
        if (!std::getline(fields, *field, '-') || field->empty()) return std::nullopt;
    }
    const auto decimal = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos && (text == "0" || text[0] != '0');
    };
    const bool hex = parts.tag.size() == 8 && parts.tag.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (fields.peek() != EOF || !decimal(parts.pid) || parts.pid == "0" || !decimal(parts.start) || !hex ||
        !decimal(parts.attempt)) {
        return std::nullopt;
    }
    return parts;
}

// The one name in folder that names a temporary file of target (its name
// whole or cut); empty when there isn't exactly one.
std::string TemporaryOf(const fs::path& folder, const std::string& target)
{
    std::string found;
    int count = 0;
    for (const std::string& name : NamesIn(folder)) {
        const std::optional<TemporaryParts> parts = PartsOf(name);
        if (parts && !parts->target.empty() && target.starts_with(parts->target)) {
            found = name;
            ++count;
        }
    }
    return count == 1 ? found : std::string();
}

// Runs work in a child, as a program starts (the ending signals at their
// defaults), with writers that stay open; then the child waits for a signal.
// The child's id once work is done, or -1 (the child ended) when work failed.
pid_t InChild(const std::function<bool(std::list<SafeFileWriter>& writers)>& work)
{
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
        ::close(ready[0]);
        std::list<SafeFileWriter> writers;
        const char answer = work(writers) ? '1' : '0';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool done = child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
    if (!done && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return done ? child : -1;
}

// Ends and reaps a child that the test didn't, when the test stops early.
class ChildGuard {
public:
    explicit ChildGuard(pid_t child) : child(child) {}
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;
    ~ChildGuard()
    {
        if (child > 0 && ::waitpid(child, nullptr, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

private:
    pid_t child;
};

// Opens a save of path in a named temporary file and writes some data into it.
bool BeginNamedSave(std::list<SafeFileWriter>& writers, const fs::path& path)
{
    const std::string text(100000, 'x');
    SafeFileWriter& file = writers.emplace_back();
    return file.Open(path, SafeFileWriter::Temporary::Named) && file.Write(text.data(), text.size()) && file.Flush();
}

TEST_F(SafeFileWriterTest, TargetNamesUpToTheLongestTheFolderTakesAreSaved)
{
    // The temporary file's name is longer than the target's unless it is cut.
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);  // 255 on most file systems
    ASSERT_GT(longest, 100);
    const std::size_t most = static_cast<std::size_t>(longest);
    for (const SafeFileWriter::Temporary kind :
         {SafeFileWriter::Temporary::UnnamedWherePossible, SafeFileWriter::Temporary::Named}) {
        for (const std::size_t length : {most - 12, most - 11, most - 5, most - 1, most}) {
            const bool named = kind == SafeFileWriter::Temporary::Named;
            SCOPED_TRACE(std::string(named ? "named, " : "unnamed, ") + std::to_string(length) + " bytes");
            const std::string name = std::string(length - 4, 'n') + ".txt";
            const fs::path path = folder / name;
            SafeFileWriter file;
            ASSERT_TRUE(file.Open(path, kind)) << file.Error();
            if (named) {
                // As much of the target's name as fits.
                const std::string temporary = TemporaryOf(folder, name);
                const std::optional<TemporaryParts> parts = PartsOf(temporary);
                ASSERT_TRUE(parts.has_value()) << temporary;
                const std::size_t fixed = temporary.size() - parts->target.size();
                EXPECT_EQ(parts->target, name.substr(0, std::min(length, most - fixed)));
            }
            EXPECT_TRUE(file.Write(kTwoLines, std::strlen(kTwoLines)));
            EXPECT_TRUE(file.Close()) << file.Error();
            EXPECT_EQ(ReadFile(path), kTwoLines);
            EXPECT_EQ(NamesIn(folder), std::set<std::string>{name});
            fs::remove(path);
        }
    }
    // One byte more is the file system's refusal, and leaves nothing.
    EXPECT_FALSE(Save(folder / std::string(most + 1, 'n'), reason));
    EXPECT_EQ(reason, "File name too long");
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(SafeFileWriterTest, NextSaveRemovesTheTemporaryFilesOfEndedSavesAndNothingElse)
{
    const fs::path old = folder / "old.txt";
    WriteAll(old, "the user's old table\n");
    WriteAll(folder / "elsewhere.txt", "a file a link points to\n");

    // A save ended by SIGKILL, which no program can catch: its temporary file stays.
    const pid_t killed = InChild([&](std::list<SafeFileWriter>& writers) { return BeginNamedSave(writers, old); });
    const ChildGuard killedGuard(killed);
    ASSERT_GT(killed, 0);
    ASSERT_EQ(::kill(killed, SIGKILL), 0);
    const int status = EndOf(killed);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string leftover = TemporaryOf(folder, "old.txt");
    std::optional<TemporaryParts> parts = PartsOf(leftover);
    ASSERT_TRUE(parts.has_value()) << "no temporary file left: " << leftover;
    EXPECT_EQ(parts->target, "old.txt");
    EXPECT_EQ(parts->pid, std::to_string(killed));
    const std::string dead = parts->pid;
    const std::string start = parts->start;
    const std::string tag = parts->tag;

    // A save still under way in another process.
    const pid_t live = InChild(
        [&](std::list<SafeFileWriter>& writers) { return BeginNamedSave(writers, folder / "live.txt"); });
    const ChildGuard liveGuard(live);
    ASSERT_GT(live, 0);
    const std::string liveTemporary = TemporaryOf(folder, "live.txt");
    parts = PartsOf(liveTemporary);
    ASSERT_TRUE(parts.has_value()) << liveTemporary;
    const std::string liveId = parts->pid;
    const std::string liveStart = parts->start;

    const auto named = [](const std::string& pid, const std::string& started, const std::string& tagText,
                          const std::string& attempt) {
        return ".old.txt.vennic-" + pid + "-" + started + "-" + tagText + "-" + attempt + ".tmp";
    };
    std::string otherTag = tag;
    otherTag[7] = otherTag[7] == '0' ? '1' : '0';
    // Regular files of the user's that only look like the program's, or are
    // another system's (a shared folder) or a running save's.
    const std::vector<std::string> kept = {
        leftover + "~",
        leftover.substr(1),
        leftover.substr(0, leftover.size() - 4) + ".TMP",
        named("0" + dead, start, tag, "0"),
        named(dead, "0" + start, tag, "0"),
        named(dead, start, tag, "100"),
        named(dead, start, tag + "0", "0"),
        named(dead, start, otherTag, "0"),
        named(liveId, liveStart, tag, "6"),
    };
    // The ended save's files, and one of a process whose id is now another's
    // (a running process that started at another time).
    const std::vector<std::string> removed = {
        leftover,
        named(dead, start, tag, "5"),
        named(liveId, std::to_string(std::stoull(liveStart) + 1), tag, "0"),
    };
    for (const std::vector<std::string>* list : {&kept, &removed}) {
        for (const std::string& name : *list) {
            if (name != leftover) WriteAll(folder / name, "not the save's own\n");
        }
    }
    // Of the program's form, but not a regular file of the user's.
    const std::string folderName = named(dead, start, tag, "2");
    const std::string linkName = named(dead, start, tag, "3");
    const std::string othersName = named(dead, start, tag, "4");
    fs::create_directory(folder / folderName);
    fs::create_symlink(folder / "elsewhere.txt", folder / linkName);
    const bool superuser = ::geteuid() == 0;
    if (superuser) {
        WriteAll(folder / othersName, "another user's\n");
        ASSERT_EQ(::chown((folder / othersName).c_str(), 65534, 65534), 0);  // nobody's
    }

    ASSERT_TRUE(Save(folder / "new.txt", reason)) << reason;

    std::set<std::string> expected(kept.begin(), kept.end());
    for (const char* name : {"old.txt", "new.txt", "elsewhere.txt"}) expected.insert(name);
    expected.insert({liveTemporary, folderName, linkName});
    if (superuser) expected.insert(othersName);
    EXPECT_EQ(NamesIn(folder), expected);
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder / name)) << name;
    EXPECT_EQ(ReadFile(old), "the user's old table\n");
    EXPECT_EQ(ReadFile(folder / "elsewhere.txt"), "a file a link points to\n");
    EXPECT_EQ(ReadFile(folder / "new.txt"), kTwoLines);

    // The running save ends as its signal says, its temporary file with it.
    ASSERT_EQ(::kill(live, SIGTERM), 0);
    EndOf(live);
    EXPECT_FALSE(fs::exists(folder / liveTemporary));
}

// Where the handler of each ending signal stands, one bit each: 1 for SIGTERM,
// 2 for SIGINT, 4 for SIGHUP when it isn't what expected gives.
int HandlersApart(const std::function<bool(int signal, void (*handler)(int))>& expected)
{
    int apart = 0;
    int bit = 1;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        if (!expected(signal, current.sa_handler)) apart |= bit;
        bit <<= 1;
    }
    return apart;
}

extern "C" void ProgramsOwnHandler(int) {}

TEST_F(SafeFileWriterTest, SaveTakesOverOnlyDefaultSignalActionsAndGivesThemBack)
{
    // In a child: SIGTERM has the program's own handler, SIGINT is ignored,
    // SIGHUP is at its default. Only SIGHUP is taken over while a named
    // temporary file exists, and it is at its default again after the save.
    const fs::path path = folder / "sweep.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct sigaction own {};
        own.sa_handler = ProgramsOwnHandler;
        ::sigaction(SIGTERM, &own, nullptr);
        std::signal(SIGINT, SIG_IGN);
        std::signal(SIGHUP, SIG_DFL);
        const auto asTheProgramSetThem = [](int signal, void (*handler)(int)) {
            return handler == (signal == SIGTERM ? ProgramsOwnHandler : signal == SIGINT ? SIG_IGN : SIG_DFL);
        };
        const auto whileTheSaveIsPending = [&](int signal, void (*handler)(int)) {
            return signal == SIGHUP ? handler != SIG_DFL && handler != SIG_IGN : asTheProgramSetThem(signal, handler);
        };
        SafeFileWriter file;
        if (!file.Open(path, SafeFileWriter::Temporary::Named) || !file.Write("x\n", 2)) ::_exit(64);
        const int pending = HandlersApart(whileTheSaveIsPending);
        if (!file.Close()) ::_exit(65);
        ::_exit(pending | HandlersApart(asTheProgramSetThem) << 3);
    }
    const int status = EndOf(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bits 0-2: SIGTERM, SIGINT, SIGHUP wrong during the save; 3-5 after it";
    EXPECT_EQ(ReadFile(path), "x\n");
}

TEST_F(SafeFileWriterTest, SignalDuringTheSecondOfTwoSavesRemovesOnlyItsTemporaryFile)
{
    // Two saves at once; the first is complete when the signal comes.
    const fs::path first = folder / "first.txt";
    const fs::path second = folder / "second.txt";
    WriteAll(second, "the user's old table\n");
    const pid_t child = InChild([&](std::list<SafeFileWriter>& writers) {
        return BeginNamedSave(writers, first) && BeginNamedSave(writers, second) && writers.front().Close();
    });
    const ChildGuard guard(child);
    ASSERT_GT(child, 0);
    ASSERT_FALSE(TemporaryOf(folder, "second.txt").empty());
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    const int status = EndOf(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"first.txt", "second.txt"}));
    EXPECT_EQ(ReadFile(first), std::string(100000, 'x'));
    EXPECT_EQ(ReadFile(second), "the user's old table\n");
}

TEST_F(SafeFileWriterTest, SignalLeavesATemporaryNameThatWasTakenByAnotherFile)
{
    // The first name tried is taken by a file that isn't this save's: the save
    // takes the next, and the signal removes that one only.
    const fs::path path = folder / "sweep.txt";
    const pid_t child = InChild([&](std::list<SafeFileWriter>& writers) {
        if (!BeginNamedSave(writers, path)) return false;
        const std::string firstName = TemporaryOf(folder, "sweep.txt");
        if (!writers.back().Close() || firstName.empty()) return false;
        WriteAll(folder / firstName, "a file of that name\n");
        return BeginNamedSave(writers, path);
    });
    const ChildGuard guard(child);
    ASSERT_GT(child, 0);
    // The file of the first name (attempt 0) and the save's own (attempt 1).
    std::string taken;
    std::string pending;
    for (const std::string& name : NamesIn(folder)) {
        const std::optional<TemporaryParts> parts = PartsOf(name);
        if (parts) (parts->attempt == "0" ? taken : pending) = name;
    }
    ASSERT_FALSE(taken.empty());
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"sweep.txt", taken, pending}));
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    const int status = EndOf(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"sweep.txt", taken}));
    EXPECT_EQ(ReadFile(folder / taken), "a file of that name\n");
    EXPECT_EQ(ReadFile(path), std::string(100000, 'x'));
}

}  // namespace
