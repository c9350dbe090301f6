/*
 * Creates and resizes the framebuffers for the scene and the shadow map. Ensure keeps a target
 * whose size still fits and otherwise releases and rebuilds it, going back to the empty state if
 * GL reports it incomplete. Both targets own their GL objects, so the context must be current when
 * they are released or destroyed.
 */
#include "engine/render/gl/RenderTargets.h"

#include "engine/core/Log.h"

namespace engine::gl {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Zeroed handles let Release run again without effect and make the next Ensure rebuild.
    fbo = color = depth = 0;
    width = height = 0;
}

bool SceneTarget::Ensure(int w, int h) {
    // This path leaves the framebuffer binding alone, while a rebuild ends with framebuffer 0
    // bound, so callers must bind the target themselves afterwards.
    if (fbo && w == width && h == height) return true;
    Release();
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    // The null pointer allocates storage without filling it; the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("scene render target is incomplete");
        Release();
        return false;
    }
    // The size is stored only after success, so a failed attempt is never mistaken for a fitting
    // target.
    width = w;
    height = h;
    return true;
}

// Works on whichever texture is bound to GL_TEXTURE_2D, so the caller binds it first.
void ConfigureShadowTexture(int size, bool soft) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then returns the result of testing the reference depth against the stored one: 1
    // when it is less or equal, otherwise 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // With linear filtering, GL can blend neighbouring comparison results, which softens the
    // shadow edge; nearest gives a hard one.
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

ShadowTarget::~ShadowTarget() { Release(); }

void ShadowTarget::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (depth) glDeleteTextures(1, &depth);
    fbo = depth = 0;
    size = 0;
    // -1 equals neither false nor true, so the next SetSoft cannot be skipped by mistake.
    filterSoft = -1;
}

bool ShadowTarget::Ensure(int s) {
    if (fbo && s == size) return true;
    Release();
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    ConfigureShadowTexture(s, false);
    filterSoft = 0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // The framebuffer has depth only, so colour drawing and reading are turned off; some GL
    // versions otherwise call it incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("shadow map is incomplete");
        Release();
        return false;
    }
    size = s;
    return true;
}

void ShadowTarget::SetSoft(bool soft) {
    // Skips GL calls when the filter is already set. A rebuilt map starts out hard, so SetSoft has
    // to follow Ensure.
    if (filterSoft == int(soft)) return;
    filterSoft = int(soft);
    glBindTexture(GL_TEXTURE_2D, depth);
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine::gl
