#pragma once

#include <functional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine::display {

// A display object with an ordered list of children (index 0 drawn first). It owns its
// children: disposing the container disposes them.
class DisplayObjectContainer : public DisplayObject {
public:
    using CompareFunction = std::function<int(DisplayObject* a, DisplayObject* b)>;

    ~DisplayObjectContainer() override;

    std::string className() const override { return "engine.display::DisplayObjectContainer"; }

    void dispose() override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    virtual runtime::Ref<DisplayObject> addChild(const runtime::Ref<DisplayObject>& child);
    virtual runtime::Ref<DisplayObject> addChildAt(const runtime::Ref<DisplayObject>& child, int32_t index);
    // Returns the child, also when it is not in this container (then nothing happens).
    virtual runtime::Ref<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    runtime::Ref<DisplayObject> removeChild(const runtime::Ref<DisplayObject>& child, bool dispose = false)
    {
        return removeChild(child.get(), dispose);
    }
    virtual runtime::Ref<DisplayObject> removeChildAt(int32_t index, bool dispose = false);
    // Note the default: the children are disposed unless false is passed.
    virtual void removeAllChildren(bool dispose = true);
    // A negative end, or one beyond the last child, means the last child.
    virtual void removeChildren(int32_t beginIndex = 0, int32_t endIndex = -1, bool dispose = false);
    virtual runtime::Ref<DisplayObject> getChildAt(int32_t index);
    virtual runtime::Ref<DisplayObject> getChildByName(std::string_view name);
    virtual int32_t getChildIndex(const DisplayObject* child) const;
    // Positions count after the child was taken out; an index beyond the end places it last.
    virtual void setChildIndex(DisplayObject* child, int32_t index);
    virtual void swapChildren(DisplayObject* child1, DisplayObject* child2);
    virtual void swapChildrenAt(int32_t index1, int32_t index2);
    virtual void sortChildren(const CompareFunction& compareFunction);
    // True for this container and every descendant.
    virtual bool contains(const DisplayObject* child) const;
    // Sends a non-bubbling event to every listening object of the subtree, this one included;
    // the receivers are fixed before the first one hears it.
    virtual void broadcastEvent(events::Event& event);
    virtual void broadcastEventWith(std::string_view type, const runtime::Value& data = {});
    // Appends, depth first in pre-order, every object of the subtree that listens for the type.
    virtual void getChildEventListeners(DisplayObject* object, std::string_view type,
        std::vector<runtime::Ref<DisplayObject>>& listeners);
    virtual int32_t numChildren() const { return static_cast<int32_t>(mChildren.size()); }

protected:
    DisplayObjectContainer();

    // The children, for subclasses that draw or walk them on hot paths.
    const std::vector<runtime::Ref<DisplayObject>>& children() const { return mChildren; }

private:
    void insertChild(size_t at, runtime::Ref<DisplayObject> child);
    static void collectEnterFrameListeners(DisplayObject& object, std::vector<runtime::Ref<DisplayObject>>& listeners);

    std::vector<runtime::Ref<DisplayObject>> mChildren;
    // The same children as plain addresses, in the same order: the render walk reads half the
    // memory a child's owning reference takes. Changed with mChildren and only with it.
    std::vector<DisplayObject*> mChildObjects;
};

}
