#pragma once

#include "platform/render/SharedContext.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace gw {

class StreamedPage;

/// Copies the texels of streamed pages on a thread of its own, in a context that shares its textures with the
/// renderer's, so that the game's thread does not. The game's thread makes a page's texture, then grants the
/// page a budget a call, as it would have copied it itself; the thread copies the budgets in the order
/// granted, waiting for what is still being decoded, so that a page is whole after the same calls.
class PageUploader {
public:
    /// None if the context cannot be used on another thread.
    static std::unique_ptr<PageUploader> start(std::unique_ptr<SharedContext> context);
    /// Ends after the budget in hand; what is granted and not copied stays so.
    ~PageUploader();
    PageUploader(const PageUploader&) = delete;
    PageUploader& operator=(const PageUploader&) = delete;

    /// Grants the page `budget` more bytes and tells its share that is there, 1 once it is whole. `wait`:
    /// until they are copied, and takes what was copied off the budget; otherwise it tells what has been
    /// copied by now, and takes the whole budget, which is the thread's to copy.
    double grant(const std::shared_ptr<StreamedPage>& page, std::size_t& budget, bool wait);
    /// Once its share is 1, before the current context draws with it: the copies come first.
    static void handOver(StreamedPage& page);

private:
    explicit PageUploader(std::unique_ptr<SharedContext> context);
    void copyGrants(const std::stop_token& stop);

    struct Grant {
        /// A page let go of before its turn is not copied.
        std::weak_ptr<StreamedPage> page;
        std::size_t budget;
    };

    std::unique_ptr<SharedContext> context_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Grant> grants_;
    bool working_ = false;
    /// Last, so that it ends first.
    std::jthread thread_;
};

} // namespace gw
