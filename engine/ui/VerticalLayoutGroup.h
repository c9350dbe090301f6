#pragma once
// Places its element's children in a column, top to bottom.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool IsVertical() const override { return true; }
};

}  // namespace engine
