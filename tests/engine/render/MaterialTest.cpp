/*
 * Checks named material colours and who owns a material once renderers share it. SharedMaterial
 * reads the slot as it is, while Material first gives the renderer an instance of its own, so the
 * order of these calls decides which renderers see a change.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

TEST(MaterialTest, NamedColoursReachTheMainAndEmissionColours) {
    Material m;
    m.SetColor("_Color", {1, 0, 0, 1});
    m.SetColor("_EmissionColor", {0, 1, 0, 1});
    m.SetColor("_TopColor", {0, 0, 1, 1});
    EXPECT_EQ(m.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.EmissionColor(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m.GetColor("_TopColor"), glm::vec4(0, 0, 1, 1));
    // A name that was never set reads as all zeros, alpha included, so HasProperty is what tells
    // it from a colour.
    EXPECT_EQ(m.GetColor("_Missing"), glm::vec4(0.0f));
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
}

TEST(MaterialTest, ChangingOneRenderersMaterialLeavesOthersAlone) {
    engine::Runtime rt;
    auto shared = Material::Create(engine::ShaderKind::Lit, {1, 1, 1, 1});
    auto mesh = engine::Shapes::Box();
    auto* a = engine::GameObject::Create("a")->AddComponent<MeshRenderer>(mesh, shared);
    auto* b = engine::GameObject::Create("b")->AddComponent<MeshRenderer>(mesh, shared);

    // This first call to Material puts a copy in the slot of a, so the emission colour changes
    // there and not in shared.
    a->Material()->SetColor("_EmissionColor", {1, 0, 0, 1});
    EXPECT_EQ(a->Material(), a->Material()) << "the instance is made once";
    EXPECT_NE(a->SharedMaterial(), shared);
    EXPECT_EQ(b->SharedMaterial(), shared);
    EXPECT_EQ(shared->EmissionColor(), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(b->Material()->EmissionColor(), glm::vec4(0, 0, 0, 1));

    // A clone of a renderer shares the materials until it asks for its own.
    engine::GameObject* copy = engine::Instantiate(a->GetGameObject());
    auto* c = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(c->SharedMaterial(), a->SharedMaterial());
    // Here c stops sharing with a: its copy turns blue while a stays white.
    c->Material()->SetColor({0, 0, 1, 1});
    EXPECT_EQ(a->Material()->Color(), glm::vec4(1, 1, 1, 1));
}

TEST(MaterialTest, SetMaterialMakesItTheRenderersOwnAndSlotsGrow) {
    engine::Runtime rt;
    auto* r = engine::GameObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->Material(), nullptr);
    auto given = Material::Create(engine::ShaderKind::Unlit, {1, 0, 0, 1});
    r->SetMaterial(given, 1);
    // Setting slot 1 on a renderer without materials grows the list to two slots.
    EXPECT_EQ(r->MaterialCount(), 2u);
    EXPECT_EQ(r->Material(1), given) << "a material set as the renderer's own is not copied again";
}

}  // namespace
