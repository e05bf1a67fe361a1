#pragma once

#include "platform/render/DrawList.h"

namespace gw {

/// The shaders and buffers of one GL context, which frees them when it goes.
class GlPipeline {
public:
    /// Throws std::runtime_error if the driver refuses a shader.
    GlPipeline();

    /// Hands the list's triangles to the GPU.
    void load(const DrawList& list);
    /// Draws a batch of the loaded list with the texture that is bound.
    void draw(const Batch& batch) const;

private:
    struct Program {
        unsigned id = 0;
        int stageSize = -1;
    };

    /// By [textured][greyed]. In software every instruction is paid for at every pixel, so none branches.
    std::array<std::array<Program, 2>, 2> programs_;
    float stageWidth_ = 1;
    float stageHeight_ = 1;
};

} // namespace gw
