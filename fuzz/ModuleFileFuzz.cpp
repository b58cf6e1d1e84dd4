// The module file check on any bytes as the file: reading its ELF headers
// never goes beyond what it reads, and a file it finds whole holds every byte
// it says the loader maps.

#include "fuzz/FuzzSupport.h"
#include "utilities/ModuleFile/ModuleFile.h"

#include <string>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using fuzzing::Check;
    const int fd = ::memfd_create("module", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (::write(fd, bytes, size) == static_cast<ssize_t>(size)) {
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        const std::string reason = vennic::IncompleteModuleReason(path);
        const std::optional<std::uint64_t> loaded = vennic::LoadedSize(fd);
        Check(reason.empty() || reason.starts_with("the file is cut short ("), "a reason names the cut");
        Check(reason.empty() == (!loaded || *loaded <= size), "cut short exactly when the loaded part is missing");
    }
    ::close(fd);
    return 0;
}
