#pragma once

#include "engine/core/Engine.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

// The document class: prepares the native stage, starts the engine with the container root
// once the application has loaded, measures the screen, and follows resizes, activation and
// deactivation of the native stage.
class EntranceMain : public runtime::display::Sprite {
public:
    explicit EntranceMain(runtime::Ref<runtime::display::Stage> stage);
    ~EntranceMain() override;
    std::string className() const override { return "EntranceMain"; }

    // The platform's load completion: arrives on a later loop iteration.
    void loaderInfo_completeHandler();
    void stage_resizeHandler();
    void stage_deactivateHandler();
    void stage_activateHandler();

    const runtime::Ref<engine::core::Engine>& engine() const { return _engine; }

protected:
    runtime::Ref<engine::core::Engine> _engine;
    runtime::Ref<runtime::display::Stage> mNativeStage;
};
