/*
 * Probes append "tag.event" strings to one shared journal in the order their callbacks arrive, so
 * entries of different probes interleave. Nothing here empties it; a test clears it before it
 * begins.
 */
#pragma once
// A component that logs every lifecycle callback it receives, so a test can assert the
// exact sequence.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace probe {

// The static in an inline function is one object for the whole test program and outlives a test's
// Runtime, so entries written during teardown can still be read.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public engine::Component {
public:
    explicit Probe(std::string tag = "p", int order = 0) : tag(std::move(tag)), order(order) {}
    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    std::string tag;
    int order;
    bool logFrames = true;

private:
    void Note(const char* what) {
        const std::string s(what);
        // Muting drops just the per-frame entries: a probe tagged "lvl" still records "lvl.Start"
        // but not "lvl.Update".
        if (!logFrames && (s == "Update" || s == "FixedUpdate" || s == "LateUpdate")) return;
        Journal().push_back(tag + "." + s);
    }
};

}  // namespace probe
