#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace runtime::display {

class GpuStage;
class InteractiveObject;

// The native stage: the window's content area. It raises "enterFrame" once per loop frame
// and the input events of the host ("mouseDown", "touchBegin", "keyDown", "resize", …).
class Stage : public DisplayObjectContainer {
public:
    // One stage per process; it becomes current() and takes the loop's frame handler.
    static Ref<Stage> create(int width = 640, int height = 960);
    static Stage* current();
    ~Stage() override;

    std::string className() const override { return "runtime.display::Stage"; }

    int stageWidth() const { return mStageWidth; }
    int stageHeight() const { return mStageHeight; }
    // The stage never resizes itself in "noScale"; the host calls this and "resize" follows.
    void setStageSize(int width, int height);
    int fullScreenWidth() const { return mFullScreenWidth; }
    int fullScreenHeight() const { return mFullScreenHeight; }
    void setFullScreenSize(int width, int height);

    const std::string& scaleMode() const { return mScaleMode; }
    void setScaleMode(std::string value) { mScaleMode = std::move(value); }
    const std::string& align() const { return mAlign; }
    void setAlign(std::string value) { mAlign = std::move(value); }
    const std::string& quality() const { return mQuality; }
    void setQuality(std::string value) { mQuality = std::move(value); }
    uint32_t color() const { return mColor; }
    void setColor(uint32_t value) { mColor = value & 0xFFFFFF; }
    double frameRate() const { return 60; }
    const std::string& displayState() const { return mDisplayState; }
    void setDisplayState(std::string value) { mDisplayState = std::move(value); }

    const std::vector<Ref<GpuStage>>& gpuStages() const { return mGpuStages; }

    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* value);

    // The stage is the root of the native list: x, y and scale stay at their defaults.
    double width() const override { return mStageWidth; }
    double height() const override { return mStageHeight; }

    // Internal: raises one "enterFrame" (the loop's frame handler).
    void enterFrame();
    // Internal: whether any visible native object would be drawn over the GPU layer.
    bool hasVisibleOverlay() const;

    Stage(int width, int height);

private:
    int mStageWidth;
    int mStageHeight;
    int mFullScreenWidth;
    int mFullScreenHeight;
    std::string mScaleMode = "showAll";
    std::string mAlign = "";
    std::string mQuality = "high";
    std::string mDisplayState = "normal";
    uint32_t mColor = 0xFFFFFF;
    std::vector<Ref<GpuStage>> mGpuStages;
    WeakRef<Object> mFocus;
    InteractiveObject* mFocusRaw = nullptr;
};

}
