#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "engine/core/RenderSupport.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Stage.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/utils/MatrixUtil.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"

namespace engine::display {

using runtime::Ref;
using utils::MatrixUtil;

namespace {

[[noreturn]] void invalidChildIndex() { throw runtime::RangeError("Invalid child index"); }
[[noreturn]] void notAChild() { throw runtime::ArgumentError("Not a child of this container"); }

// The shared collection list of broadcasts; each broadcast works on its own tail of it.
std::vector<Ref<DisplayObject>>& broadcastListeners()
{
    static std::vector<Ref<DisplayObject>> list;
    return list;
}

// How many children ahead the render walk asks for the memory of the next objects it will
// draw: with many children each one's fields are far apart and not in the cache, and waiting
// for them one after the other is most of the walk's time. Memory answers in more time than
// eight children take to draw.
constexpr size_t kPrefetchAhead = 24;

// Asks for the fields an image's drawing reads: the object starts on a line of its own, and
// they fill the two after the first, which holds what the walk does not read. The line after
// them, the matrix and the rotation's sine and cosine, is read only of a turned object.
void prefetchObject(const DisplayObject* object)
{
    const char* start = reinterpret_cast<const char*>(object);
    __builtin_prefetch(start + 64);
    __builtin_prefetch(start + 128);
}

// Whether the matrix only translates.
bool onlyMoves(const Matrix& m) { return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1; }

using Double2 = DisplayObject::Double2;
using WalkPlacement = DisplayObject::WalkPlacement;

// The parent's matrix times the child's. Under a parent that only translates, by
// `parentTranslation`, a finite child's product has its terms with the parent's zeros vanish
// and its ones multiply exactly, so adding the translation gives the same numbers (a zero's
// sign aside); an infinite or missing element, whose products by zero the full product must
// keep, takes the full product.
[[gnu::always_inline]] inline WalkPlacement placedUnder(const Matrix& parentMatrix, Double2 parentTranslation,
    bool parentOnlyMoves, WalkPlacement child)
{
    if (parentOnlyMoves && child.finite()) {
        child.t += parentTranslation;
        return child;
    }
    return WalkPlacement::of(MatrixUtil::product(parentMatrix, child.matrix()));
}

// One quad of a run of quads (below): false, with nothing written, when it does not join.
template <bool kParentOnlyMoves>
[[gnu::always_inline]] inline bool drawInRun(QuadBatch::QuadRun& run, const DisplayObject& child,
    const Matrix& parentMatrix, Double2 parentTranslation, double parentAlpha)
{
    if (!Quad::drawsInRunWith(child, run.smoothingKey))
        return false;
    const Quad& quad = static_cast<const Quad&>(child);
    if (!run.takes(quad.shownTexture()))
        return false;
    // Most quads are opaque: one test for them. A quad of alpha 0 is not drawn, which the walk
    // does quad by quad.
    const double own = quad.alpha();
    double alpha = parentAlpha;
    if (own != 1.0) {
        if (own == 0)
            return false;
        alpha = parentAlpha * own;
        run.tinted = true;
    }
    if (alpha != 1.0 && !run.fadesInPlace(quad.batchRectangle(), alpha))
        return false;
    run.append(quad, placedUnder(parentMatrix, parentTranslation, kParentOnlyMoves, quad.quickPlacement()), alpha);
    return true;
}

template <bool kParentOnlyMoves>
size_t drawRunOf(QuadBatch::QuadRun& run, DisplayObject* const* children, size_t count, size_t limit,
    const Matrix& parentMatrix, double parentAlpha)
{
    // Held in registers for the loop, written back once.
    QuadBatch::QuadRun held = run;
    const Double2 parentTranslation { parentMatrix.tx, parentMatrix.ty };
    // The objects ahead asked for while there are any, then the last few.
    const size_t ahead = count > kPrefetchAhead ? std::min(limit, count - kPrefetchAhead) : 0;
    size_t drawn = 0;
    for (; drawn < ahead; ++drawn) {
        prefetchObject(children[drawn + kPrefetchAhead]);
        if (!drawInRun<kParentOnlyMoves>(held, *children[drawn], parentMatrix,
                parentTranslation, parentAlpha))
            break;
    }
    if (drawn == ahead) {
        for (; drawn < limit; ++drawn) {
            if (!drawInRun<kParentOnlyMoves>(held, *children[drawn], parentMatrix,
                    parentTranslation, parentAlpha))
                break;
        }
    }
    run = held;
    return drawn;
}

// The children after a quad that joined the support's batch, for as long as each is a shown
// plain quad joining that batch as its usual case: written in one loop, the batch's checks
// held in the run rather than asked again of the support and the batch for every quad. The
// same numbers as drawing them one by one. Returns how many it drew.
size_t drawQuadRun(core::RenderSupport& support, const Quad& last, DisplayObject* const* children, size_t count,
    const Matrix& parentMatrix, bool parentOnlyMoves, double parentAlpha)
{
    if (count == 0)
        return 0;
    QuadBatch& batch = support.currentQuadBatch();
    QuadBatch::QuadRun run;
    if (!batch.openRun(run, last, support.blendModeName(), parentAlpha))
        return 0;
    const size_t limit = std::min(count, static_cast<size_t>(run.room));
    const size_t drawn = parentOnlyMoves ? drawRunOf<true>(run, children, count, limit, parentMatrix, parentAlpha)
                                         : drawRunOf<false>(run, children, count, limit, parentMatrix, parentAlpha);
    batch.closeRun(run);
    return drawn;
}

// A strong reference where the object is owned by one, else a non-owning one (no
// allocation either way).
Ref<DisplayObject> hold(DisplayObject* object)
{
    if (Ref<runtime::Object> owner = object->selfRef())
        return Ref<DisplayObject>(owner, object);
    return Ref<DisplayObject>(Ref<DisplayObject>(), object);
}

}

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children outliving their container must not point back at it.
    for (auto& child : mChildren) {
        if (child && child->parent() == this)
            child->setParent(nullptr);
    }
}

void DisplayObjectContainer::dispose()
{
    for (size_t i = mChildren.size(); i-- > 0;) {
        if (i < mChildren.size()) {
            Ref<DisplayObject> child = mChildren[i];
            child->dispose();
        }
    }
    DisplayObject::dispose();
}

Ref<DisplayObject> DisplayObjectContainer::addChild(const Ref<DisplayObject>& child)
{
    return addChildAt(child, numChildren());
}

Ref<DisplayObject> DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& childRef, int32_t index)
{
    if (!childRef)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    Ref<DisplayObject> child = childRef;
    const int32_t n = static_cast<int32_t>(mChildren.size());
    if (index < 0 || index > n)
        invalidChildIndex();
    // Refuse a cycle before touching any child list, so a failed call changes nothing.
    for (DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child.get())
            throw runtime::ArgumentError("An object cannot be added as a child to itself or one of its children "
                                         "(or children's children, etc.)");
    }

    child->removeFromParent();
    // Removal events may have shortened this list.
    const size_t at = std::min(static_cast<size_t>(index), mChildren.size());
    insertChild(at, child);
    child->setParent(this);
    markStageChanged();
    child->dispatchEventWith(events::Event::ADDED, true);

    if (stage()) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            container->broadcastEventWith(events::Event::ADDED_TO_STAGE);
        else
            child->dispatchEventWith(events::Event::ADDED_TO_STAGE);
    }
    return child;
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose)
{
    const int32_t index = getChildIndex(child);
    if (index != -1)
        return removeChildAt(index, dispose);
    return child ? hold(child) : nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int32_t index, bool dispose)
{
    // Against the own list, so a subclass that redirects numChildren keeps its own children.
    if (index < 0 || static_cast<size_t>(index) >= mChildren.size())
        invalidChildIndex();
    Ref<DisplayObject> child = mChildren[static_cast<size_t>(index)];
    child->dispatchEventWith(events::Event::REMOVED, true);

    if (stage()) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            container->broadcastEventWith(events::Event::REMOVED_FROM_STAGE);
        else
            child->dispatchEventWith(events::Event::REMOVED_FROM_STAGE);
    }
    child->setParent(nullptr);
    markStageChanged();
    // Listeners may have changed the list.
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end()) {
        mChildObjects.erase(mChildObjects.begin() + (it - mChildren.begin()));
        mChildren.erase(it);
    }
    if (dispose)
        child->dispose();
    return child;
}

void DisplayObjectContainer::removeAllChildren(bool dispose)
{
    while (numChildren() != 0)
        removeChildAt(0, dispose);
}

void DisplayObjectContainer::removeChildren(int32_t beginIndex, int32_t endIndex, bool dispose)
{
    if (endIndex < 0 || endIndex >= numChildren())
        endIndex = numChildren() - 1;
    for (int32_t i = beginIndex; i <= endIndex; ++i)
        removeChildAt(beginIndex, dispose);
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int32_t index)
{
    // Against the own list, so a subclass that redirects numChildren keeps its own children.
    if (index < 0 || static_cast<size_t>(index) >= mChildren.size())
        invalidChildIndex();
    return mChildren[static_cast<size_t>(index)];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name)
{
    const size_t n = mChildren.size();
    for (size_t i = 0; i < n && i < mChildren.size(); ++i) {
        if (mChildren[i]->name() == name)
            return mChildren[i];
    }
    return nullptr;
}

int32_t DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < mChildren.size(); ++i) {
        if (mChildren[i].get() == child)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int32_t index)
{
    const int32_t old = getChildIndex(child);
    if (old == -1)
        notAChild();
    Ref<DisplayObject> moving = mChildren[static_cast<size_t>(old)];
    mChildren.erase(mChildren.begin() + old);
    mChildObjects.erase(mChildObjects.begin() + old);
    // A negative index counts as 0.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), mChildren.size());
    insertChild(at, std::move(moving));
    // Layouts often bring a child to the front that is there already.
    if (at != static_cast<size_t>(old))
        markStageChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* child1, DisplayObject* child2)
{
    const int32_t index1 = getChildIndex(child1);
    const int32_t index2 = getChildIndex(child2);
    if (index1 == -1 || index2 == -1)
        notAChild();
    swapChildrenAt(index1, index2);
}

void DisplayObjectContainer::swapChildrenAt(int32_t index1, int32_t index2)
{
    // The own list, even in a subclass that redirects getChildAt.
    Ref<DisplayObject> child1 = DisplayObjectContainer::getChildAt(index1);
    Ref<DisplayObject> child2 = DisplayObjectContainer::getChildAt(index2);
    mChildren[static_cast<size_t>(index1)] = child2;
    mChildren[static_cast<size_t>(index2)] = child1;
    mChildObjects[static_cast<size_t>(index1)] = child2.get();
    mChildObjects[static_cast<size_t>(index2)] = child1.get();
    if (index1 != index2)
        markStageChanged();
}

void DisplayObjectContainer::sortChildren(const CompareFunction& compareFunction)
{
    // A stable sort stays within bounds even when the function is inconsistent. It sorts a copy:
    // a function that throws part way would leave a child moved out of the list (lost, and a
    // null in its place), so the children keep their order unless the sort completes. One that
    // adds or removes children keeps the list as it left it, which the copy no longer matches.
    const std::vector<DisplayObject*> before = mChildObjects;
    std::vector<Ref<DisplayObject>> sorted = mChildren;
    std::stable_sort(sorted.begin(), sorted.end(),
        [&](const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) { return compareFunction(a.get(), b.get()) < 0; });
    if (mChildObjects == before) {
        mChildren.swap(sorted);
        for (size_t i = 0; i < mChildren.size(); ++i)
            mChildObjects[i] = mChildren[i].get();
    }
    markStageChanged();
}

void DisplayObjectContainer::insertChild(size_t at, Ref<DisplayObject> child)
{
    // Both lists or neither: a failed insertion takes back the address.
    mChildObjects.insert(mChildObjects.begin() + static_cast<std::ptrdiff_t>(at), child.get());
    try {
        mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    } catch (...) {
        mChildObjects.erase(mChildObjects.begin() + static_cast<std::ptrdiff_t>(at));
        throw;
    }
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const
{
    for (const DisplayObject* current = child; current; current = current->parent()) {
        if (current == this)
            return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::getBounds(DisplayObject* targetSpace)
{
    const size_t n = mChildren.size();
    if (n == 0) {
        Point origin = MatrixUtil::transformCoords(getTransformationMatrix(targetSpace), 0.0, 0.0);
        return Rectangle(origin.x, origin.y, 0, 0);
    }
    if (n == 1)
        return mChildren[0]->getBounds(targetSpace);

    double minX = std::numeric_limits<double>::max(), maxX = -std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max(), maxY = -std::numeric_limits<double>::max();
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Rectangle r = mChildren[i]->getBounds(targetSpace);
        // The script's min and max: a not-a-number spreads.
        minX = runtime::ecma::mathMin(minX, r.x);
        maxX = runtime::ecma::mathMax(maxX, r.right());
        minY = runtime::ecma::mathMin(minY, r.y);
        maxY = runtime::ecma::mathMax(maxY, r.bottom());
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch)
{
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    const double x = localPoint.x, y = localPoint.y;
    for (size_t i = mChildren.size(); i-- > 0;) {
        DisplayObject* child = mChildren[i].get();
        // Scaled to nothing on an axis, a child has no area: its inverted transform would send
        // every point to one spot, which its bounds may well hold.
        if (child->scaleX() == 0 || child->scaleY() == 0)
            continue;
        Matrix toChild = getTransformationMatrix(child);
        Point local = MatrixUtil::transformCoords(toChild, x, y);
        if (DisplayObject* target = child->hitTest(local, forTouch))
            return target;
    }
    return nullptr;
}

void DisplayObjectContainer::render(core::RenderSupport& support, double parentAlpha)
{
    const double alpha = parentAlpha * this->alpha();
    const size_t numChildren = mChildObjects.size();
    const utils::InternedName blendMode = support.blendModeName();
    // Each child draws with this container's matrix times its own, written over the last
    // child's: the same as pushing and popping, without the copies to and from the stack.
    Matrix& modelView = support.modelViewMatrix();
    const Matrix parentMatrix = modelView;
    const bool parentOnlyMoves = onlyMoves(parentMatrix);
    const Double2 parentTranslation { parentMatrix.tx, parentMatrix.ty };
    // Most containers of a page hold a few children: those are asked for together here,
    // where the loop would fetch each only when it reaches it.
    for (size_t i = 0; i < numChildren && i < kPrefetchAhead; ++i)
        prefetchObject(mChildObjects[i]);
    for (size_t i = 0; i < numChildren && i < mChildObjects.size(); ++i) {
        if (i + kPrefetchAhead < mChildObjects.size())
            prefetchObject(mChildObjects[i + kPrefetchAhead]);
        DisplayObject* child = mChildObjects[i];
        if (child->drawnAsShownPlainQuad()) {
            // The product stays with the walk; a quad changes neither the blend mode nor the
            // matrix, so nothing is restored after it.
            const Matrix childModelView
                = placedUnder(parentMatrix, parentTranslation, parentOnlyMoves, child->walkPlacement()).matrix();
            static_cast<Quad*>(child)->renderWith(support, childModelView, alpha);
            // Drawing may have reported a lost texture; the children are read afresh.
            if (i + 1 < mChildObjects.size()) {
                i += drawQuadRun(support, *static_cast<Quad*>(child), mChildObjects.data() + i + 1,
                    mChildObjects.size() - i - 1, parentMatrix, parentOnlyMoves, alpha);
            }
            continue;
        }
        if (!child->hasVisibleArea())
            continue;
        MatrixUtil::multiply(parentMatrix, child->transformationMatrix(), modelView);
        if (child->hasOwnBlendMode())
            support.setBlendMode(child->blendModeName());
        if (child->hasFilter())
            child->filter()->render(*child, support, alpha);
        else
            child->render(support, alpha);
        if (support.blendModeName() != blendMode)
            support.setBlendMode(blendMode);
    }
    modelView = parentMatrix;
}

void DisplayObjectContainer::broadcastEvent(events::Event& event)
{
    if (event.bubbles())
        throw runtime::ArgumentError("Broadcast of bubbling events is prohibited");
    auto& listeners = broadcastListeners();
    const size_t from = listeners.size();
    getChildEventListeners(this, event.type(), listeners);
    const size_t to = listeners.size();
    try {
        for (size_t i = from; i < to; ++i) {
            // Copied out: a nested broadcast may grow (and move) the shared list.
            Ref<DisplayObject> receiver = listeners[i];
            receiver->dispatchEvent(event);
        }
    } catch (...) {
        listeners.resize(from);
        throw;
    }
    listeners.resize(from);
}

void DisplayObjectContainer::broadcastEventWith(std::string_view type, const runtime::Value& data)
{
    Ref<events::Event> event = events::Event::fromPool(type, false, data);
    broadcastEvent(*event);
    events::Event::toPool(std::move(event));
}

// Every display object is asked for enter-frame listeners each frame, and few have one: only
// the subtrees that hold one are walked, in the same order as the full walk.
void DisplayObjectContainer::collectEnterFrameListeners(DisplayObject& object, std::vector<Ref<DisplayObject>>& listeners)
{
    int32_t remaining = object.enterFrameListenersInSubtree();
    if (remaining == 0)
        return;
    if (object.hasEventListener(events::Event::ENTER_FRAME)) {
        listeners.push_back(hold(&object));
        --remaining;
    }
    auto* container = remaining > 0 ? dynamic_cast<DisplayObjectContainer*>(&object) : nullptr;
    if (!container)
        return;
    for (const Ref<DisplayObject>& child : container->mChildren) {
        if (remaining <= 0)
            break;
        if (const int32_t inChild = child->enterFrameListenersInSubtree()) {
            collectEnterFrameListeners(*child, listeners);
            remaining -= inChild;
        }
    }
}

void DisplayObjectContainer::getChildEventListeners(DisplayObject* object, std::string_view type,
    std::vector<Ref<DisplayObject>>& listeners)
{
    if (type == events::Event::ENTER_FRAME) {
        collectEnterFrameListeners(*object, listeners);
        return;
    }
    if (object->hasEventListener(type))
        listeners.push_back(hold(object));
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object)) {
        for (const Ref<DisplayObject>& child : container->mChildren)
            getChildEventListeners(child.get(), type, listeners);
    }
}

}
