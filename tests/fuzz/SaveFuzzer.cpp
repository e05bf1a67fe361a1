// Feeds arbitrary bytes to the AMF3 reader and to the save record. Beyond not crashing: whatever is
// accepted must be written back in a form that reads the same and is not much longer.
#include "filestorage/SaveMobileGame.h"
#include "filestorage/amf3/Reader.h"
#include "filestorage/amf3/Writer.h"

#include <cstdlib>

namespace {

/// A two-byte reference to a date, the worst case, is written out in ten.
constexpr std::size_t kMostGrowth = 6;

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto document = amf3::read(bytes);
    if (!document)
        return 0;

    const auto written = amf3::write(*document);
    require(written && written->size() <= kMostGrowth * size);
    const auto again = amf3::read(*written);
    require(again && amf3::write(*again) == written);

    SaveMobileGame record(1500, 0);
    record.decode(bytes);
    const auto saved = record.encode();
    SaveMobileGame reloaded(0, 1);
    require(saved && reloaded.decode(*saved) == SaveMobileGame::Decoded::Whole);
    require(reloaded.currentMoney == record.currentMoney && reloaded.currentAchives == record.currentAchives);
    return 0;
}
