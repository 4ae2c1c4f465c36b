/*
 * Handles the parts common to display objects: size through scale, drawing of a subtree, and event
 * bubbling. Width and height are derived from localBounds, so a subclass supplies its bounds and
 * drawContent and gets the rest. drawTree draws the object first and then its children over it,
 * passing down the combined transform and alpha.
 */
#include "runtime/display/DisplayObject.h"

#include <atomic>
#include <cmath>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Pixels.h"
#include "runtime/display/Stage.h"

namespace runtime::display {

namespace {
// Bitmaps are drawn on loader threads too.
std::atomic<uint64_t> sNativeRevision { 0 };
}

uint64_t nativeRevision() { return sNativeRevision.load(std::memory_order_relaxed); }

// Relaxed order is enough for the count itself, but it does not publish other data between
// threads.
void markNativeChanged() { sNativeRevision.fetch_add(1, std::memory_order_relaxed); }

Stage* DisplayObject::stage() const
{
    const DisplayObject* o = this;
    while (o->mParent)
        o = o->mParent;
    // Null when the topmost ancestor is not a Stage.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

void DisplayObject::localBounds(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
}

double DisplayObject::width() const
{
    double l, t, r, b;
    localBounds(l, t, r, b);
    return (r - l) * std::abs(mScaleX);
}

double DisplayObject::height() const
{
    double l, t, r, b;
    localBounds(l, t, r, b);
    return (b - t) * std::abs(mScaleY);
}

void DisplayObject::setWidth(double value)
{
    double l, t, r, b;
    localBounds(l, t, r, b);
    // Empty bounds leave the scale alone, avoiding a division by zero. Bounds 100 wide set to 50
    // give scale 0.5.
    if (r - l > 0)
        setShown(mScaleX, value / (r - l));
}

void DisplayObject::setHeight(double value)
{
    double l, t, r, b;
    localBounds(l, t, r, b);
    if (b - t > 0)
        setShown(mScaleY, value / (b - t));
}

void DisplayObject::drawContent(BitmapData&, const double*, double, bool) {}

// The object's own position, scale, alpha and visibility are not applied here; the loop below
// applies them for children, so a root is drawn by `transform` alone.
void DisplayObject::drawTree(BitmapData& target, const double* transform, double alpha, bool smoothing)
{
    drawContent(target, transform, alpha, smoothing);
    auto* container = dynamic_cast<DisplayObjectContainer*>(this);
    if (!container)
        return;
    // A snapshot: drawing must not be disturbed by children that change the list.
    std::vector<Ref<DisplayObject>> children = container->children();
    pixels::Affine parent = pixels::Affine::from(transform);
    for (auto& child : children) {
        if (!child->visible() || !(child->alpha() > 0))
            continue;
        pixels::Affine local { child->scaleX(), 0, 0, child->scaleY(), child->x(), child->y() };
        double m[6];
        parent.times(local).to(m);
        child->drawTree(target, m, alpha * child->alpha(), smoothing);
    }
}

bool DisplayObject::dispatchEvent(events::Event& event)
{
    if (!event.bubbles() || !mParent)
        return EventDispatcher::dispatchEvent(event);
    // Target phase here, then the bubbling phase up the parent chain.
    std::vector<Ref<Object>> chain;
    // The route is fixed, and its objects held, before listeners run, so a listener that reparents
    // something cannot change or free it.
    for (DisplayObjectContainer* p = mParent; p; p = p->parent())
        chain.push_back(p->selfRef());
    Ref<Object> keep = selfRef();
    setEventTarget(event, this);
    setEventPhase(event, 2);
    invokeListeners(event, false);
    for (auto& object : chain) {
        // Checked between objects, so a stop at the target keeps the event from its parents.
        if (event.isPropagationStopped())
            break;
        auto* dispatcher = dynamic_cast<DisplayObject*>(object.get());
        if (!dispatcher)
            continue;
        setEventPhase(event, 3);
        dispatcher->invokeListeners(event, false);
    }
    return !event.isDefaultPrevented();
}

}
