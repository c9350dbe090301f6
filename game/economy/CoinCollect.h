#pragma once
// A coin award: a pooled world-space text that pays its coins the moment it is taken from
// the pool and then rises and fades as a visible receipt. Every award taken from the pool
// starts at full opacity again (the fade of its last use left it transparent).

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PoolObject.h"

class CoinCollect : public PoolObject {
public:
    /// Coins paid by one award.
    int coinToAdd = 5;
    /// Seconds of the text's rise.
    float moveDuration = 0.25f;
    /// World offset of the rise.
    glm::vec3 moveOffset{0.0f, 1.0f, 0.0f};
    /// Seconds of the fade-out.
    float fadeDuration = 0.5f;
    /// Seconds before the fade-out starts.
    float fadeDelay = 0.5f;
    /// The award text, taken on creation.
    engine::Ref<engine::TextLabel> text;
    /// The award's opacity, taken on creation; every label of the award follows its alpha.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The running receipt (rise and fade).
    engine::Sequence sequence;

    /// Raised by every award as it pays, with the coins paid.
    static inline engine::RunEvent<int> OnCoinsPaid;

    /// Pays the coins and starts the receipt.
    void Collect();
    /// Rises to `spawnPosition` + moveOffset and fades, then goes back to the pool.
    void SpawnCollectText(const glm::vec3& spawnPosition);
    /// The award's opacity, 0..1.
    float Opacity() const;

    /// Takes the canvas group and the labels and writes "+{0}" with coinToAdd.
    void Awake() override;
    /// Clears the pending return, restores full opacity and pays (Collect).
    void OnObjectReuse() override;

private:
    void TakeReferences();
    void ShowAmount();
    void SetOpacity(float alpha);

    // Every label of the award with the alpha it was made with.
    std::vector<std::pair<engine::Ref<engine::TextLabel>, float>> labels;
};

/// The look of the coin award.
struct CoinCollectLook {
    /// Coins per award.
    int coins = 5;
    /// Height of one em of the text, world units.
    float fontSize = 0.7f;
    /// Colour of the text.
    engine::Color color{1.0f, 200.0f / 255.0f, 46.0f / 255.0f, 1.0f};
    /// Colour of the drop shadow behind the text (alpha 0: no shadow).
    engine::Color shadowColor{0.08f, 0.06f, 0.02f, 0.85f};
    /// Offset of the shadow in the text's own plane, as a share of the font size.
    float shadowOffset = 0.06f;
    /// Rise of the receipt, world units.
    glm::vec3 moveOffset{0.0f, 1.6f, 0.0f};
    /// Seconds of the rise.
    float moveDuration = 0.45f;
    /// Seconds before the fade-out starts.
    float fadeDelay = 0.55f;
    /// Seconds of the fade-out.
    float fadeDuration = 0.45f;
};

/// Makes the coin award template (a prefab facing the camera) and, when a pool manager runs,
/// a pool of `poolSize` copies of it. Make it once per run and share it with every car.
CoinCollect* MakeCoinCollectAsset(const CoinCollectLook& look = {}, int poolSize = 40);
