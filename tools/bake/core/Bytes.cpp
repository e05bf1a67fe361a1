/*
 * Helpers over GLib and zstd that name, pack and join byte strings. A frame from compress()
 * carries what decompress() needs to size its buffer and to notice damage.
 */
#include "bake/core/Bytes.h"

#include "bake/core/BakeError.h"

#include <glib.h>
#include <zstd.h>

#include <memory>

namespace gw::bake {

std::string digest(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, data, bytes.size()), g_free);
    return text.get();
}

std::string compress(std::string_view bytes, int level) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // The bound covers the worst case, so the output always fits; the unused tail is cut off
    // below.
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size = ZSTD_compress2(context.get(), frame.data(), frame.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size))
        throw BakeError("zstd: {}", ZSTD_getErrorName(size));
    return frame.substr(0, size);
}

std::optional<std::string> decompress(std::string_view frame) {
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    // An empty or foreign input ends here, as does a frame that does not state its size.
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Error codes are huge values of the same type, so one comparison catches both failure and a
    // wrong length.
    if (ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()) != size)
        return std::nullopt;
    return bytes;
}

// Each part follows its length and a colon, so parts may hold any bytes: "ab" and "" become
// "2:ab0:".
std::string bundle(const std::vector<std::string_view>& parts) {
    std::string bytes;
    for (const std::string_view part : parts)
        bytes.append(std::to_string(part.size())).append(":").append(part);
    return bytes;
}

// The views point into `bytes`, which must outlive them.
std::vector<std::string_view> unbundle(std::string_view bytes) {
    std::vector<std::string_view> parts;
    while (!bytes.empty()) {
        const size_t colon = bytes.find(':');
        const size_t size = std::stoul(std::string(bytes.substr(0, colon)));
        parts.push_back(bytes.substr(colon + 1, size));
        bytes = bytes.substr(colon + 1 + size);
    }
    return parts;
}

} // namespace gw::bake
