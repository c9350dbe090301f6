#include "engine/ui/gl/UiShaders.h"

namespace engine::gl {

const char* const UiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// params.x 1 marks distance-field text: the edge sits at 0.5 and the smoothing band follows
// the screen-space rate of change, so text stays crisp at any size.
const char* const UiFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c;
    if (vParams.x > 0.5) {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-4);
        c = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        c = texture(uTexture, vUv) * vColor;
    }
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(luminance), vParams.y);
    c.rgb *= 1.0 - vParams.z;
    c.rgb = mix(c.rgb, vec3(1.0), vParams.w);
    fragColor = c;
}
)";

}  // namespace engine::gl
