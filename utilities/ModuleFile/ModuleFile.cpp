// The ELF header and program headers of a module, read with pread (System V
// ABI, ELF-64 or ELF-32 as the machine's own, gABI chapter "Program Header").
#include "utilities/ModuleFile/ModuleFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vennic {

namespace {

// The program headers a well-formed file may hold: e_phnum is 16 bits, and
// PN_XNUM (0xffff) would move the count into a section header, which modules
// never need.
constexpr std::uint64_t kMostProgramHeaders = PN_XNUM - 1;

using FileHeader = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kOwnData = ELFDATA2LSB;
#else
constexpr unsigned char kOwnData = ELFDATA2MSB;
#endif
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// count bytes at offset, all of them; false at the end of the file or on an error.
bool ReadAt(int fd, std::uint64_t offset, void* into, std::size_t count)
{
    auto* bytes = static_cast<unsigned char*>(into);
    while (count > 0) {
        const ssize_t got = ::pread(fd, bytes, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        count -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// a + b, or the largest value when the sum doesn't fit: such an end lies beyond any file.
std::uint64_t EndOf(std::uint64_t a, std::uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

struct Extent {
    std::uint64_t headersEnd;  // end of the program header table, bytes
    bool headersWhole;         // the file holds the whole table
    std::uint64_t loadedEnd;   // end of the last loaded segment, at least headersEnd, bytes
};

std::optional<Extent> ReadExtent(int fd, std::uint64_t fileSize)
{
    FileHeader header{};
    if (!ReadAt(fd, 0, &header, sizeof header)) return std::nullopt;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kOwnClass ||
        header.e_ident[EI_DATA] != kOwnData || header.e_phentsize != sizeof(ProgramHeader) ||
        header.e_phnum > kMostProgramHeaders) {
        return std::nullopt;  // the loader's own checks say what is wrong
    }
    const std::uint64_t headersEnd = EndOf(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ProgramHeader));
    Extent extent{headersEnd, headersEnd <= fileSize, headersEnd};
    if (!extent.headersWhole) return extent;
    std::vector<ProgramHeader> segments(header.e_phnum);
    if (!segments.empty() && !ReadAt(fd, header.e_phoff, segments.data(), segments.size() * sizeof(ProgramHeader))) {
        return std::nullopt;
    }
    for (const ProgramHeader& segment : segments) {
        if (segment.p_type == PT_LOAD) {
            const std::uint64_t end = EndOf(segment.p_offset, segment.p_filesz);
            if (end > extent.loadedEnd) extent.loadedEnd = end;
        }
    }
    return extent;
}

std::optional<std::uint64_t> FileSize(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace

std::optional<std::uint64_t> LoadedSize(int fd)
{
    const std::optional<std::uint64_t> size = FileSize(fd);
    if (!size) return std::nullopt;
    const std::optional<Extent> extent = ReadExtent(fd, *size);
    if (!extent) return std::nullopt;
    return extent->loadedEnd;
}

std::string IncompleteModuleReason(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    const std::optional<std::uint64_t> size = FileSize(fd);
    const std::optional<Extent> extent = size ? ReadExtent(fd, *size) : std::nullopt;
    ::close(fd);
    if (!extent || extent->loadedEnd <= *size) return {};
    const char* needs = extent->headersWhole ? "its loaded segments need" : "its program headers need";
    return "the file is cut short (" + std::to_string(*size) + " bytes, where " + needs + " " +
           std::to_string(extent->loadedEnd) + ")";
}

}  // namespace vennic
