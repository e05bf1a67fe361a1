#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <vector>

namespace gw {

/// Decodes baked textures on threads of its own, a band of rows at a time, so that a frame need only copy
/// texels that are ready. Pages are worked on in the order in which they were started, and no further ahead
/// of what has been taken than a set amount of memory allows; a page that someone takes from is held to that
/// amount on its own.
class PageDecoder {
public:
    /// Texels, or for a GPU that samples ASTC, all of the page's blocks in one band.
    struct Band {
        int top = 0;
        int rows = 0;
        std::vector<std::uint8_t> bytes;
    };
    enum class Next { Band, NotYet, Done, Damaged };

    struct Shared;
    struct Work;

    /// One page's decoding. Letting go of it ends the work on it; a band being decoded just then is thrown
    /// away when it is done.
    class Handle {
    public:
        Handle(std::shared_ptr<Shared> shared, std::shared_ptr<Work> work);
        ~Handle();
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        /// The next band from the top. `wait`: until it is decoded, where it would be NotYet.
        Next take(Band& band, bool wait);
        /// Whether every band has been taken.
        bool finished() const;

    private:
        std::shared_ptr<Shared> shared_;
        std::shared_ptr<Work> work_;
    };

    PageDecoder();
    /// Stops the threads, after the bands that they are decoding; unfinished pages stay so.
    ~PageDecoder();
    PageDecoder(const PageDecoder&) = delete;
    PageDecoder& operator=(const PageDecoder&) = delete;

    /// The packed bytes must outlive the decoder, as embedded files do. `decode` false: hands on the blocks.
    std::unique_ptr<Handle> start(std::span<const unsigned char> packed, int width, int height, bool decode,
                                  bool blueFirst);

    /// Rows in a band of texels.
    static constexpr int kBandRows = 64;
    /// What the decoder may hold ahead of the takers: a few frames' uploads.
    static constexpr std::size_t kMostAhead = std::size_t{4} << 20;

private:
    std::shared_ptr<Shared> shared_;
    std::vector<std::jthread> threads_;
};

} // namespace gw
