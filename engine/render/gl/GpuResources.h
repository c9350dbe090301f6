#pragma once
// GPU copies of meshes and textures. Each copy hangs off its CPU object (Mesh::Gpu(),
// Texture::Gpu()) and is re-uploaded when the CPU version changes. The tracker frees every
// copy still alive while the GL context exists; a copy that outlives it is simply dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace engine {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    std::uint64_t version = 0;
    const void* owner = nullptr;            // the tracker that made it
    std::shared_ptr<bool> contextAlive;     // false once the owner freed its GL objects
    ~GpuMesh();
    void Release();
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    const void* owner = nullptr;
    std::shared_ptr<bool> contextAlive;
    ~GpuTexture();
    void Release();
};

namespace gl {

class GpuResources {
public:
    GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;
    /// Frees every GL object still alive (the context must be current).
    ~GpuResources();

    /// The uploaded copy of `mesh`, uploading it first when missing or stale.
    GpuMesh& Mesh(const engine::Mesh& mesh);
    /// The GL texture of `texture`, uploading it first when missing or stale.
    GLuint Texture(const engine::Texture& texture);
    /// Number of uploads so far (a figure for benchmarks).
    std::uint64_t UploadCount() const { return uploads; }

private:
    std::shared_ptr<bool> alive;
    std::vector<std::weak_ptr<GpuMesh>> meshes;
    std::vector<std::weak_ptr<GpuTexture>> textures;
    std::uint64_t uploads = 0;
};

}  // namespace gl
}  // namespace engine
