#include "game/content/MainSceneFills.h"

#include "game/content/CoinCounterFill.h"

const std::vector<MainSceneFill>& MainSceneFills() {
    static const std::vector<MainSceneFill> fills = {
        FillCoinCounter,
    };
    return fills;
}
