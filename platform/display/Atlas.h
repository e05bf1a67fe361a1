#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Bitmap.h"

#include <future>
#include <map>
#include <string>
#include <string_view>

namespace gw {

/// The named pictures of one baked texture. The texture is freed once the atlas is gone and nothing shows it.
class Atlas {
public:
    /// Reads "<name>.xml" from the embedded files and uploads its texture.
    explicit Atlas(std::string_view name, Upload when = Upload::Now);
    /// Uploads at once the texels that `decodeEarly` gave; without them, as above.
    Atlas(std::string_view name, std::future<Bitmap> early);

    /// Decodes the texture on threads of its own, with no renderer yet: what the first frame shows can then
    /// be decoded while the window opens, which takes as long. Not valid if the texture is missing.
    static std::future<Bitmap> decodeEarly(std::string_view name);

    /// Reads the description now, once for the process, so that making the atlas later does not.
    static void describe(std::string_view name);

    bool has(std::string_view picture) const;
    /// For a name that the atlas lacks: an empty picture, and "missing picture <name>" in the log.
    Texture getTexture(std::string_view picture) const;
    /// Every picture whose name begins with the prefix, in name order. None is logged as above.
    Frames getTextures(std::string_view prefix) const;
    bool hasAny(std::string_view prefix) const;

    /// For Upload::InSteps: copies about `budget` bytes more of the texture to the GPU, as far as it has been
    /// decoded, or waits for that with `wait`. Gives the share that is there: 1 once it can be drawn, and
    /// always without a renderer.
    double uploadSome(std::size_t& budget, bool wait) const;

    /// The size of the embedded texture that loading the atlas reads.
    static std::size_t packedSize(std::string_view name);
    /// Logs the name, and gives the empty picture that stands in for it.
    static Texture missingPicture(std::string_view name);

private:
    struct Description;
    Texture onPage(Texture picture) const;

    std::shared_ptr<const Description> description_;
    std::shared_ptr<const TexturePage> page_;
};

} // namespace gw
