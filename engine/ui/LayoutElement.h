#pragma once
// Overrides what a layout group reads from an element: its preferred size, its share of spare
// room, or whether the group places it at all.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    /// Preferred width in canvas units; negative leaves it to the element's graphics.
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    /// Preferred height in canvas units; negative leaves it to the element's graphics.
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }
    /// Relative share of spare width (0 takes none).
    float FlexibleWidth() const { return flexibleWidth; }
    void SetFlexibleWidth(float value) { flexibleWidth = value; }
    /// Relative share of spare height (0 takes none).
    float FlexibleHeight() const { return flexibleHeight; }
    void SetFlexibleHeight(float value) { flexibleHeight = value; }
    /// On, the layout group neither places nor counts this element.
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }

private:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = 0.0f;
    float flexibleHeight = 0.0f;
    bool ignoreLayout = false;
};

}  // namespace engine
