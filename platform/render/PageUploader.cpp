#include "platform/render/PageUploader.h"

#include "platform/render/StreamedPage.h"

#include <GLES3/gl3.h>

namespace gw {

std::unique_ptr<PageUploader> PageUploader::start(std::unique_ptr<SharedContext> context) {
    if (!context)
        return nullptr;
    std::unique_ptr<PageUploader> uploader(new PageUploader(std::move(context)));
    bool working = false;
    {
        std::unique_lock lock(uploader->mutex_);
        uploader->changed_.wait(lock, [&] { return uploader->working_ || !uploader->context_; });
        working = uploader->working_;
    }
    if (!working)
        uploader = nullptr;
    return uploader;
}

PageUploader::PageUploader(std::unique_ptr<SharedContext> context)
    : context_(std::move(context)), thread_([this](const std::stop_token& stop) { copyGrants(stop); }) {}

PageUploader::~PageUploader() {
    thread_.request_stop();
    thread_.join();
}

void PageUploader::copyGrants(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!context_->makeCurrent()) {
        context_ = nullptr;
        changed_.notify_all();
        return;
    }
    working_ = true;
    changed_.notify_all();

    // A stop waits for the grant in hand only: its context is going, and with it, mostly, the pages.
    while (changed_.wait(lock, stop, [this] { return !grants_.empty(); }) && !stop.stop_requested()) {
        Grant grant = std::move(grants_.front());
        grants_.pop_front();
        lock.unlock();

        std::shared_ptr<StreamedPage> page = grant.page.lock();
        double share = 0;
        std::size_t budget = grant.budget;
        GLsync copied = nullptr;
        // The renderer makes the texture before it grants the page a budget.
        if (page && !page->lost() && page->texture()) {
            const bool wasWhole = page->whole();
            share = page->copySome(budget, true);
            if (share == 1 && !wasWhole)
                copied = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            // The texture stays bound here otherwise, and is not freed with its page.
            glBindTexture(GL_TEXTURE_2D, 0);
            glFlush();
        }

        lock.lock();
        if (page) {
            StreamedPage::Uploaded& uploaded = page->uploaded;
            uploaded.share = share;
            uploaded.spent = grant.budget - budget;
            if (copied)
                uploaded.copied = copied;
            ++uploaded.done;
        }
        changed_.notify_all();
        // Its last holder may be this thread, which then frees it.
        lock.unlock();
        page.reset();
        lock.lock();
    }
    // Counted as done, uncopied, so that a page that outlives the thread can be granted again.
    while (!grants_.empty()) {
        std::shared_ptr<StreamedPage> page = grants_.front().page.lock();
        grants_.pop_front();
        if (page)
            ++page->uploaded.done;
        lock.unlock();
        page.reset();
        lock.lock();
    }
    lock.unlock();
    context_->release();
}

double PageUploader::grant(const std::shared_ptr<StreamedPage>& page, std::size_t& budget, bool wait) {
    std::unique_lock lock(mutex_);
    StreamedPage::Uploaded& uploaded = page->uploaded;
    // What is granted after that is not copied.
    if (uploaded.share == 1)
        return 1;
    grants_.push_back({page, budget});
    const std::size_t ticket = ++uploaded.granted;
    changed_.notify_all();
    if (!wait) {
        budget = 0;
        return uploaded.share;
    }
    changed_.wait(lock, [&] { return uploaded.done == ticket; });
    budget -= std::min(budget, uploaded.spent);
    return uploaded.share;
}

void PageUploader::handOver(StreamedPage& page) {
    if (GLsync& copied = page.uploaded.copied) {
        glWaitSync(copied, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(copied);
        copied = nullptr;
    }
}

} // namespace gw
