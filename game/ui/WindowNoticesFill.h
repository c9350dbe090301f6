#pragma once
// The main scene's fill for what sits over every screen: the pause card, the no-save notice,
// and the keyboard and pad controls with their focus ring, on a canvas of their own above the
// scene fader's.

struct MainSceneScreens;
struct MainSceneSettings;

/// Places the pause card, the no-save notice and the controls with their focus ring.
void FillWindowNotices(const MainSceneScreens& screens, const MainSceneSettings& settings);
