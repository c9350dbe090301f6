#pragma once
// The praise word over the game when a launch or a hit is rated: a word drawn at random from
// the perfect or the normal list pops, tilts, stays a moment and fades. Everything runs on
// real time, so the word plays at full speed during slow motion.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

class PerfectTextController : public MonoSingleton<PerfectTextController> {
public:
    /// Words for a perfect rating.
    std::vector<std::string> perfectTextContent;
    /// Words for a normal rating.
    std::vector<std::string> normalTextContent;
    /// The label that shows the word.
    engine::Ref<engine::Text> perfectText;
    /// Scale at the top of the pop.
    float jumpScale = 0.0f;
    /// Range of the first tilt, degrees about z.
    glm::vec2 leftZRotate{0.0f, 0.0f};
    /// Range of the second tilt, degrees about z.
    glm::vec2 rightZRotate{0.0f, 0.0f};
    /// Seconds of each tilt step.
    float rotateSpeed = 0.1f;
    /// Seconds of each scale step.
    float jumpSpeed = 0.1f;
    /// Seconds the word stays before fading.
    float showTime = 1.0f;
    /// Played with a perfect word.
    engine::Ref<engine::ParticleSystem> perfectEffect;

    /// Empties the label.
    void Start() override;
    /// Effect, a perfect word, a light haptic pulse.
    void ShowPerfect();
    /// A normal word, a light haptic pulse.
    void ShowNormal();
    /// Shows a random word of `textContent` with its pop and tilt (nothing while this is off).
    void ShowPerfectText(const std::vector<std::string>& textContent);
    /// Tilts the label one way, the other way, then straight.
    void Rotate();
    /// Waits showTime real seconds, fades the label out a tenth per frame, then hides it.
    engine::Routine HideText(engine::Ref<engine::Text> text);
    /// A uniform random angle in [angleRange.x, angleRange.y].
    static float GetRotateAngle(glm::vec2 angleRange);
};
