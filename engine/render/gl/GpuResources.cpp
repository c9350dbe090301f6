/*
 * Uploads meshes and textures to GL on demand and keeps the copy attached to its CPU object. A
 * lookup returns the copy at once when tracker and version match; otherwise it creates GL names if
 * needed, refills them and records the new version. The tracker holds only weak references, so a
 * copy dies with its last shared owner. All copies share the tracker's alive flag, which tells
 * them whether GL may still be called.
 */
#include "engine/render/gl/GpuResources.h"

#include <algorithm>
#include <cstring>

namespace engine {

GpuMesh::~GpuMesh() { Release(); }

void GpuMesh::Release() {
    // GL is called only while the tracker lives. Once the flag is false or the pointer reset, the
    // handles are just forgotten.
    if (contextAlive && *contextAlive) {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
    vao = vbo = ibo = 0;
    // Dropping the flag makes a second Release harmless and marks the copy as unusable for the
    // lookups below.
    contextAlive.reset();
}

GpuTexture::~GpuTexture() { Release(); }

void GpuTexture::Release() {
    if (contextAlive && *contextAlive) glDeleteTextures(1, &id);
    id = 0;
    contextAlive.reset();
}

namespace gl {

GpuResources::GpuResources() : alive(std::make_shared<bool>(true)) {}

GpuResources::~GpuResources() {
    // Copies still held elsewhere are released while the flag is true, since Release would
    // otherwise skip the GL deletes.
    for (auto& weak : meshes)
        if (auto m = weak.lock()) m->Release();
    for (auto& weak : textures)
        if (auto t = weak.lock()) t->Release();
    *alive = false;
}

GpuMesh& GpuResources::Mesh(const engine::Mesh& mesh) {
    std::shared_ptr<GpuMesh> gpu = mesh.Gpu();
    if (gpu && gpu->owner == this && gpu->version == mesh.Version() && gpu->contextAlive) return *gpu;
    // New GL names are needed only for a missing, foreign or released copy. The contextAlive test
    // also rejects a released copy whose owner address happens to equal this tracker's. A copy
    // that is merely stale keeps its names and gets new contents.
    if (!gpu || gpu->owner != this || !gpu->contextAlive) {
        gpu = std::make_shared<GpuMesh>();
        gpu->owner = this;
        gpu->contextAlive = alive;
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(1, &gpu->vbo);
        glGenBuffers(1, &gpu->ibo);
        mesh.SetGpu(gpu);
        // Forget copies whose meshes are gone, so the list stays as long as the live meshes.
        meshes.erase(std::remove_if(meshes.begin(), meshes.end(), [](const auto& w) { return w.expired(); }), meshes.end());
        meshes.push_back(gpu);
    }
    // Interleaved position, normal, uv.
    const auto& p = mesh.Positions();
    const auto& n = mesh.Normals();
    const auto& t = mesh.Uvs();
    // Eight floats per vertex, zeroed, so a mesh without uvs gets (0, 0); one without normals gets
    // (0, 1, 0) below.
    std::vector<float> data(p.size() * 8, 0.0f);
    for (std::size_t i = 0; i < p.size(); ++i) {
        float* v = &data[i * 8];
        v[0] = p[i].x, v[1] = p[i].y, v[2] = p[i].z;
        if (!n.empty()) v[3] = n[i].x, v[4] = n[i].y, v[5] = n[i].z;
        else v[4] = 1.0f;
        if (!t.empty()) v[6] = t[i].x, v[7] = t[i].y;
    }
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it has to be made while vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    // The stride is 32 bytes, with the normal at byte 12 and the uv at byte 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    // Recorded after the upload, so the next call with an unchanged mesh returns early.
    gpu->version = mesh.Version();
    ++uploads;
    return *gpu;
}

GLuint GpuResources::Texture(const engine::Texture& texture) {
    std::shared_ptr<GpuTexture> gpu = texture.Gpu();
    if (gpu && gpu->owner == this && gpu->version == texture.Version() && gpu->contextAlive) return gpu->id;
    // As in Mesh(), a stale texture keeps its GL name, so an id obtained earlier stays usable
    // after a pixel or sampling change.
    if (!gpu || gpu->owner != this || !gpu->contextAlive) {
        gpu = std::make_shared<GpuTexture>();
        gpu->owner = this;
        gpu->contextAlive = alive;
        glGenTextures(1, &gpu->id);
        texture.SetGpu(gpu);
        textures.erase(std::remove_if(textures.begin(), textures.end(), [](const auto& w) { return w.expired(); }),
                       textures.end());
        textures.push_back(gpu);
    }
    // GL's first row is the bottom one; the CPU image starts at the top.
    const int w = texture.Width();
    const int h = texture.Height();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, source row 0 lands in row 2 and row 2 in row 0.
    std::vector<std::uint8_t> flipped(texture.Pixels().size());
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(h - 1 - y) * row], &texture.Pixels()[static_cast<std::size_t>(y) * row], row);
    glBindTexture(GL_TEXTURE_2D, gpu->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const bool point = texture.Filter() == TextureFilter::Point;
    // Levels are rebuilt from the new base image on each upload; without them the trilinear
    // minification filter would leave the texture incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu->version = texture.Version();
    ++uploads;
    return gpu->id;
}

}  // namespace gl
}  // namespace engine
