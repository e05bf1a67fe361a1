#pragma once

namespace gw {

/// A GL context that shares its textures with the renderer's, for a thread of the renderer's own.
class SharedContext {
public:
    virtual ~SharedContext() = default;

    /// On the thread that is to use it. False if it cannot be used there.
    virtual bool makeCurrent() = 0;
    /// On that thread, before it ends.
    virtual void release() = 0;
};

} // namespace gw
