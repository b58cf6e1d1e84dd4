#pragma once
// Whether a loadable module's file is whole before the dynamic loader maps it.
// The loader maps the file's loaded segments into memory and reads them as
// memory: a file cut short (a partial copy, an interrupted install) would end
// the program with SIGBUS at the first touch of a page beyond its end, instead
// of failing the load. Reading the ELF headers with plain reads, no mapping,
// tells such a file apart first. No Qt in this header.

#include <cstdint>
#include <optional>
#include <string>

namespace vennic {

// The bytes the loader maps of the ELF file open as fd: the end of its last
// loaded segment (PT_LOAD, offset plus file size), at least the end of its
// program headers. Nothing when fd holds no ELF file of this machine's kind
// (the loader then refuses it with its own reason) or can't be read.
std::optional<std::uint64_t> LoadedSize(int fd);

// Why the module at path can't be loaded safely, e.g. "the file is cut short
// (1024 bytes, where its loaded segments need 245760)"; empty when it is whole,
// or when it is no ELF file of this machine's kind or can't be opened, which
// the loader then reports itself.
std::string IncompleteModuleReason(const std::string& path);

}  // namespace vennic
