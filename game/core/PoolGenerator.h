#pragma once
// Fills the pools on its first frame from a list set up with the scene.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/PoolObject.h"

class PoolGenerator : public engine::Component {
public:
    /// One pool to make.
    struct PoolData {
        /// The template's name, for whoever reads the list.
        std::string name;
        /// The template.
        engine::Ref<PoolObject> templateObject;
        /// How many copies.
        int count = 0;
    };

    /// The pools, made in list order.
    std::vector<PoolData> pools;

    /// Makes every pool of the list on the pool manager.
    void Start() override;
    /// Names each record after its template (the empty text without one).
    void OnValidate();
};
