#pragma once
// One way of covering the screen between levels. The scene fader drives whichever animation
// its scene gives it through this interface.

#include <functional>

class ISceneFaderAnimation {
public:
    /// A parameterless action; may be empty.
    using Callback = std::function<void()>;

    /// Animations are components, destroyed with their objects.
    virtual ~ISceneFaderAnimation() = default;
    /// Animates the cover in and calls `callback` once the screen counts as covered.
    virtual void Show(Callback callback) = 0;
    /// Animates the cover out and calls `callback` when it is gone.
    virtual void Hide(Callback callback) = 0;
    /// Activates the animation's object and puts the cover fully in at once.
    virtual void ShowImmediately() = 0;
    /// Removes the cover at once.
    virtual void HideImmediately() = 0;
};
