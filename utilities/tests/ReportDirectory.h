// Test support: a fresh, empty report directory for each test, made the
// system's temporary directory (TMPDIR) for the test's duration, and reading
// back what was written there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ReportDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TMPDIR");
        hadTmpdir_ = old != nullptr;
        if (hadTmpdir_) oldTmpdir_ = old;

        std::string pattern = (std::filesystem::temp_directory_path() / "isa-reports-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ::setenv("TMPDIR", dir_.c_str(), 1);
    }

    void TearDown() override
    {
        if (hadTmpdir_) {
            ::setenv("TMPDIR", oldTmpdir_.c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The report file of that name (trailing spaces included).
    std::filesystem::path ReportPath(const std::string& name) const { return dir_ / (name + ".txt"); }

    bool ReportExists(const std::string& name) const
    {
        return std::filesystem::exists(std::filesystem::symlink_status(ReportPath(name)));
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string ReadReport(const std::string& name) const { return ReadFile(ReportPath(name)); }

    // Points TMPDIR somewhere else for the rest of the test.
    static void SetTmpdir(const std::filesystem::path& path) { ::setenv("TMPDIR", path.c_str(), 1); }

    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::string oldTmpdir_;
    bool hadTmpdir_ = false;
};

// The header every revision report begins with.
inline const std::string kReportHeader =
    "               Quorvel Ltd. Configuration Control[QK0103] Version 2.0  Report: \n"
    "\n"
    "==============================================================================================\n"
    "         Product Name |            Quorvel P/N |                Component name |    Version |\n"
    "==============================================================================================\n";
