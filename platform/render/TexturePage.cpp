/*
 * Keeps running totals of the pages that exist and of their bytes: both constructors add a page,
 * and the destructor takes it off again.
 */
#include "platform/render/TexturePage.h"

namespace gw {
namespace {

std::size_t pagesInAll = 0;
std::size_t bytesInAll = 0;

// The fields read here are const, so the destructor subtracts exactly what was added. At 1024 by
// 512, a packed page counts 524,288 bytes, one with a `source` 2,097,152.
std::size_t storedSize(const TexturePage& page) {
    return static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) *
           (page.source ? 4 : 1);
}

void countIn(const TexturePage& page) {
    ++pagesInAll;
    bytesInAll += storedSize(page);
}

} // namespace

TexturePage::TexturePage(int pageWidth, int pageHeight, std::span<const unsigned char> packed)
    : width(pageWidth), height(pageHeight), compressed(packed) {
    countIn(*this);
}

TexturePage::TexturePage(int pageWidth, int pageHeight, std::function<Bitmap()> pixels)
    : width(pageWidth), height(pageHeight), source(std::move(pixels)) {
    countIn(*this);
}

TexturePage::~TexturePage() {
    --pagesInAll;
    bytesInAll -= storedSize(*this);
}

std::size_t TexturePage::liveCount() {
    return pagesInAll;
}

std::size_t TexturePage::liveBytes() {
    return bytesInAll;
}

} // namespace gw
