// Saving the sweep table: the file's lines, written safely, and the folder
// the save dialog opens at.
#include "calculator/SweepFileSave.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "calculator/SafeFileWriter.h"
#include "calculator/StoredValues.h"

namespace {

bool WriteLine(SafeFileWriter& file, const char* line, int length)
{
    return file.Write(line, static_cast<std::size_t>(length)) && file.Write("\n", 1);
}

}  // namespace

bool WriteSweepFile(StoredValues& table, int rowCount, const std::string& path, std::string& reason)
{
    SafeFileWriter file;
    bool ok = file.Open(path);
    int length = 0;
    const char* line = nullptr;
    if (ok) {
        line = table.HeaderLine(length);
        ok = WriteLine(file, line, length);
    }
    if (ok) {
        line = table.UnitsLine(length);
        ok = WriteLine(file, line, length);
    }
    for (int row = 0; ok && row < rowCount; ++row) {
        line = table.RowLine(row, length);
        ok = WriteLine(file, line, length);
    }
    ok = ok && file.Flush();
    ok = file.Close() && ok;
    if (!ok) {
        reason = file.Error();
    }
    return ok;
}

std::string FolderOfPath(const std::string& path)
{
    const std::size_t separator = path.rfind('/');
    if (separator == std::string::npos) {
        return path;
    }
    return separator == 0 ? std::string("/") : path.substr(0, separator);
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return "/";
}

std::string SaveFailureText(const std::string& path, const std::string& reason)
{
    return "The sweep table could not be saved to \"" + path + "\": " + reason + ".";
}
