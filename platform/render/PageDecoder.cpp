#include "platform/render/PageDecoder.h"

#include "platform/render/AstcImage.h"

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace gw {
namespace {

/// One: each thread keeps a decoder whose tables take megabytes, and one keeps ahead of the uploads.
constexpr unsigned kThreads = 1;

} // namespace

struct PageDecoder::Work {
    std::span<const unsigned char> packed;
    int width, height;
    bool decode, blueFirst;

    bool cancelled = false;
    /// Someone takes from it, and waits for it: it is worked on whatever the decoder holds.
    bool wanted = false;
    bool unpackGiven = false;
    bool unpacked = false;
    bool damaged = false;
    std::optional<AstcImage> image;
    /// The room that its blocks take, while they are held.
    std::size_t heldBlocks = 0;
    /// Its share of what the decoder holds.
    std::size_t held = 0;

    std::vector<Band> bands;
    std::vector<bool> ready;
    std::size_t given = 0;
    std::size_t done = 0;
    std::size_t taken = 0;

    std::size_t bandCount() const {
        return decode ? static_cast<std::size_t>((height + kBandRows - 1) / kBandRows) : 1;
    }
    std::size_t blockBytes() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    /// Four bytes a texel, or a byte a texel as blocks.
    std::size_t bandBytes(std::size_t band) const {
        if (!decode)
            return blockBytes();
        const int rows = std::min(kBandRows, height - static_cast<int>(band) * kBandRows);
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * 4;
    }
};

struct PageDecoder::Shared {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::shared_ptr<Work>> pages;
    /// Blocks unpacked, and bands decoded or being decoded, that nobody has taken.
    std::size_t held = 0;

    /// What a thread is to do next: unpack a page, or decode one of its bands.
    struct Task {
        std::shared_ptr<Work> work;
        std::optional<std::size_t> band;
    };

    std::optional<Task> nextTask() {
        std::erase_if(pages, [](const auto& work) {
            return work->cancelled || work->damaged || (work->unpacked && work->given == work->bands.size());
        });
        // Once a page has to wait for room, so do those after it. One that is taken from waits only for
        // itself, so that its taker never waits for pages behind it.
        bool full = false;
        const auto roomFor = [&](Work& work, std::size_t bytes) {
            // Whatever its taker waits for comes next, however large the page's blocks.
            const bool room =
                work.wanted ? work.held == 0 || work.given == work.taken || work.held + bytes <= kMostAhead
                            : !full && (held == 0 || held + bytes <= kMostAhead);
            if (!room) {
                full = full || !work.wanted;
                return false;
            }
            held += bytes;
            work.held += bytes;
            return true;
        };
        for (const auto& work : pages) {
            if (!work->unpackGiven) {
                if (!roomFor(*work, work->blockBytes()))
                    continue;
                work->unpackGiven = true;
                work->heldBlocks = work->blockBytes();
                return Task{work, std::nullopt};
            }
            if (work->unpacked && work->given < work->bands.size()) {
                if (!roomFor(*work, work->bandBytes(work->given)))
                    continue;
                return Task{work, work->given++};
            }
        }
        return std::nullopt;
    }

    void unpack(Work& work, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        AstcImage image(work.packed, work.width, work.height);
        std::vector<Band> whole;
        if (!work.decode && !image.empty())
            whole.push_back({0, work.height, {image.blocks().begin(), image.blocks().end()}});
        lock.lock();

        work.unpacked = true;
        work.damaged = image.empty();
        if (work.damaged)
            return releaseBlocks(work);
        work.bands.resize(work.bandCount());
        work.ready.resize(work.bands.size());
        if (work.decode) {
            work.image = std::move(image);
            return;
        }
        // The copy of the blocks takes the room of the blocks.
        work.bands = std::move(whole);
        work.ready = {true};
        work.given = work.done = 1;
        work.heldBlocks = 0;
        if (work.cancelled)
            work.bands.front() = {};
    }

    void decode(Work& work, std::size_t band, AstcImage::Decoder& decoder,
                std::unique_lock<std::mutex>& lock) {
        const int top = static_cast<int>(band) * kBandRows;
        const int rows = std::min(kBandRows, work.height - top);
        // The image is reset only once all of its bands are done.
        lock.unlock();
        auto texels = work.image->decodeRows(decoder, top, rows, work.blueFirst);
        lock.lock();

        work.bands[band] = {top, rows, std::move(texels)};
        work.ready[band] = true;
        if (++work.done == work.bands.size()) {
            work.image.reset();
            releaseBlocks(work);
        }
        if (work.cancelled)
            work.bands[band] = {};
    }

    void giveBack(Work& work, std::size_t bytes) {
        assert(bytes <= work.held && work.held <= held);
        held -= bytes;
        work.held -= bytes;
    }

    void releaseBlocks(Work& work) {
        giveBack(work, work.heldBlocks);
        work.heldBlocks = 0;
    }
};

PageDecoder::PageDecoder() : shared_(std::make_shared<Shared>()) {}

PageDecoder::~PageDecoder() {
    for (std::jthread& thread : threads_)
        thread.request_stop();
    // Each wakes to its stop token; joining waits for the band in hand.
    threads_.clear();
}

std::unique_ptr<PageDecoder::Handle> PageDecoder::start(std::span<const unsigned char> packed, int width,
                                                        int height, bool decode, bool blueFirst) {
    if (threads_.empty())
        for (unsigned i = 0; i < kThreads; ++i)
            threads_.emplace_back([shared = shared_](const std::stop_token& stop) {
                std::optional<AstcImage::Decoder> decoder;
                std::unique_lock lock(shared->mutex);
                while (true) {
                    std::optional<Shared::Task> task = shared->nextTask();
                    // Its tables are large, and wanted only while pages load.
                    if (!task && decoder) {
                        lock.unlock();
                        decoder.reset();
                        lock.lock();
                    }
                    shared->changed.wait(lock, stop, [&] { return task || (task = shared->nextTask()); });
                    if (stop.stop_requested())
                        return;
                    if (!task->band) {
                        shared->unpack(*task->work, lock);
                    } else {
                        if (!decoder)
                            decoder.emplace();
                        shared->decode(*task->work, *task->band, *decoder, lock);
                    }
                    shared->changed.notify_all();
                }
            });

    auto work = std::make_shared<Work>(
        Work{.packed = packed, .width = width, .height = height, .decode = decode, .blueFirst = blueFirst});
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->pages.push_back(work);
    }
    shared_->changed.notify_all();
    return std::make_unique<Handle>(shared_, std::move(work));
}

PageDecoder::Handle::Handle(std::shared_ptr<Shared> shared, std::shared_ptr<Work> work)
    : shared_(std::move(shared)), work_(std::move(work)) {}

PageDecoder::Handle::~Handle() {
    const std::scoped_lock lock(shared_->mutex);
    Work& work = *work_;
    // Gives back the room that it holds: its blocks, and the bands given out and not taken.
    shared_->releaseBlocks(work);
    for (std::size_t band = work.taken; band < work.given; ++band) {
        shared_->giveBack(work, work.bandBytes(band));
        work.bands[band] = {};
    }
    work.cancelled = true;
    shared_->changed.notify_all();
}

PageDecoder::Next PageDecoder::Handle::take(Band& band, bool wait) {
    std::unique_lock lock(shared_->mutex);
    Work& work = *work_;
    if (!std::exchange(work.wanted, true))
        shared_->changed.notify_all();
    const auto ready = [&work] {
        return work.unpacked && (work.damaged || work.taken == work.bands.size() || work.ready[work.taken]);
    };
    if (!ready()) {
        if (!wait)
            return Next::NotYet;
        shared_->changed.wait(lock, ready);
    }
    if (work.damaged)
        return Next::Damaged;
    if (work.taken == work.bands.size())
        return Next::Done;
    band = std::move(work.bands[work.taken]);
    shared_->giveBack(work, work.bandBytes(work.taken));
    ++work.taken;
    shared_->changed.notify_all();
    return Next::Band;
}

bool PageDecoder::Handle::finished() const {
    const std::scoped_lock lock(shared_->mutex);
    return work_->unpacked && (work_->damaged || work_->taken == work_->bands.size());
}

} // namespace gw
