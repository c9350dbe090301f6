#pragma once
// Turns the live particles of every running particle system into camera-facing quads.

#include <vector>

#include "engine/render/gl/FrameContext.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine::gl {

class ParticlePass {
public:
    /// Draws every particle system visible in `view` through `batch`.
    void Draw(const ViewState& view, SpriteBatch& batch, FrameContext& frame);

private:
    std::vector<SpriteVertex> vertices;
};

}  // namespace engine::gl
