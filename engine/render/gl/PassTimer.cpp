#include "engine/render/gl/PassTimer.h"

namespace engine::gl {

PassTimer::~PassTimer() {
    for (Slot& s : slots)
        if (s.query) glDeleteQueries(1, &s.query);
}

void PassTimer::BeginFrame() {
    used = 0;
    running = false;
}

void PassTimer::Begin(RenderPassKind pass) {
    if (!enabled) return;
    End();
    if (used == slots.size()) {
        Slot s;
        glGenQueries(1, &s.query);
        slots.push_back(s);
    }
    Slot& s = slots[used++];
    s.pass = pass;
    glBeginQuery(GL_TIME_ELAPSED, s.query);
    running = true;
}

void PassTimer::End() {
    if (!running) return;
    glEndQuery(GL_TIME_ELAPSED);
    running = false;
}

void PassTimer::Collect(RenderPassTimes& out) {
    End();
    out = RenderPassTimes{};
    for (std::size_t i = 0; i < used; ++i) {
        GLuint64 nanoseconds = 0;
        glGetQueryObjectui64v(slots[i].query, GL_QUERY_RESULT, &nanoseconds);
        out.milliseconds[static_cast<int>(slots[i].pass)] += static_cast<double>(nanoseconds) * 1e-6;
    }
    used = 0;
}

}  // namespace engine::gl
