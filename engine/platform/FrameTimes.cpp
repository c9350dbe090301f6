/*
 * Reduces the recorded frame costs to the figures printed at the end of a run. The samples stay in
 * the order they were added, which the figures about the first frame and the frame indexes rely
 * on, so the sorting is done on copies. Without samples the figures come out as 0.
 */
#include "engine/platform/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {

// Interpolates between the two nearest ranks. For costs 10, 20, 30, 40 and fraction 0.5, `at` is
// 1.5, halfway between 20 and 30, which gives 25.
double FrameTimes::Percentile(double fraction) const {
    // Also keeps size() - 1 below from wrapping around.
    if (samples.empty()) return 0.0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    const auto hi = static_cast<std::size_t>(std::ceil(at));
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

double FrameTimes::Median() const { return Percentile(0.5); }
double FrameTimes::Worst() const { return samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end()); }
double FrameTimes::WorstAfterFirst() const {
    return samples.size() < 2 ? 0.0 : *std::max_element(samples.begin() + 1, samples.end());
}

std::vector<std::pair<std::size_t, double>> FrameTimes::WorstFrames(std::size_t count) const {
    std::vector<std::pair<std::size_t, double>> frames;
    frames.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) frames.emplace_back(i, samples[i]);
    count = std::min(count, frames.size());
    // Sorts just the first `count` places. Frames of equal cost come in no particular order.
    std::partial_sort(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(count), frames.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
    frames.resize(count);
    return frames;
}

double FrameTimes::Mean() const {
    return samples.empty() ? 0.0 : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

std::string FrameTimes::Summary(const std::string& what) const {
    // A very long `what` is cut off at the end of the buffer by snprintf, not written past it.
    char line[320];
    std::snprintf(line, sizeof line,
                  "%s over %zu frames: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms, mean %.2f ms "
                  "(first frame %.2f ms, worst after it %.2f ms)",
                  what.c_str(), samples.size(), Median(), Percentile(0.99), Worst(), Mean(),
                  samples.empty() ? 0.0 : samples.front(), WorstAfterFirst());
    return line;
}

}  // namespace engine
