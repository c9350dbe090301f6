/*
 * Simulates the particles of one emitter. Play sets the playback clock and flags, then Update
 * passes each frame's time to Simulate, which ages and moves the living particles first and
 * afterwards emits new ones through Spawn. Three arrays share one index per particle (state, start
 * colour, start size), so code that adds, removes or moves an entry must do it in all three. After
 * Stop, playback ends once no particles are left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
constexpr float Gravity = 9.81f;
}

// Playback state and live particles are left out and take the header's defaults, so the copy is
// idle with an unseeded random stream. A new setting must be added to this list too, or copies
// silently lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      startDelay(o.startDelay),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      startColorB(o.startColorB),
      gravityModifier(o.gravityModifier),
      maxParticles(o.maxParticles),
      simulationSpace(o.simulationSpace),
      useUnscaledTime(o.useUnscaledTime),
      randomSeed(o.randomSeed),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      shape(o.shape),
      shapeAngle(o.shapeAngle),
      shapeRadius(o.shapeRadius),
      shapeBoxSize(o.shapeBoxSize),
      colorAtBirth(o.colorAtBirth),
      colorAtDeath(o.colorAtDeath),
      sizeAtBirth(o.sizeAtBirth),
      sizeAtDeath(o.sizeAtDeath) {
    // A copy is made where it is pooled, under a cover: its storage is ready before it plays.
    ReserveForMostAlive();
}

std::size_t ParticleSystem::MostAlive() const {
    // What one loop can have out at once: the emission over the longest lifetime and every
    // burst, times the loops a particle can outlive.
    const double lifetime = std::max(startLifetime.min, startLifetime.max);
    int burstCount = 0;
    for (const ParticleBurst& b : bursts) burstCount += std::max(0, b.count);
    const double loops = looping ? std::ceil(lifetime / std::max(0.05f, duration)) + 1.0 : 1.0;
    // With the defaults (rate 10, lifetime 5, duration 5, looping) and one burst of 20, loops is 2
    // and the result is 50 + 1 + 40 = 91.
    const double most = std::ceil(std::max(0.0f, rateOverTime) * lifetime) + 1.0 + burstCount * loops;
    return static_cast<std::size_t>(std::min<double>(maxParticles, most));
}

void ParticleSystem::ReserveForMostAlive() {
    const std::size_t most = MostAlive();
    if (particles.capacity() >= most) return;
    particles.reserve(most);
    birthColors.reserve(most);
    birthSizes.reserve(most);
}

ParticleSystem::~ParticleSystem() { RenderRegistry<ParticleSystem>::Remove(this); }

// Simulate covers at most one duration per turn of its emission loop, so with a duration of zero a
// looping system would never finish the step.
void ParticleSystem::SetDuration(float seconds) { duration = std::max(0.05f, seconds); }
void ParticleSystem::SetMaxParticles(int value) { maxParticles = std::max(0, value); }

void ParticleSystem::SetRandomSeed(std::uint32_t value) {
    randomSeed = value;
    randomState = 0;
}

void ParticleSystem::SetColorOverLifetime(const glm::vec4& atBirth, const glm::vec4& atDeath) {
    colorAtBirth = atBirth;
    colorAtDeath = atDeath;
}

void ParticleSystem::SetSizeOverLifetime(float atBirth, float atDeath) {
    sizeAtBirth = atBirth;
    sizeAtDeath = atDeath;
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Walked in place rather than listed: playing an effect allocates nothing.
    GetGameObject().ForEachComponentInChildren<ParticleSystem>(true, [&](ParticleSystem* p) { f(*p); });
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.randomSeed != 0) p.randomState = 0;  // a fixed seed replays the same particles
        // A negative clock is the start delay: a delay of 2 starts it at -2, and Simulate emits
        // nothing until it passes 0. Particles already out are kept.
        p.time = -p.startDelay;
        p.emissionDebt = 0.0f;
        p.playing = true;
        p.emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.emitting = false;
        if (behavior == ParticleStop::StopEmittingAndClear) {
            p.particles.clear();
            p.birthColors.clear();
            p.birthSizes.clear();
        }
        if (p.particles.empty()) p.playing = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.particles.clear();
        p.birthColors.clear();
        p.birthSizes.clear();
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

float ParticleSystem::NextRandom() {
    // xorshift64*: each system draws from its own stream so that effects never shift the
    // game's seeded random sequence.
    if (randomState == 0) randomState = ((randomSeed ? randomSeed : InstanceId()) + 1) * 0x9E3779B97F4A7C15ull;
    // These steps turn a nonzero state into another nonzero one, so the zero that marks an
    // unseeded stream does not come up by itself.
    randomState ^= randomState >> 12;
    randomState ^= randomState << 25;
    randomState ^= randomState >> 27;
    const std::uint64_t bits = randomState * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::Pick(ParticleRange range) { return range.min + (range.max - range.min) * NextRandom(); }

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    switch (shape) {
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area.
            const float r = shapeRadius * std::sqrt(NextRandom());
            const float around = Tau * NextRandom();
            const float spread = glm::radians(shapeAngle);
            // The tilt grows with the distance from the centre, so the cone opens evenly.
            const float tilt = shapeRadius > 0.0f ? spread * r / shapeRadius : spread * std::sqrt(NextRandom());
            position = {r * std::cos(around), r * std::sin(around), 0.0f};
            direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
            break;
        }
        case ParticleShape::Sphere: {
            const float z = NextRandom() * 2.0f - 1.0f;
            const float around = Tau * NextRandom();
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {ring * std::cos(around), ring * std::sin(around), z};
            // The cube root fills the ball evenly: a draw of 0.125 gives half the radius, which
            // encloses an eighth of the volume.
            position = direction * shapeRadius * std::cbrt(NextRandom());
            break;
        }
        case ParticleShape::Box:
            position = (glm::vec3(NextRandom(), NextRandom(), NextRandom()) - 0.5f) * shapeBoxSize;
            break;
    }
    Particle p;
    p.velocity = direction * Pick(startSpeed);
    p.position = position;
    // World particles are converted once, at birth, so later moves of the emitter leave them
    // alone.
    if (simulationSpace == ParticleSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.Rotation() * p.velocity;
    }
    // Simulate divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, Pick(startLifetime));
    const float size = Pick(startSize);
    // Stored without the birth multiplier, because Simulate applies the blended multiplier to it
    // afresh each step.
    const glm::vec4 color = glm::mix(startColor, startColorB, NextRandom());
    p.size = size * sizeAtBirth;
    p.color = color * colorAtBirth;
    particles.push_back(p);
    birthColors.push_back(color);
    birthSizes.push_back(size);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is out.
    glm::vec3 gravity(0.0f, -Gravity * gravityModifier, 0.0f);
    // Local particles turn with the emitter, so world-down is brought into its axes each step to
    // keep them falling downward.
    if (simulationSpace == ParticleSpace::Local) gravity = glm::inverse(GetTransform().Rotation()) * gravity;
    // Survivors are packed toward the front in their old order; kept never passes i, so no unread
    // entry is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.color = birthColors[i] * glm::mix(colorAtBirth, colorAtDeath, life);
        p.size = birthSizes[i] * glm::mix(sizeAtBirth, sizeAtDeath, life);
        particles[kept] = p;
        birthColors[kept] = birthColors[i];
        birthSizes[kept] = birthSizes[i];
        ++kept;
    }
    particles.resize(kept);
    birthColors.resize(kept);
    birthSizes.resize(kept);

    // Emit for the stretch of playback time this step covers, loop by loop.
    float remaining = dt;
    // Each turn covers at most the rest of the current loop. With duration 5, time 4.5 and dt
    // 0.75, the first turn uses 0.5 and reaches 5, the clock wraps to 0 when looping, and the
    // second turn uses the remaining 0.25.
    while (emitting && remaining > 0.0f) {
        // Step by exact amounts: `remaining` must reach zero even when `time` is large.
        const float from = time;
        const float step = std::max(0.0f, std::min(remaining, duration - from));
        remaining = step < remaining ? remaining - step : 0.0f;
        const float to = step < duration - from ? from + step : duration;
        time = to;
        if (to > 0.0f) {
            const float active = to - std::max(from, 0.0f);
            emissionDebt += rateOverTime * active;
            // The fraction left over carries into later steps: at rate 10, steps of 0.016 s add
            // 0.16 each, so the seventh reaches 1.12, spawns one particle and leaves 0.12.
            while (emissionDebt >= 1.0f) {
                Spawn();
                emissionDebt -= 1.0f;
            }
            // The start of the range is included and the end is not, so a burst on a step boundary
            // fires once, in the later step. A burst set at the duration or later does not fire.
            for (const ParticleBurst& b : bursts)
                if (b.time >= std::max(from, 0.0f) && b.time < to) Emit(b.count);
        }
        if (time >= duration) {
            if (looping) {
                time = 0.0f;
                // A burst at time 0 of the next loop fires when that loop's time range starts.
                if (remaining <= 0.0f) break;
            } else {
                emitting = false;
            }
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::OnEnable() {
    RenderRegistry<ParticleSystem>::Add(this);
    ReserveForMostAlive();
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    RenderRegistry<ParticleSystem>::Remove(this);
    Stop(false, ParticleStop::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    // IsAlive also covers particles sent out by Emit while the system is not playing, so they
    // still move and die.
    if (IsAlive()) Simulate(useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

}  // namespace engine
