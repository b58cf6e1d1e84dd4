// Telling a module file cut short from a whole one by its ELF headers alone,
// on small ELF images made here: the end of the last loaded segment is the
// size that counts, not the file's other contents.
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "utilities/ModuleFile/ModuleFile.h"
#include "utilities/testing/FreshFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace vennic;

// An ELF image of this machine's kind with three program headers: two loaded
// segments, [0, 4096) and [4096, 8292), and a note at 9000 that the loader
// doesn't map. 9100 bytes in all.
std::string ElfImage()
{
    std::string image(9100, '\0');
    ElfW(Ehdr) header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    header.e_ident[EI_DATA] = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_phoff = sizeof header;
    header.e_phentsize = sizeof(ElfW(Phdr));
    header.e_phnum = 3;
    std::memcpy(image.data(), &header, sizeof header);
    // type, file offset and size (bytes); the second segment's bss is not in the file
    const struct {
        ElfW(Word) type;
        std::size_t offset, size, memorySize;
    } layout[3] = {{PT_LOAD, 0, 4096, 4096}, {PT_LOAD, 4096, 4196, 9000}, {PT_NOTE, 9000, 100, 100}};
    ElfW(Phdr) segments[3]{};
    for (int k = 0; k < 3; ++k) {
        segments[k].p_type = layout[k].type;
        segments[k].p_offset = layout[k].offset;
        segments[k].p_filesz = layout[k].size;
        segments[k].p_memsz = layout[k].memorySize;
    }
    std::memcpy(image.data() + sizeof header, segments, sizeof segments);
    return image;
}

class ModuleFile : public ::testing::Test {
protected:
    void SetUp() override { MakeFreshFolder("modulefile", folder); }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& bytes)
    {
        const std::string path = (folder / "module.so").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    fs::path folder;
};

TEST_F(ModuleFile, CutShortBeforeTheEndOfItsLastLoadedSegmentIsNamedWithBothSizes)
{
    constexpr std::size_t kHeaders = sizeof(ElfW(Ehdr)) + 3 * sizeof(ElfW(Phdr));
    const struct {
        std::size_t size;
        std::string reason;
    } cases[] = {
        // clang-format off
        {9100, ""},
        {8292, ""},  // what the loader maps is all there
        {8291, "the file is cut short (8291 bytes, where its loaded segments need 8292)"},
        {4096, "the file is cut short (4096 bytes, where its loaded segments need 8292)"},
        {kHeaders, "the file is cut short (" + std::to_string(kHeaders) + " bytes, where its loaded segments need 8292)"},
        {kHeaders - 1, "the file is cut short (" + std::to_string(kHeaders - 1) +
                       " bytes, where its program headers need " + std::to_string(kHeaders) + ")"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string path = Write(ElfImage().substr(0, c.size));
        EXPECT_EQ(IncompleteModuleReason(path), c.reason);
        const int fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(LoadedSize(fd), c.size >= kHeaders ? 8292u : kHeaders);
        ::close(fd);
    }
}

TEST_F(ModuleFile, WhatIsNoElfFileOfThisMachineIsLeftToTheLoader)
{
    std::string otherClass = ElfImage().substr(0, 1000);
    otherClass[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64;
    std::string otherOrder = ElfImage().substr(0, 1000);
    otherOrder[EI_DATA] = otherOrder[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
    for (const std::string& bytes :
         {std::string(100, 'x'), std::string{'\x7f', 'E', 'L'}, ElfImage().substr(0, 20), otherClass, otherOrder}) {
        EXPECT_EQ(IncompleteModuleReason(Write(bytes)), "");
    }
    EXPECT_EQ(IncompleteModuleReason((folder / "missing.so").string()), "");
}

}  // namespace
