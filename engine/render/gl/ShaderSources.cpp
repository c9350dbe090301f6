#include "engine/render/gl/ShaderSources.h"

namespace engine::gl::shaders {

// The surface programs are compiled once per feature set (SurfacePrograms.cpp puts the #version
// line and the feature #defines in front): a software rasteriser runs every branch of a shader
// whose features sit behind uniforms, so each variant carries only what it uses.
// LIT: sun and ambient; SHADOWS: 0 none, 1 hard, 2 soft; FOG: 0 off, 1 linear, 2 exponential,
// 3 exponential squared; EMISSION: an added colour; TEXTURE: the main texture; LIGHT_GIVEN: (lit,
// no shadows) the light of the whole draw in one uniform instead of from the normal per pixel.
// Fog by distance to the camera, put in front of the fragment programs' bodies (after the
// #defines): FOG 0 off, 1 linear, 2 exponential, 3 exponential squared.
const char* const Fog = R"(
#if FOG > 0
uniform vec3 uFogColor;
uniform vec3 uFogParams;          // density, start, end
uniform vec3 uCameraPos;
// `rgb` at `worldPos` as the camera sees it through the fog.
vec3 Fogged(vec3 rgb, vec3 worldPos) {
    float d = length(worldPos - uCameraPos);
#if FOG == 1
    float f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
#elif FOG == 2
    float f = exp(-uFogParams.x * d);
#else
    float k = uFogParams.x * d;
    float f = exp(-k * k);
#endif
    return mix(uFogColor, rgb, clamp(f, 0.0, 1.0));
}
#endif
)";

const char* const SurfaceVertex = R"(
#define WORLD_POSITION (FOG > 0)
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// The per-draw values are attributes (InstanceStream.h): constants for one draw, one record per
// copy for a batch.
layout(location = 3) in mat4 aModel;
layout(location = 10) in vec4 aColor;
flat out vec4 vColor;
uniform mat4 uViewProj;
// Every variant places a vertex at exactly the same depth: the ground is drawn in parts by two
// variants that must meet without a seam.
invariant gl_Position;
#define NORMALS (LIT && !LIGHT_GIVEN)
#if NORMALS
layout(location = 7) in mat3 aNormalMatrix;
out vec3 vNormal;
#endif
#if EMISSION
layout(location = 11) in vec3 aEmission;
flat out vec3 vEmission;
#endif
#if TEXTURE
uniform vec4 uTexST;
out vec2 vUv;
#endif
#if WORLD_POSITION
out vec3 vWorldPos;
#endif
#if LIT && SHADOWS > 0
// The sun's map is an orthographic projection, so map coordinates are affine in the world
// position and interpolate exactly: each vertex works out its own, and the step the normal
// offset adds, instead of every pixel.
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadowCoord;
out vec3 vShadowStep;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vColor = aColor;
#if NORMALS
    vNormal = aNormalMatrix * aNormal;
#endif
#if EMISSION
    vEmission = aEmission;
#endif
#if TEXTURE
    vUv = aUv * uTexST.xy + uTexST.zw;
#endif
#if WORLD_POSITION
    vWorldPos = world.xyz;
#endif
#if LIT && SHADOWS > 0
    vShadowCoord = (uShadowMatrix * world).xyz;
    vShadowStep = mat3(uShadowMatrix) * (normalize(vNormal) * uShadowNormalOffset);
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const SurfaceFragment = R"(
#define WORLD_POSITION (FOG > 0)
flat in vec4 vColor;
#if TEXTURE
in vec2 vUv;
uniform sampler2D uMainTex;
#endif
#if WORLD_POSITION
in vec3 vWorldPos;
#endif
#if LIT && LIGHT_GIVEN
uniform vec3 uLight;              // ambient + sun x max(n.l, 0) of the whole draw
#elif LIT
in vec3 vNormal;
uniform vec3 uSunToLight;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#endif
#if LIT && SHADOWS > 0
in vec3 vShadowCoord;
in vec3 vShadowStep;
uniform vec3 uShadowColor;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
#endif
#if EMISSION
flat in vec3 vEmission;
#endif
out vec4 fragColor;

#if LIT && SHADOWS > 0
float ShadowVisibility() {
    // Pushed off the surface along the normal of the side in view.
    vec3 c = gl_FrontFacing ? vShadowCoord + vShadowStep : vShadowCoord - vShadowStep;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
#if SHADOWS == 1
    return texture(uShadowMap, c);
#else
    // Four filtered comparisons (each blends 2 x 2 texels) spread over a 4 x 4 texel footprint.
    float d = uShadowTexel;
    return 0.25 * (texture(uShadowMap, vec3(c.xy + vec2(-d, -d), c.z)) + texture(uShadowMap, vec3(c.xy + vec2(d, -d), c.z)) +
                   texture(uShadowMap, vec3(c.xy + vec2(-d, d), c.z)) + texture(uShadowMap, vec3(c.xy + vec2(d, d), c.z)));
#endif
}
#endif

void main() {
#if TEXTURE
    vec4 albedo = vColor * texture(uMainTex, vUv);
#else
    vec4 albedo = vColor;
#endif
    vec3 rgb = albedo.rgb;
#if LIT && LIGHT_GIVEN
    rgb *= uLight;
#elif LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = max(dot(n, uSunToLight), 0.0);
    vec3 direct = uSunColor * ndl;
    vec3 light = uAmbient + direct;
#if SHADOWS > 0
    if (ndl > 0.0) {
        float visible = ShadowVisibility();
        // A shadow takes away the sun's share, but never below the shadow colour.
        vec3 shadowed = max(light - direct * (1.0 - visible), uShadowColor);
        light = min(light, mix(light, shadowed, uShadowStrength));
    }
#endif
    rgb *= light;
#endif
#if EMISSION
    rgb += vEmission;
#endif
#if FOG > 0
    rgb = Fogged(rgb, vWorldPos);
#endif
    fragColor = vec4(rgb, albedo.a);
}
)";

const char* const DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
// The whole projection of the caster, per draw or per copy (InstanceStream.h).
layout(location = 3) in mat4 aModelViewProj;
void main() { gl_Position = aModelViewProj * vec4(aPosition, 1.0); }
)";

// Empty on purpose: the depth test writes the rasterised depth, polygon offset included, without
// any help from the shader. Declaring no output suits a target that has only a depth attachment.
const char* const DepthFragment = R"(#version 330 core
void main() {}
)";

// The three vertices land at (-1,-1), (3,-1) and (-1,3), so one triangle covers the whole clip
// square and leaves no diagonal edge across the screen. The parts beyond the square are clipped:
// vUv reaches 2 at the far corners but runs from 0 to 1 over the visible area. With z equal to w,
// the depth is exactly that of the far plane.
const char* const FullScreenVertex = R"(#version 330 core
out vec2 vNdc;
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky is a grid of uSkyColumns x uSkyRows cells over the screen (no vertex data: the
// vertex number picks the corner), shaded at its corners; between them the gradient is close
// enough to straight that the pixels only interpolate: a pixel of sky costs next to nothing.
const char* const SkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform int uSkyColumns;
uniform int uSkyRows;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExponent;
out vec3 vColor;
const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
void main() {
    int cell = gl_VertexID / 6;
    ivec2 at = ivec2(cell % uSkyColumns, cell / uSkyColumns) + corners[gl_VertexID % 6];
    vec2 p = vec2(at) / vec2(uSkyColumns, uSkyRows) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float h = dir.y;
    vColor = mix(uHorizon.rgb, h >= 0.0 ? uTop.rgb : uBottom.rgb, pow(abs(h), uExponent));
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// SkyVertex gives each corner a w of 1, so vColor is interpolated linearly across the screen, with
// no perspective correction to bend the gradient.
const char* const SkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The shift grows with the cube of the distance from the centre. With uAberration at 1 it is 0.5 *
// 0.25 * 0.16 = 0.02 of the width at the middle of a side edge, 0.04 on each axis in a corner, and
// zero in the centre. Red is read nearer the centre and blue farther out, so blue lookups near the
// border can leave the 0..1 range and then depend on the wrap mode of the scene texture. Green
// stays in place.
const char* const PresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uAberration;
out vec4 fragColor;
void main() {
    vec2 fromCentre = vUv - 0.5;
    // Colour fringes grow toward the edges: red pulled in, blue pushed out.
    vec2 shift = fromCentre * dot(fromCentre, fromCentre) * uAberration * 0.16;
    float r = texture(uScene, vUv - shift).r;
    float g = texture(uScene, vUv).g;
    float b = texture(uScene, vUv + shift).b;
    fragColor = vec4(r, g, b, 1.0);
}
)";

// Gives the same picture as PresentFragment with uAberration at zero, where its three reads fall
// on the same point. Scene alpha is dropped here too, and the output is opaque.
const char* const PresentPlainFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

// The sprite programs are compiled once per texture kind and fog mode (SpriteBatch.cpp puts the
// #version line and the #defines in front), for the same reason as the surface programs.
// ALPHA_TEXTURE: 0 colour, 1 coverage in red, 2 signed distance in red (glyph atlases);
// FOG: 0 off, 1 linear, 2 exponential, 3 exponential squared.
const char* const SpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
#if FOG > 0
out vec3 vWorldPos;
#endif
void main() {
    vUv = aUv;
    vColor = aColor;
#if FOG > 0
    vWorldPos = aPosition;
#endif
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const SpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
#if FOG > 0
in vec3 vWorldPos;
#endif
out vec4 fragColor;
void main() {
    vec4 t = texture(uMainTex, vUv);
#if ALPHA_TEXTURE == 1
    t = vec4(1.0, 1.0, 1.0, t.r);
#elif ALPHA_TEXTURE == 2
    float w = max(fwidth(t.r), 1e-4);
    t = vec4(1.0, 1.0, 1.0, smoothstep(0.5 - w, 0.5 + w, t.r));
#endif
    vec4 c = t * vColor * uColor;
#if FOG > 0
    c.rgb = Fogged(c.rgb, vWorldPos);
#endif
    fragColor = c;
}
)";

}  // namespace engine::gl::shaders
