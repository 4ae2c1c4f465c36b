#pragma once

#include <cstdint>

#include "engine/display/Sprite.h"
#include "engine/Forward.h"

namespace engine::core {

// The small panel the engine shows on demand: frames per second, memory in megabytes and
// draw calls per frame, refreshed about once a second while it is on the stage.
class StatsDisplay : public display::Sprite {
public:
    StatsDisplay();

    std::string className() const override { return "engine.core::StatsDisplay"; }

    int32_t drawCount() const { return mDrawCount; }
    void setDrawCount(int32_t value) { mDrawCount = value; }

    virtual void updateText(double fps, double memory, int32_t drawCount);
    // Megabytes in use by the process.
    virtual double getMemory();
    virtual void onEnterFrame(events::EnterFrameEvent& event);

    // The panel's text, for tests.
    const std::string& text() const;

private:
    runtime::Ref<display::Quad> mBackground;
    runtime::Ref<text::TextField> mTextField;
    int32_t mFrameCount = 0;
    int32_t mDrawCount = 0;
    double mTotalTime = 0;
};

}
