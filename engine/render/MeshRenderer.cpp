/*
 * Keeps a mesh and its material slots, with a flag per slot telling whether the material belongs
 * to this renderer alone. The setters write slot and flag together, and Material() reads the flag
 * to decide whether to clone. OnEnable and OnDisable move the renderer in and out of its
 * RenderRegistry, while WorldBounds() caches the last box it computed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<engine::Mesh> m, std::shared_ptr<engine::Material> material)
    : mesh(std::move(m)) {
    SetSharedMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other),
      mesh(other.mesh),
      materials(other.materials),
      ownsMaterial(other.materials.size(), false),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows) {}

MeshRenderer::~MeshRenderer() { RenderRegistry<MeshRenderer>::Remove(this); }

// Grows both vectors together, since each flag belongs to the material at the same index. Filling
// slot 3 when only slot 0 exists leaves slots 1 and 2 null.
void MeshRenderer::EnsureSlot(std::size_t slot) {
    if (materials.size() <= slot) {
        materials.resize(slot + 1);
        ownsMaterial.resize(slot + 1, false);
    }
}

std::shared_ptr<engine::Material> MeshRenderer::Material(std::size_t slot) {
    if (slot >= materials.size() || !materials[slot]) return nullptr;
    if (!ownsMaterial[slot]) {
        materials[slot] = materials[slot]->Clone();
        ownsMaterial[slot] = true;
    }
    return materials[slot];
}

void MeshRenderer::SetMaterial(std::shared_ptr<engine::Material> value, std::size_t slot) {
    EnsureSlot(slot);
    materials[slot] = std::move(value);
    ownsMaterial[slot] = true;
}

std::shared_ptr<engine::Material> MeshRenderer::SharedMaterial(std::size_t slot) const {
    return slot < materials.size() ? materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<engine::Material> value, std::size_t slot) {
    EnsureSlot(slot);
    materials[slot] = std::move(value);
    ownsMaterial[slot] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> values) {
    materials = std::move(values);
    // Clears flags left from the old slots; a stale true would make Material() hand out a shared
    // material without cloning it.
    ownsMaterial.assign(materials.size(), false);
}

Aabb MeshRenderer::WorldBounds() const {
    if (!mesh) return Aabb{};
    const Transform& t = GetTransform();
    // boundsMesh starts null, so the first call with a mesh computes the box; later calls reuse it
    // until one of the three keys differs.
    if (boundsMesh != mesh.get() || boundsMeshVersion != mesh->Version() || boundsTransformVersion != t.ChangeVersion()) {
        cachedBounds = mesh->Bounds().Transformed(t.LocalToWorld());
        boundsMesh = mesh.get();
        boundsMeshVersion = mesh->Version();
        boundsTransformVersion = t.ChangeVersion();
    }
    return cachedBounds;
}

void MeshRenderer::OnEnable() { RenderRegistry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry<MeshRenderer>::Remove(this); }

}  // namespace engine
