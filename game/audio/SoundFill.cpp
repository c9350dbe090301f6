/*
 * Builds the object that carries the game's sound: GameAudio gets the sound list its Awake reads,
 * and the three listeners beside it play through it.
 */
#include "game/audio/SoundFill.h"

#include "engine/core/GameObject.h"
#include "game/audio/CrashSounds.h"
#include "game/audio/FlowSounds.h"
#include "game/audio/GameAudio.h"
#include "game/audio/LaunchSounds.h"

void FillSound(const MainSceneScreens&, const MainSceneSettings& settings) {
    engine::GameObject* holder = engine::GameObject::Create("Sound");
    holder->AddComponent<GameAudio>()->sounds = settings.sounds;
    holder->AddComponent<LaunchSounds>();
    holder->AddComponent<CrashSounds>();
    holder->AddComponent<FlowSounds>();
}
