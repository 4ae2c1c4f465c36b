#pragma once

#include <vector>

#include "runtime/display/InteractiveObject.h"

namespace runtime::display {

class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    std::string className() const override { return "runtime.display::DisplayObjectContainer"; }

    // Adding a child that has a parent moves it. Adding the container to itself or to one
    // of its descendants raises ArgumentError.
    Ref<DisplayObject> addChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> addChildAt(const Ref<DisplayObject>& child, int index);
    // RangeError/ArgumentError as the platform raises them for bad indices or strangers.
    Ref<DisplayObject> removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();
    bool contains(const DisplayObject* child) const;
    int numChildren() const { return static_cast<int>(mChildren.size()); }
    Ref<DisplayObject> getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;

    bool mouseChildren() const { return mMouseChildren; }
    void setMouseChildren(bool value) { mMouseChildren = value; }

    const std::vector<Ref<DisplayObject>>& children() const { return mChildren; }
    void localBounds(double& left, double& top, double& right, double& bottom) const override;

private:
    std::vector<Ref<DisplayObject>> mChildren;
    bool mMouseChildren = true;
};

}
