#pragma once
// A particle emitter: it plays for Duration() seconds (again and again when looping), emits a
// rate per second plus bursts, and moves each particle by its start velocity and gravity until
// its lifetime runs out. Simulated in Update (scaled time unless told otherwise), so particle
// state advances the same with or without rendering. A ParticleSystemRenderer on the same
// object says how particles are drawn.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Where new particles appear and which way they start moving.
enum class ParticleShape {
    Cone,    // from a disc of ShapeRadius() in the local xy plane, within ShapeAngle() of +z
    Sphere,  // inside a ball of ShapeRadius(), moving outward
    Box,     // inside a box of ShapeBoxSize(), moving along +z
};
/// Which space particles live in once emitted.
enum class ParticleSpace { Local, World };
/// What Stop() does with the particles already out.
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// A value picked uniformly between min and max for each new particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    /// Zero.
    ParticleRange() = default;
    /// A constant.
    ParticleRange(float value) : min(value), max(value) {}
    /// Uniform between `lo` and `hi`.
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

/// `count` particles emitted when the playback time passes `time` (each loop).
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

/// One live particle, in the system's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public Component {
public:
    /// A looping 5-second cone emitter of 10 particles a second that plays when enabled.
    ParticleSystem() = default;
    /// Copies the settings; the copy starts with no particles and not playing.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // ---- main settings ----
    /// Seconds of one playback (one loop).
    float Duration() const { return duration; }
    void SetDuration(float seconds);
    /// Starts over when a loop ends.
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    /// Plays by itself whenever it is enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// Seconds between Play() and the first emission.
    float StartDelay() const { return startDelay; }
    void SetStartDelay(float seconds) { startDelay = seconds; }
    /// Seconds a new particle lives.
    ParticleRange StartLifetime() const { return startLifetime; }
    void SetStartLifetime(ParticleRange seconds) { startLifetime = seconds; }
    /// Speed a new particle leaves the shape with.
    ParticleRange StartSpeed() const { return startSpeed; }
    void SetStartSpeed(ParticleRange speed) { startSpeed = speed; }
    /// Width of a new particle in world units.
    ParticleRange StartSize() const { return startSize; }
    void SetStartSize(ParticleRange size) { startSize = size; }
    /// Colour of new particles (picked between StartColor() and StartColorB(), equal by default).
    glm::vec4 StartColor() const { return startColor; }
    void SetStartColor(const glm::vec4& color) { startColor = startColorB = color; }
    /// The other end of the start colour range.
    glm::vec4 StartColorB() const { return startColorB; }
    /// New particles pick a colour between `a` and `b`.
    void SetStartColorRange(const glm::vec4& a, const glm::vec4& b) { startColor = a; startColorB = b; }
    /// Multiplier of world gravity (9.81 down) acting on particles.
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float value) { gravityModifier = value; }
    /// Most particles alive at once.
    int MaxParticles() const { return maxParticles; }
    /// The most particles its emission and bursts can have out at once (at most MaxParticles()):
    /// the storage it keeps ready from its copy or enable on, so that playing allocates nothing.
    std::size_t MostAlive() const;
    void SetMaxParticles(int value);
    /// Local: particles move with the emitter; world: they stay where they were emitted.
    ParticleSpace SimulationSpace() const { return simulationSpace; }
    void SetSimulationSpace(ParticleSpace value) { simulationSpace = value; }
    /// Seed of the system's own random stream: 0 (the default) picks one from the object, any
    /// other value makes every Play() repeat the same particles.
    std::uint32_t RandomSeed() const { return randomSeed; }
    void SetRandomSeed(std::uint32_t value);
    /// Simulates with unscaled time (keeps moving in slow motion and pause).
    bool UseUnscaledTime() const { return useUnscaledTime; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime = value; }

    // ---- emission and shape ----
    /// Particles per second while emitting.
    float RateOverTime() const { return rateOverTime; }
    void SetRateOverTime(float perSecond) { rateOverTime = perSecond; }
    /// Extra particles at set times of each loop.
    const std::vector<ParticleBurst>& Bursts() const { return bursts; }
    void SetBursts(std::vector<ParticleBurst> value) { bursts = std::move(value); }
    /// Where particles start and which way they go.
    ParticleShape Shape() const { return shape; }
    void SetShape(ParticleShape value) { shape = value; }
    /// Half-angle of the cone in degrees.
    float ShapeAngle() const { return shapeAngle; }
    void SetShapeAngle(float degrees) { shapeAngle = degrees; }
    /// Radius of the cone's disc or of the sphere.
    float ShapeRadius() const { return shapeRadius; }
    void SetShapeRadius(float value) { shapeRadius = value; }
    /// Size of the box shape.
    glm::vec3 ShapeBoxSize() const { return shapeBoxSize; }
    void SetShapeBoxSize(const glm::vec3& value) { shapeBoxSize = value; }

    // ---- over lifetime ----
    /// Colour multipliers at birth and at death, blended over each particle's life.
    void SetColorOverLifetime(const glm::vec4& atBirth, const glm::vec4& atDeath);
    /// Colour multiplier at birth.
    glm::vec4 ColorAtBirth() const { return colorAtBirth; }
    /// Colour multiplier at death.
    glm::vec4 ColorAtDeath() const { return colorAtDeath; }
    /// Size multipliers at birth and at death.
    void SetSizeOverLifetime(float atBirth, float atDeath);
    /// Size multiplier at birth.
    float SizeAtBirth() const { return sizeAtBirth; }
    /// Size multiplier at death.
    float SizeAtDeath() const { return sizeAtDeath; }

    // ---- playback ----
    /// Starts (or restarts) playback from time 0; with `withChildren` the systems below too.
    void Play(bool withChildren = true);
    /// Stops emitting; StopEmittingAndClear also removes the particles out.
    void Stop(bool withChildren = true, ParticleStop behavior = ParticleStop::StopEmitting);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once (playing or not).
    void Emit(int count);
    /// True from Play() until it has stopped emitting and its last particle died.
    bool IsPlaying() const { return playing; }
    /// True while it emits.
    bool IsEmitting() const { return emitting; }
    /// True while playing or while particles are alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    /// Seconds into the current loop.
    float Time() const { return time; }
    /// Particles alive.
    std::size_t ParticleCount() const { return particles.size(); }
    /// Live particles, in the simulation space.
    const std::vector<Particle>& Particles() const { return particles; }
    /// Advances the simulation by `seconds` (Update does this every frame).
    void Simulate(float seconds);

    /// Joins the systems that draw; plays when PlayOnAwake().
    void OnEnable() override;
    /// Grows the particle storage to MostAlive() (kept when smaller than what it has).
    void ReserveForMostAlive();
    /// Stops and clears.
    void OnDisable() override;
    /// Simulates the frame.
    void Update() override;

private:
    float NextRandom();
    float Pick(ParticleRange range);
    void Spawn();
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorB{1.0f};
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;
    std::uint32_t randomSeed = 0;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 1.0f;
    glm::vec3 shapeBoxSize{1.0f};
    glm::vec4 colorAtBirth{1.0f};
    glm::vec4 colorAtDeath{1.0f};
    float sizeAtBirth = 1.0f;
    float sizeAtDeath = 1.0f;

    std::vector<Particle> particles;
    std::vector<glm::vec4> birthColors;  // start colour of each particle, parallel to `particles`
    std::vector<float> birthSizes;
    float time = 0.0f;
    float emissionDebt = 0.0f;  // fraction of a particle owed by the rate
    bool playing = false;
    bool emitting = false;
    std::uint64_t randomState = 0;
};

}  // namespace engine
