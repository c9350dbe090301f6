/*
 * Starts a two-loop yoyo tween on the emission colour: the first loop goes to red, the second
 * plays back to the starting colour.
 */
#include "game/gameplay/traffic/EmissionFlash.h"

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MaterialTweens.h"

void FlashEmissionRed(engine::MeshRenderer& renderer) {
    engine::Tween::Color(renderer, engine::Colors::Red, 1.0f, engine::Material::EmissionColorProperty)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetUpdate(true);
}
