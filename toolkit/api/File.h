#pragma once
// An output file written byte for byte: created when missing, emptied when
// present, no line-end translation. Every operation reports its failure.

#include <cstddef>
#include <cstdio>
#include <string>

namespace toolkit {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { Close(); }

    // Creates or replaces the file at path; false when it can't be opened.
    bool Open(const std::string& path)
    {
        Close();
        file_ = std::fopen(path.c_str(), "wb");
        return file_ != nullptr;
    }
    bool IsOpen() const { return file_ != nullptr; }
    // Writes count bytes unchanged; false when not all of them were written.
    bool Write(const char* bytes, std::size_t count)
    {
        return file_ != nullptr && std::fwrite(bytes, 1, count, file_) == count;
    }
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    // Hands the written bytes to the system; false on failure.
    bool Flush() { return file_ != nullptr && std::fflush(file_) == 0; }
    // Closes the file; false when it wasn't open or the last bytes couldn't be written.
    bool Close()
    {
        if (file_ == nullptr) return false;
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok;
    }

private:
    std::FILE* file_ = nullptr;
};

}  // namespace toolkit
