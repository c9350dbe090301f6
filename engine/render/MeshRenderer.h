#pragma once
// Draws a mesh with one material per sub-mesh. Material() hands out this renderer's own copy
// of a shared material on first access, so changing it never changes another renderer.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    /// A renderer with no mesh and no material (draws nothing).
    MeshRenderer() = default;
    /// A renderer of `mesh` with `material` shared in slot 0.
    MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material);
    /// Shares the copied renderer's mesh and materials; a copy makes its own material instances on access.
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    /// The mesh drawn (shared).
    const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<engine::Mesh> value) { mesh = std::move(value); }

    /// This renderer's own material in `slot`: the shared one is copied on first access.
    std::shared_ptr<engine::Material> Material(std::size_t slot = 0);
    /// Makes `value` this renderer's own material in `slot` (no copy is made later).
    void SetMaterial(std::shared_ptr<engine::Material> value, std::size_t slot = 0);
    /// The material in `slot` as it is (possibly shared with other renderers), or nullptr.
    std::shared_ptr<engine::Material> SharedMaterial(std::size_t slot = 0) const;
    /// Puts a shared material in `slot`; Material() copies it on its next access.
    void SetSharedMaterial(std::shared_ptr<engine::Material> value, std::size_t slot = 0);
    /// Every slot, as it is.
    const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return materials; }
    /// Replaces every slot with shared materials.
    void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> values);
    /// Number of material slots.
    std::size_t MaterialCount() const { return materials.size(); }

    /// True when the renderer draws into shadow maps.
    bool CastShadows() const { return castShadows; }
    void SetCastShadows(bool value) { castShadows = value; }
    /// True when shadows darken this renderer.
    bool ReceiveShadows() const { return receiveShadows; }
    void SetReceiveShadows(bool value) { receiveShadows = value; }

    /// World-space box around the mesh at the transform's current placement.
    Aabb WorldBounds() const;

    /// Joins the renderers that draw.
    void OnEnable() override;
    /// Leaves them.
    void OnDisable() override;

private:
    void EnsureSlot(std::size_t slot);

    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<bool> ownsMaterial;  // per slot: the material is this renderer's own
    bool castShadows = true;
    bool receiveShadows = true;
    mutable Aabb cachedBounds;
    mutable std::uint64_t boundsTransformVersion = 0;
    mutable std::uint64_t boundsMeshVersion = 0;
    mutable const engine::Mesh* boundsMesh = nullptr;
};

}  // namespace engine
