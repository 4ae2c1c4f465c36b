#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "runtime/display/Stage.h"
#include "support/ManualLoop.h"
#include "toolkit/core/ToolkitControl.h"

namespace toolkit_test {

// An engine on a headless native stage of 200 x 100, with its GPU context.
class ToolkitTest : public testing_support::ManualLoopTest {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override;
    void TearDown() override;

    engine::display::Stage& stage() { return *engine->stage(); }
    // Touches, enter-frame and the juggler (with the validation queue), without drawing.
    void frame() { engine->advanceTime(1.0 / 60); }
    // Draws the stage into the back buffer the way the engine does.
    void drawStage();

    runtime::Ref<runtime::display::Stage> nativeStage;
    runtime::Ref<engine::core::Engine> engine;
};

// Counts the frames the engine presents while it lives, in place of the host's compositor
// (a headless stage has none).
class PresentCounter {
public:
    PresentCounter();
    ~PresentCounter();
    PresentCounter(const PresentCounter&) = delete;
    PresentCounter& operator=(const PresentCounter&) = delete;
    // Presents since the last call.
    int take();
};

// A control that logs its draws and lets a test act from inside draw().
class ProbeControl : public toolkit::core::ToolkitControl {
public:
    explicit ProbeControl(std::string label = {}, std::vector<std::string>* log = nullptr)
        : mLabel(std::move(label)), mLog(log) {}

    int draws = 0;
    std::vector<std::string> flagsAtDraw;
    std::function<void(ProbeControl&)> onDraw;

    using ToolkitControl::invalidate;
    using ToolkitControl::setSizeInternal;
    double explicitW() const { return explicitWidth; }
    const runtime::geom::Rectangle& hitArea() const { return _hitArea; }

protected:
    void draw() override;

private:
    std::string mLabel;
    std::vector<std::string>* mLog;
};

}
