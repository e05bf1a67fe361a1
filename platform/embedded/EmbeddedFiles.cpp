#include "platform/runtime/EmbeddedFiles.h"

#include <cstdint>
#include <map>

// The baker's manifest has one `embed "path"` line for each file. Each becomes an Entry in subsection 0,
// and the path and the bytes in subsection 1. Offsets in place of pointers need no relocation.
asm(R"(
    .macro embed path
        .subsection 0
        .long 1f - gwEmbeddedTable, 2f - gwEmbeddedTable, 3f - 2f
        .subsection 1
        1: .asciz "\path"
        .balign 16
        2: .incbin "\path"
        3:
    .endm

    .pushsection .rodata.embedded, "a"
    .balign 16
    gwEmbeddedTable:
    .include "manifest.inc"
    .subsection 0
    .long 0, 0, 0
    .popsection
)");

namespace gw {
namespace {

struct Entry {
    uint32_t pathOffset; // 0 ends the table
    uint32_t bytesOffset;
    uint32_t size;
};

using Index = std::map<std::string_view, std::span<const unsigned char>>;

} // namespace

extern "C" [[gnu::visibility("hidden")]] const unsigned char gwEmbeddedTable[];

namespace {

const Index& index() {
    static const Index files = [] {
        Index found;
        for (auto* entry = reinterpret_cast<const Entry*>(gwEmbeddedTable); entry->pathOffset != 0; ++entry)
            found[reinterpret_cast<const char*>(gwEmbeddedTable + entry->pathOffset)] = {
                gwEmbeddedTable + entry->bytesOffset, entry->size};
        return found;
    }();
    return files;
}

} // namespace

std::span<const unsigned char> embeddedFile(std::string_view path) {
    const auto file = index().find(path);
    return file == index().end() ? std::span<const unsigned char>() : file->second;
}

std::vector<std::string_view> embeddedFiles() {
    std::vector<std::string_view> paths;
    for (const auto& file : index())
        paths.push_back(file.first);
    return paths;
}

} // namespace gw
