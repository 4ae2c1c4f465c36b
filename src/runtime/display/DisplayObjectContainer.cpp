/*
 * Keeps an ordered list of children and the back pointer each child holds to its container.
 * Insertions go through addChildAt and removals through removeChildAt, so that the list, the
 * child's parent, the native revision and the added/removed events change together. The two differ
 * in event order: a child announces ADDED once it is in the list, but REMOVED while it is still
 * there, so both events can bubble through this container.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

#include "runtime/Errors.h"
#include "runtime/display/NativeRevision.h"
#include "runtime/events/Event.h"

namespace runtime::display {

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children can outlive the container through other references, and mParent is a raw pointer
    // that would dangle.
    for (auto& child : mChildren)
        child->mParent = nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::addChild(const Ref<DisplayObject>& child)
{
    // For a child already here the index counts the list without it: with three children,
    // re-adding the first passes 2, which is the end once it has been taken out.
    return addChildAt(child, child && child->parent() == this ? numChildren() - 1 : numChildren());
}

Ref<DisplayObject> DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int index)
{
    if (!child)
        throw TypeError("Parameter child must be non-null.", 2007);
    // Walking up from this container finds the child if it is the container itself or an ancestor;
    // linking it would close a loop that parent walks never leave.
    for (const DisplayObject* p = this; p; p = p->parent())
        if (p == child.get())
            throw ArgumentError("An object cannot be added as a child of itself or one of its children.", 2150);
    Ref<DisplayObject> keep = child;
    if (child->mParent) {
        auto* old = child->mParent;
        auto it = std::find(old->mChildren.begin(), old->mChildren.end(), child);
        if (it != old->mChildren.end())
            old->mChildren.erase(it);
        child->mParent = nullptr;
    }
    if (index < 0 || index > numChildren())
        throw RangeError("The supplied index is out of bounds.", 2006);
    mChildren.insert(mChildren.begin() + index, child);
    child->mParent = this;
    markNativeChanged();
    events::Event added(events::Event::ADDED, true);
    child->dispatchEvent(added);
    return child;
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child)
{
    int index = getChildIndex(child.get());
    if (index < 0)
        throw ArgumentError("The supplied DisplayObject must be a child of the caller.", 2025);
    return removeChildAt(index);
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        throw RangeError("The supplied index is out of bounds.", 2006);
    Ref<DisplayObject> child = mChildren[index];
    events::Event removed(events::Event::REMOVED, true);
    child->dispatchEvent(removed);
    // Listeners of REMOVED may have changed the list, so the position is looked up again instead
    // of reusing index.
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end())
        mChildren.erase(it);
    child->mParent = nullptr;
    markNativeChanged();
    return child;
}

void DisplayObjectContainer::removeChildren()
{
    while (!mChildren.empty())
        removeChildAt(numChildren() - 1);
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const
{
    for (const DisplayObject* p = child; p; p = p->parent())
        if (p == this)
            return true;
    return false;
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw RangeError("The supplied index is out of bounds.", 2006);
    return mChildren[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (mChildren[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::localBounds(double& left, double& top, double& right, double& bottom) const
{
    bool any = false;
    left = top = right = bottom = 0;
    for (auto& child : mChildren) {
        double l, t, r, b;
        child->localBounds(l, t, r, b);
        // Only a child empty in both directions is skipped; a line with height but no width still
        // counts.
        if (r <= l && b <= t)
            continue;
        // A negative scale swaps the edges, hence min and max: x 5, scale -2 and local 0 to 10
        // give -15 to 5.
        double cl = child->x() + std::min(l * child->scaleX(), r * child->scaleX());
        double cr = child->x() + std::max(l * child->scaleX(), r * child->scaleX());
        double ct = child->y() + std::min(t * child->scaleY(), b * child->scaleY());
        double cb = child->y() + std::max(t * child->scaleY(), b * child->scaleY());
        if (!any) {
            left = cl, top = ct, right = cr, bottom = cb;
            any = true;
        } else {
            left = std::min(left, cl), top = std::min(top, ct), right = std::max(right, cr), bottom = std::max(bottom, cb);
        }
    }
}

}
