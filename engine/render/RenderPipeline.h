#pragma once
// Pipeline-wide switches: the render scale (the 3D scene is drawn at this fraction of the
// screen's size, then stretched to it), the most shadow a light casts, and the extra passes
// that can be turned on and off. One set per run: each run starts at render scale 1, no
// shadow limit, extra passes enabled and none added.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Light.h"

namespace engine {

/// Which depths an extra pass draws at.
enum class PassDepthTest {
    LessEqual,  // where the object is visible
    Greater,    // where the object is hidden behind something (silhouettes through walls)
    Always,     // everywhere
};

/// An extra pass: after the opaque scene, the renderers on `layerMask` are drawn again in one
/// flat colour (alpha blended), with the given depth test and no depth writes.
struct ExtraPass {
    std::string name;
    bool active = true;
    std::uint32_t layerMask = 0xFFFFFFFFu;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.5f};
    PassDepthTest depthTest = PassDepthTest::Greater;
};

class RenderPipeline {
public:
    /// Fraction of the screen size the scene is drawn at (1 = native).
    static float RenderScale();
    /// Sets the render scale, kept within 0.1 .. 2.
    static void SetRenderScale(float scale);

    /// The most shadow any light casts: a soft light casts hard shadows under Hard, none under None.
    static LightShadows ShadowLimit();
    static void SetShadowLimit(LightShadows limit);
    /// False skips every extra pass, whatever each pass's own switch says.
    static bool ExtraPassesEnabled();
    static void SetExtraPassesEnabled(bool enabled);

    /// Adds an extra pass (a pass of the same name is replaced).
    static void AddPass(ExtraPass pass);
    /// Removes the pass of this name; false when there is none.
    static bool RemovePass(std::string_view name);
    /// The pass of this name, or nullptr.
    static ExtraPass* FindPass(std::string_view name);
    /// Every extra pass in the order added (the order they draw in).
    static std::vector<ExtraPass>& Passes();
    /// Switches one pass; false when there is none of this name.
    static bool SetPassActive(std::string_view name, bool active);
    /// Switches every pass.
    static void SetAllPassesActive(bool active);
};

}  // namespace engine
