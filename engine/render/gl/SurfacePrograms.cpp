/*
 * Turns a feature set into a linked shader program and keeps it for later draws. The features
 * become defines in front of shared shader sources, and the variant's index picks the array slot
 * for the result or its failure. Get() builds on demand, while BuildAll() sends each valid index
 * through the same path, so Index() and FromIndex() have to change together.
 */
#include "engine/render/gl/SurfacePrograms.h"

#include <string>

#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

namespace {
// GLSL wants #version first, so the defines follow it, and the prelude comes after them but ahead
// of the body that uses it.
std::string WithFeatures(const char* body, const SurfaceVariant& v, const char* prelude = "") {
    std::string source = "#version 330 core\n";
    source += "#define LIT " + std::to_string(v.lit ? 1 : 0) + "\n";
    source += "#define SHADOWS " + std::to_string(v.shadows) + "\n";
    source += "#define FOG " + std::to_string(v.fog) + "\n";
    source += "#define EMISSION " + std::to_string(v.emission ? 1 : 0) + "\n";
    source += "#define TEXTURE " + std::to_string(v.texture ? 1 : 0) + "\n";
    source += "#define LIGHT_GIVEN " + std::to_string(v.lightGiven ? 1 : 0) + "\n";
    return source + prelude + body;
}
}  // namespace

int SurfaceVariant::Index() const {
    const int s = lit ? shadows : 0;
    // Mixed-radix number with texture as the lowest digit. Lit, soft shadows, linear fog and
    // texture give 1, then 1*3+2 = 5, 5*4+1 = 21, 21*2+0 = 42 and 42*2+1 = 85; the largest result
    // is 191, Count - 1.
    return ((((int(lightGiven) * 2 + int(lit)) * 3 + s) * 4 + fog) * 2 + int(emission)) * 2 + int(texture);
}

SurfaceVariant SurfaceVariant::FromIndex(int index) {
    SurfaceVariant v;
    v.texture = index % 2;
    index /= 2;
    v.emission = index % 2;
    index /= 2;
    v.fog = index % 4;
    index /= 4;
    v.shadows = index % 3;
    index /= 3;
    v.lit = index % 2;
    v.lightGiven = index / 2;
    return v;
}

SurfaceProgram* SurfacePrograms::Get(const SurfaceVariant& variant) {
    const int index = variant.Index();
    if (programs[index]) return programs[index].get();
    // A failed variant is remembered, so later draws neither compile nor log it again.
    if (failed[index]) return nullptr;
    auto built = std::make_unique<SurfaceProgram>();
    const std::string vertex = WithFeatures(shaders::SurfaceVertex, variant);
    const std::string fragment = WithFeatures(shaders::SurfaceFragment, variant, shaders::Fog);
    const std::string name = "surface variant " + std::to_string(index);
    if (!built->program.Build(name.c_str(), vertex.c_str(), fragment.c_str())) {
        failed[index] = true;
        return nullptr;
    }
    SurfaceProgram& p = *built;
    const GlProgram& g = p.program;
    p.viewProj = g.Location("uViewProj");
    p.texST = g.Location("uTexST");
    p.mainTex = g.Location("uMainTex");
    p.sunToLight = g.Location("uSunToLight");
    p.sunColor = g.Location("uSunColor");
    p.ambient = g.Location("uAmbient");
    p.shadowColor = g.Location("uShadowColor");
    p.shadowMap = g.Location("uShadowMap");
    p.shadowMatrix = g.Location("uShadowMatrix");
    p.shadowStrength = g.Location("uShadowStrength");
    p.shadowNormalOffset = g.Location("uShadowNormalOffset");
    p.shadowTexel = g.Location("uShadowTexel");
    p.light = g.Location("uLight");
    p.fogColor = g.Location("uFogColor");
    p.fogParams = g.Location("uFogParams");
    p.cameraPos = g.Location("uCameraPos");
    // Samplers never change unit: the main texture on 0, the shadow map on 1.
    p.program.Use();
    // glUniform1i writes to the program in use, hence Use() first; a location of -1 means this
    // variant has no such sampler.
    if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
    if (p.shadowMap >= 0) glUniform1i(p.shadowMap, 1);
    programs[index] = std::move(built);
    return programs[index].get();
}

bool SurfacePrograms::BuildAll() {
    bool ok = true;
    for (int i = 0; i < SurfaceVariant::Count; ++i) {
        const SurfaceVariant v = SurfaceVariant::FromIndex(i);
        // A failure does not end the loop, so the remaining variants still get built.
        if (v.Valid() && !Get(v)) ok = false;
    }
    return ok;
}

}  // namespace engine::gl
