#include "platform/render/StreamedPage.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace gw {

StreamedPage::StreamedPage(std::unique_ptr<PageDecoder::Handle> decoding, int width, int height,
                           TextureFormat format, std::weak_ptr<const void> context)
    : decoding_(std::move(decoding)), context_(std::move(context)), width_(width), height_(height),
      format_(format), size_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                             (format == TextureFormat::Astc ? 1 : 4)) {}

StreamedPage::~StreamedPage() {
    if (uploaded.copied && !lost())
        glDeleteSync(uploaded.copied);
}

void StreamedPage::makeTexture() {
    texture_ = std::make_shared<GlTexture>(width_, height_, format_, context_);
}

double StreamedPage::copySome(std::size_t& budget, bool wait) {
    if (whole_)
        return 1;
    const auto finish = [this] {
        whole_ = true;
        // What is left of its decoding is of no more use, whenever the page is taken.
        band_ = {};
        decoding_.reset();
        return 1.0;
    };
    const std::size_t allowance = budget;
    while (budget > 0) {
        if (bandRowsCopied_ == band_.rows) {
            switch (decoding_->take(band_, wait)) {
            case PageDecoder::Next::NotYet:
                return static_cast<double>(copied_) / static_cast<double>(size_);
            case PageDecoder::Next::Damaged:
                trace("damaged texture");
                texture_->storeNothing(format_);
                return finish();
            case PageDecoder::Next::Done:
                return finish();
            case PageDecoder::Next::Band:
                bandRowsCopied_ = 0;
            }
        }
        const std::size_t rowBytes = band_.bytes.size() / static_cast<std::size_t>(band_.rows);
        auto rows = static_cast<std::size_t>(band_.rows - bandRowsCopied_);
        // Blocks come in one piece. Of texels, what is left of a band goes up whole, unless it is more than
        // all that the call may copy: then it goes in parts of that size.
        if (format_ != TextureFormat::Astc && rows * rowBytes > allowance)
            rows = std::clamp<std::size_t>(allowance / rowBytes, 1, rows);
        const std::size_t bytes = rows * rowBytes;
        texture_->fill(
            format_, width_, band_.top + bandRowsCopied_, static_cast<int>(rows),
            std::span(band_.bytes).subspan(static_cast<std::size_t>(bandRowsCopied_) * rowBytes, bytes));
        bandRowsCopied_ += static_cast<int>(rows);
        copied_ += bytes;
        budget -= std::min(budget, bytes);
        if (bandRowsCopied_ == band_.rows && decoding_->finished())
            return finish();
    }
    return std::min(static_cast<double>(copied_) / static_cast<double>(size_), std::nextafter(1.0, 0.0));
}

} // namespace gw
