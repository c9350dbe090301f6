/*
 * Shake stores a preset and sets the time left; LateUpdate counts that down, samples noise and
 * applies the new offsets. lastPos and lastFoV remember what was applied, which lets the next
 * frame add only the difference in field of view and lets ResetCam take it out again. A time of 0
 * means idle.
 */
#include "game/presentation/CameraShaker.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Ken Perlin's reference permutation, doubled so that lookups need no wrapping.
const std::array<int, 512>& Permutation() {
    static const std::array<int, 512> table = [] {
        constexpr int base[256] = {
            151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,
            142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252,
            219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,
            175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230,
            220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209,
            76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
            3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,
            227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
            221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178,
            185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,
            145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,
            45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
            215, 61,  156, 180};
        std::array<int, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[static_cast<std::size_t>(i)] = base[i & 255];
        return doubled;
    }();
    return table;
}

// Quintic ease from 0 to 1 whose slope and curvature are zero at both ends, so neighbouring noise
// cells join without a crease. Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The low three bits of the hash pick one of eight directions, and the result is its dot product
// with the offset (x, y). A hash of 10 picks case 2, x - y.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float CameraShaker::PerlinNoise(float x, float y) {
    const std::array<int, 512>& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask wraps the cell into 0..255, so the noise repeats every 256 units. Negative cells
    // work too: -1 becomes 255.
    const int xi = static_cast<int>(fx) & 255;
    const int yi = static_cast<int>(fy) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const auto at = [&p](int i) { return p[static_cast<std::size_t>(i)]; };
    // Hashes of the cell's four corners: the first letter is the x side, the second the y side,
    // with a low and b high. The largest index is 255 + 255 + 1 = 511, the last element of the
    // doubled table.
    const int aa = at(at(xi) + yi), ab = at(at(xi) + yi + 1);
    const int ba = at(at(xi + 1) + yi), bb = at(at(xi + 1) + yi + 1);
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each gradient takes the offset from its own corner, hence the minus 1 on the far sides. At
    // whole coordinates the blend is 0 and the noise exactly 0.5.
    const float bottom = std::lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
    const float top = std::lerp(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
    // The raw noise lies within about -1..1; the shake wants it around 0.5.
    return 0.5f + 0.5f * std::lerp(bottom, top, v);
}

void CameraShaker::Awake() {
    MonoSingleton::Awake();
    cam = GetComponent<engine::Camera>();
}

void CameraShaker::Shake(const CameraShakePreset& shakePreset) {
    currentPreset = shakePreset;
    ResetCam();
    // A duration of 0 or less leaves the shake idle, so LateUpdate never divides by it.
    time = shakePreset.Duration > 0.0f ? shakePreset.Duration : 0.0f;
}

void CameraShaker::ResetCam() {
    if (currentPreset.DeltaMovement) GetTransform().Translate(-lastPos, engine::Space::Self);
    if (engine::Camera* camera = cam.Get()) camera->SetFieldOfView(camera->FieldOfView() - lastFoV);
    // Zeroed so that another call, such as the one in Shake after a finished shake, takes nothing
    // away twice.
    lastPos = nextPos = glm::vec3(0.0f);
    lastFoV = nextFoV = 0.0f;
}

void CameraShaker::LateUpdate() {
    if (time <= 0.0f) return;
    time -= engine::Time::DeltaTime();
    if (time <= 0.0f) {
        time = 0.0f;
        ResetCam();
        return;
    }
    const float s = currentPreset.Speed;
    // Runs from 0 to 1 as time runs out: 0.5 s left of 2 s gives 0.75.
    const float progress = 1.0f - time / currentPreset.Duration;
    const float strength = currentPreset.Curve.Evaluate(progress);
    // The three samples follow different lines through the same noise field, so right, up and
    // field of view do not move in step.
    const float a = PerlinNoise(time * s, 2.0f * time * s);
    const float b = PerlinNoise(2.0f * time * s, time * s);
    const float c = PerlinNoise(2.0f * time * s, 2.0f * time * s);
    engine::Transform& own = GetTransform();
    nextPos = (own.Right() * currentPreset.Amount.x * (a - 0.5f) + own.Up() * currentPreset.Amount.y * (b - 0.5f)) * strength;
    nextFoV = currentPreset.Amount.z * (c - 0.5f) * strength;
    // Adding only the change keeps what others have set: going from an offset of 1 to 1.5 adds
    // 0.5.
    if (engine::Camera* camera = cam.Get()) camera->SetFieldOfView(camera->FieldOfView() + (nextFoV - lastFoV));
    own.Translate(currentPreset.DeltaMovement ? nextPos - lastPos : nextPos, engine::Space::Self);
    lastPos = nextPos;
    lastFoV = nextFoV;
}
