#pragma once
// Frame costs collected over a run, and their summary figures.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class FrameTimes {
public:
    /// Adds one frame's cost in milliseconds.
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    /// Frames recorded.
    std::size_t Count() const { return samples.size(); }
    /// The middle cost (0 without samples).
    double Median() const;
    /// The highest cost.
    double Worst() const;
    /// The average cost.
    double Mean() const;
    /// The cost that `fraction` of the frames stay at or under (0.99: the 99th percentile).
    double Percentile(double fraction) const;
    /// The highest cost after the first frame (which pays for compiling shaders and first uploads).
    double WorstAfterFirst() const;
    /// The `count` costliest frames (index of the frame from 0, cost), costliest first.
    std::vector<std::pair<std::size_t, double>> WorstFrames(std::size_t count) const;
    /// One line: count, median, 99th percentile, worst, mean, and the first frame apart.
    std::string Summary(const std::string& what) const;

private:
    std::vector<double> samples;
};

}  // namespace engine
