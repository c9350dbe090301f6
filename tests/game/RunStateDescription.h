#pragma once
// A text of everything a run keeps beside its objects (render settings and passes, screen,
// input, preference store, log console, haptics, quit request, analytics, the trace, the
// level counters, the random source), read through the public calls. Two runs of one process
// that start from different texts share state that should have been the run's.

#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/LogConsole.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Social.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/core/EventTrace.h"
#include "game/core/PlayerStats.h"

namespace gametest {

inline void Put(std::ostream& out, const char* name, const glm::vec4& v) {
    out << name << '=' << v.r << ',' << v.g << ',' << v.b << ',' << v.a << ' ';
}

/// The current run's state beside its objects; it draws one number from the random source.
inline std::string DescribeRunState() {
    using namespace engine;
    std::ostringstream out;
    Put(out, "ambient", RenderSettings::AmbientLight());
    out << "sky=" << RenderSettings::Skybox()->Name() << " fog=" << RenderSettings::Fog() << '/'
        << static_cast<int>(RenderSettings::FogMode()) << '/' << RenderSettings::FogDensity() << '/'
        << RenderSettings::FogStartDistance() << '/' << RenderSettings::FogEndDistance() << ' ';
    Put(out, "fogColor", RenderSettings::FogColor());
    Put(out, "shadowColor", RenderSettings::SubtractiveShadowColor());
    out << "shadow=" << RenderSettings::ShadowDistance() << '/' << RenderSettings::ShadowResolution()
        << " sun=" << RenderSettings::Sun() << " scale=" << RenderPipeline::RenderScale()
        << " limit=" << static_cast<int>(RenderPipeline::ShadowLimit()) << " extra=" << RenderPipeline::ExtraPassesEnabled()
        << " passes=";
    for (const ExtraPass& pass : RenderPipeline::Passes()) out << pass.name << (pass.active ? "+" : "-");
    out << " aberration=" << PostProcessing::ChromaticAberration() << " screen=" << Screen::Width() << 'x'
        << Screen::Height() << " pointer=" << Input::PointerPosition().x << ',' << Input::PointerPosition().y
        << '/' << Input::PointerHeld() << " prefs=" << Prefs::IsOpen() << " console=" << LogConsole::Entries().size()
        << " haptics=" << Haptics::Enabled() << '/' << Haptics::PlayedCount(HapticPulse::Light) << '/'
        << Haptics::PlayedCount(HapticPulse::Medium) << '/' << Haptics::PlayedCount(HapticPulse::Selection)
        << " quit=" << Application::QuitRequested() << '/' << Application::TargetFrameRate()
        << " analytics=" << Analytics::IsInitialized() << '/' << Social::IsInitialized()
        << " trace=" << EventTrace::IsOpen() << '/' << EventTrace::Failed()
        << " stats=" << static_cast<float>(PlayerStats::BonusMultiplier) << '/'
        << static_cast<int>(PlayerStats::CollectedCoins) << '/' << static_cast<int>(PlayerStats::CrashedCars)
        << " random=" << Random::Next();
    return out.str();
}

}  // namespace gametest
