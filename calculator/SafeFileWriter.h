#pragma once
// Writes a file so that a failed save never costs the user the file that was
// there before. A regular file (new or existing) is written to a temporary
// file in the same folder, which replaces the target only once every byte has
// reached the disk; the replaced file's permissions (and, where allowed, its
// owner) carry over. A symbolic link is followed: the file it points to is the
// one written or replaced, and the link itself stays as it is. A target that
// exists but isn't a regular file (a device, a pipe) is written in place and
// never renamed over.
//
// Bytes are written unchanged (no line-end translation). The first failure is
// kept with its reason; everything after it does nothing and fails.

#include <cstddef>
#include <string>

namespace vennic {

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;
    // A writer still open abandons its work: the temporary file is removed and
    // the target stays as it was.
    ~SafeFileWriter();

    // Prepares to write path. False (with Error()) when it can't be created.
    bool Open(const std::string& path);
    // Queues count bytes; they go out when the buffer fills, at Flush or at Close.
    bool Write(const char* data, std::size_t count);
    // Writes out every queued byte.
    bool Flush();
    // Flushes, commits the data to the disk, closes and, for a regular file,
    // puts the new file in the target's place. True only when all of it worked.
    bool Close();

    // Why the first failure happened, e.g. "No space left on device".
    const std::string& Error() const { return error; }
    // The file actually written: path with its symbolic links followed.
    const std::string& TargetPath() const { return target; }

private:
    bool Fail();  // keeps errno's reason for the first failure
    void Abandon();

    std::string target;
    std::string temporary;  // empty when writing in place
    std::string buffer;
    std::string error;
    int fd = -1;
    bool failed = false;
};

}  // namespace vennic
