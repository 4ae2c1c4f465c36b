#pragma once

#include <cstdint>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/EnterFrameEvent.h"

namespace engine::display {

// The root of the display tree, sized in stage units. It cannot be moved, scaled, rotated
// or resized like other objects.
class Stage : public DisplayObjectContainer {
public:
    Stage(int32_t width, int32_t height, uint32_t color = 0);

    std::string className() const override { return "engine.display::Stage"; }

    // Broadcasts the one reused enter-frame event to every listening object of the tree.
    virtual void advanceTime(double passedTime);
    // Inclusive of the right and bottom edges; an empty area hits the stage itself.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;

    uint32_t color() const { return mColor; }
    virtual void setColor(uint32_t value)
    {
        mColor = value;
        markStageChanged();
    }
    int32_t stageWidth() const { return mWidth; }
    virtual void setStageWidth(int32_t value)
    {
        mWidth = value;
        markStageChanged();
    }
    int32_t stageHeight() const { return mHeight; }
    virtual void setStageHeight(int32_t value)
    {
        mHeight = value;
        markStageChanged();
    }

    void setWidth(double value) override;
    void setHeight(double value) override;
    void setX(double value) override;
    void setY(double value) override;
    void setScaleX(double value) override;
    void setScaleY(double value) override;
    void setRotation(double value) override;

private:
    runtime::Ref<events::EnterFrameEvent> mEnterFrameEvent;
    int32_t mWidth;
    int32_t mHeight;
    uint32_t mColor;
};

}
