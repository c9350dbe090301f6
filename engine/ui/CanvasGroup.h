#pragma once
// Settings for a whole UI subtree: an alpha that multiplies every element below, whether the
// elements below take input (interactable) and whether the ray cast sees them at all
// (blocksRaycasts: off lets the pointer through to whatever lies underneath). Groups nest
// by multiplying alpha and and-ing the flags, unless a group ignores the groups above it.

#include "engine/core/Component.h"

namespace engine {

/// The combined effect of every group from the canvas down to one element.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of everything below, 0..1.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Off makes every button below refuse clicks.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Off hides everything below from the ray cast.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// On starts afresh here instead of combining with the groups above.
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    /// `above` combined with this group.
    GroupState Combine(const GroupState& above) const;
    /// The combined state of the enabled groups on `transform`'s object and above it.
    static GroupState StateAt(const Transform& transform);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
