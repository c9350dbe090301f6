#pragma once
// Shared helpers of the physics tests: a runtime stepping one physics step per frame, a few
// ready-made objects, and a probe that logs every physics callback it hears.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

/// One physics step per frame of 1/60 s.
inline constexpr double Frame = 1.0 / 60.0;

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { rt.GetTime().fixedDeltaTime = Frame; }
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Frame(Frame);
    }
    std::vector<std::string> journal;  // declared first: outlives the runtime's last callbacks
    engine::Runtime rt;
};

/// A static box whose top face is at y = 0.
inline engine::GameObject* MakeGround(const glm::vec3& size = {40, 1, 40}) {
    auto* go = engine::GameObject::Create("ground");
    go->GetTransform().SetPosition({0, -size.y * 0.5f, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
}

/// A dynamic box of the given size and mass at `position`.
inline engine::Rigidbody* MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size = {1, 1, 1},
                                  float mass = 1.0f, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    go->GetTransform().SetPosition(position);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(mass);
    return rb;
}

/// A dynamic sphere of the given radius at `position`.
inline engine::Rigidbody* MakeBall(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return go->AddComponent<engine::Rigidbody>();
}

/// Logs "<tag>.<callback>:<other object>" for every physics callback, and keeps collisions.
class ContactProbe : public engine::Component {
public:
    explicit ContactProbe(std::vector<std::string>* journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", *c.collider);
        enters.push_back(c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }
    void OnJointBreak(float force) override {
        journal->push_back(tag + ".JointBreak");
        breakForce = force;
    }

    std::vector<std::string>* journal;
    std::string tag;
    std::vector<engine::Collision> enters;
    float breakForce = 0.0f;

private:
    void Note(const char* what, engine::Collider& other);
};

inline void ContactProbe::Note(const char* what, engine::Collider& other) {
    journal->push_back(tag + "." + what + ":" + other.GetGameObject().Name());
}

}  // namespace physics_test
