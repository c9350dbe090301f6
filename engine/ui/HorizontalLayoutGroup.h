#pragma once
// Places its element's children in a row, left to right.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool IsVertical() const override { return false; }
};

}  // namespace engine
