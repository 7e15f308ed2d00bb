// What the last frame cost the GPU: draw calls issued and triangles submitted, over every pass.
#pragma once

namespace sb::render {

struct RenderStats {
    int drawCalls = 0;
    long triangles = 0;
};

}  // namespace sb::render
