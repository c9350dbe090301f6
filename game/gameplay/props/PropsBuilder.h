#pragma once
// Builds a level's roadside props: each a small object with its look, its colliders and the
// one component that makes it react to the wheel.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/economy/CoinCollect.h"
#include "game/gameplay/props/PropSetup.h"
#include "game/presentation/CameraShakePreset.h"
#include "game/presentation/ChromaticAberrationPreset.h"

struct PropBuildOptions {
    /// The pooled coin award of props that pay (none: they pay nothing).
    engine::Ref<CoinCollect> coinCollect;
    /// Width of the road; a hanging block's gantry stands just beyond it and its release
    /// volume spans it.
    float roadWidth = 8.0f;
    /// Shake of a shattering crate.
    CameraShakePreset shatterShake = DefaultPropShatterShake();
    /// Lens pulse of a shattering crate.
    ChromaticAberrationPreset shatterAberration = DefaultPropShatterAberration();

    /// A short, light shake: a crate is no car.
    static CameraShakePreset DefaultPropShatterShake();
    /// A short, faint pulse.
    static ChromaticAberrationPreset DefaultPropShatterAberration();
};

/// Builds one prop below `parent`; returns its root object.
engine::GameObject* BuildProp(const PropSetup& prop, engine::Transform* parent, const PropBuildOptions& options = {});
/// Builds the props in a "Props" object below `parent`; returns that object.
engine::GameObject* BuildProps(const std::vector<PropSetup>& props, engine::Transform* parent,
                               const PropBuildOptions& options = {});
