/*
 * Keeps an object's placement in the display tree and turns it into matrices, bounds tests and
 * coordinate conversions. Setters store a value, mark which part of the local matrix is stale and
 * flag the stage as changed; the next read of the matrix rebuilds as little as it can. Conversions
 * between spaces multiply the local matrices along the parent chain. Rarely used fields sit in a
 * separate record made on the first value other than the default, and switch bits that repeat some
 * of its state must be updated together with it.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/ScreenRatios.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/utils/MatrixUtil.h"
#include "runtime/Errors.h"
#include "runtime/Singletons.h"
#include "runtime/ui/Mouse.h"
#include "runtime/ui/MouseCursor.h"

namespace engine::display {

using utils::MatrixUtil;

namespace {

// A scratch list for getTransformationMatrix(), kept between calls so that its memory is reused.
// Whoever fills it must leave it empty, and since it is shared by all objects it cannot serve two
// threads at once.
std::vector<DisplayObject*>& ancestors()
{
    static std::vector<DisplayObject*> list;
    return list;
}

// The screen ratios are the start-up code's to measure; each test case starts unmeasured.
[[maybe_unused]] const bool screenRatiosResetRegistered = (runtime::registerSingletonReset([] {
    // Until the ratios are set, mx() and my() give not-a-number, and setting a position or size in
    // design units passes a not-a-number on.
    ScreenRatios::RationScreenWidth = std::numeric_limits<double>::quiet_NaN();
    ScreenRatios::RationScreenHeight = std::numeric_limits<double>::quiet_NaN();
}),
    true);

utils::InternedName autoBlendMode()
{
    static const utils::InternedName name(BlendMode::AUTO);
    return name;
}

// Appends the matrices from `from` up to, not including, `to` (null: past the top).
void appendMatricesUpTo(DisplayObject* from, DisplayObject* to, Matrix& result)
{
    // Each step appends the parent's matrix after the child's, so a child at x 10 in a parent
    // scaled by 2 ends at 20 plus the parent's own x. A `to` that is not null must be an ancestor
    // of `from` or `from` itself, because nothing else stops the loop.
    for (DisplayObject* current = from; current != to; current = current->parent())
        result.concat(current->transformationMatrix());
}

}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

const runtime::PropertyTable& DisplayObject::staticPropertyTable()
{
    using runtime::property;
    static const runtime::PropertyEntry entries[] = {
        property<&DisplayObject::x, &DisplayObject::setX>("x"),
        property<&DisplayObject::y, &DisplayObject::setY>("y"),
        property<&DisplayObject::width, &DisplayObject::setWidth>("width"),
        property<&DisplayObject::height, &DisplayObject::setHeight>("height"),
        property<&DisplayObject::pivotX, &DisplayObject::setPivotX>("pivotX"),
        property<&DisplayObject::pivotY, &DisplayObject::setPivotY>("pivotY"),
        property<&DisplayObject::scaleX, &DisplayObject::setScaleX>("scaleX"),
        property<&DisplayObject::scaleY, &DisplayObject::setScaleY>("scaleY"),
        property<&DisplayObject::skewX, &DisplayObject::setSkewX>("skewX"),
        property<&DisplayObject::skewY, &DisplayObject::setSkewY>("skewY"),
        property<&DisplayObject::rotation, &DisplayObject::setRotation>("rotation"),
        property<&DisplayObject::alpha, &DisplayObject::setAlpha>("alpha"),
        property<&DisplayObject::visible, &DisplayObject::setVisible>("visible"),
        property<&DisplayObject::scrollVisible, &DisplayObject::setScrollVisible>("scrollVisible"),
        property<&DisplayObject::touchable, &DisplayObject::setTouchable>("touchable"),
        property<&DisplayObject::useHandCursor, &DisplayObject::setUseHandCursor>("useHandCursor"),
        property<&DisplayObject::mx, &DisplayObject::setMx>("mx"),
        property<&DisplayObject::my, &DisplayObject::setMy>("my"),
        property<nullptr, &DisplayObject::setMwidth>("mwidth"),
        property<nullptr, &DisplayObject::setMheight>("mheight"),
        property<&DisplayObject::scale, &DisplayObject::setScale>("scale"),
    };
    static const runtime::PropertyTable table { &EventDispatcher::staticPropertyTable(), entries };
    return table;
}

utils::InternedName DisplayObject::autoBlendModeName() { return autoBlendMode(); }

// Makes the record on first use. Setters call this only when the record exists or the value
// differs from the default, so that writing a default to a plain object allocates nothing.
DisplayObject::Cold& DisplayObject::cold()
{
    if (!mCold)
        mCold = std::make_unique<Cold>(autoBlendMode());
    return *mCold;
}

const std::string& DisplayObject::name() const
{
    static const std::string none;
    return mCold ? mCold->name : none;
}

void DisplayObject::setName(std::string_view value)
{
    if (mCold || !value.empty())
        cold().name.assign(value);
}

void DisplayObject::setTouchable(bool value)
{
    if (mCold || !value)
        cold().touchable = value;
}

void DisplayObject::setBlendModeName(utils::InternedName value)
{
    // The support's own batches take a mode for every state change; only a mode of something
    // in a tree can change what is drawn.
    if (mParent && blendModeName() != value)
        markStageChanged();
    if (mCold || value != autoBlendMode())
        cold().blendMode = value;
    // The bit repeats what the record says, because the render walk tests only the bit.
    setSwitch(kOwnBlendMode, value != autoBlendMode());
}

void DisplayObject::setFilter(runtime::Ref<filters::FragmentFilter> value)
{
    if (mCold || value)
        cold().filter = std::move(value);
    // Read back from the record, so the bit is right also when a null filter finds no record. The
    // stage is marked even if the same filter is set again.
    setSwitch(kHasFilter, mCold && mCold->filter);
    markStageChanged();
}

events::EventDispatcher* DisplayObject::bubbleParent() const { return mParent; }

DisplayObject* DisplayObject::parentObject() const { return mParent; }

void DisplayObject::enterFrameListeningChanged(bool listening) { addEnterFrameListeners(listening ? 1 : -1); }

void DisplayObject::addEnterFrameListeners(int32_t delta)
{
    // One listener added to an object three levels below the top raises four counts: its own and
    // those of its three ancestors.
    for (DisplayObject* current = this; current; current = current->mParent)
        current->mEnterFrameListeners += delta;
}

void DisplayObject::dispose()
{
    if (const auto& filter = this->filter())
        filter->dispose();
    removeEventListeners();
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (mParent)
        mParent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

// Tries the cheap cases first: the object itself, its parent, the top of the tree, a direct child.
// Only then does it search for a common ancestor.
Matrix DisplayObject::getTransformationMatrix(DisplayObject* targetSpace)
{
    Matrix result;
    DisplayObject* parent = mParent;
    if (targetSpace == this)
        return result;
    if (targetSpace == parent || (!targetSpace && !parent)) {
        result.copyFrom(transformationMatrix());
        return result;
    }
    // With null the topmost object's own matrix is part of the product; with base() as the target
    // it is left out.
    if (!targetSpace || targetSpace == base()) {
        appendMatricesUpTo(this, targetSpace, result);
        return result;
    }
    // The child's matrix maps from the child into this object, so its inverse maps the other way.
    if (targetSpace->mParent == this) {
        result = targetSpace->getTransformationMatrix(this);
        result.invert();
        return result;
    }

    auto& list = ancestors();
    for (DisplayObject* current = this; current; current = current->mParent)
        list.push_back(current);
    // The search starts at the target itself, so a target that is an ancestor of this object is
    // found at once and needs no inverse below.
    DisplayObject* common = targetSpace;
    while (common && std::find(list.begin(), list.end(), common) == list.end())
        common = common->mParent;
    // Emptied before the throw as well, or the next call would find these ancestors in its list.
    list.clear();
    if (!common)
        throw runtime::ArgumentError("Object not connected to target");

    appendMatricesUpTo(this, common, result);
    if (common == targetSpace)
        return result;
    // Goes up to the common ancestor and down again through the inverse. For unscaled siblings at
    // x 10 and x 30 the result has tx 10 - 30 = -20, which is this object's origin as the target
    // sees it.
    Matrix targetToCommon;
    appendMatricesUpTo(targetSpace, common, targetToCommon);
    targetToCommon.invert();
    result.concat(targetToCommon);
    return result;
}

DisplayObject* DisplayObject::hitTest(const Point& localPoint, bool forTouch)
{
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    // The test uses the bounding rectangle in the object's own space, so its rotation and scale do
    // not matter, and neither does its alpha.
    return getBounds(this).containsPoint(localPoint) ? this : nullptr;
}

Point DisplayObject::localToGlobal(const Point& localPoint)
{
    // Global here means the space inside the topmost ancestor, without that ancestor's own matrix.
    // For an object without a parent the point comes back unchanged.
    return MatrixUtil::transformCoords(getTransformationMatrix(base()), localPoint.x, localPoint.y);
}

Point DisplayObject::globalToLocal(const Point& globalPoint)
{
    Matrix matrix = getTransformationMatrix(base());
    matrix.invert();
    return MatrixUtil::transformCoords(matrix, globalPoint.x, globalPoint.y);
}

void DisplayObject::setParent(DisplayObjectContainer* value)
{
    // Checked before anything is changed, so after the error the object still has its old parent
    // and all the counts are right.
    for (DisplayObject* ancestor = value; ancestor; ancestor = ancestor->mParent) {
        if (ancestor == this)
            throw runtime::ArgumentError("An object cannot be added as a child to itself or one of its children "
                                         "(or children's children, etc.)");
    }
    // The whole subtree's count moves with it: with three listeners, the old parent and its
    // ancestors lose 3, then the new parent and its ancestors gain 3. The first step has to run
    // while mParent is still the old one.
    const int32_t listeners = mEnterFrameListeners;
    if (listeners != 0 && mParent)
        mParent->addEnterFrameListeners(-listeners);
    mParent = value;
    if (listeners != 0 && mParent)
        mParent->addEnterFrameListeners(listeners);
}

void DisplayObject::updateRotationTrig() const
{
    mCosine = std::cos(mRotation);
    mSine = std::sin(mRotation);
    mBits.matrixBuild |= kTrigValid;
}

void DisplayObject::updateTransformationMatrix() const
{
    Matrix& m = mTransformationMatrix;
    // The short way needs a cached matrix built without skew. A matrix given to
    // setTransformationMatrix() clears that mark, so the first move after it takes the full
    // rebuild.
    if ((mBits.matrixStale & kOrientationStale) == 0 && (mBits.matrixBuild & kUnskewedBuild)) {
        rebuildMovedOrTurned();
        return;
    }
    mBits.matrixStale = 0;
    // One test for both scales: an infinite or not-a-number factor makes the product so, and a
    // finite product that overflows only takes the general path, which gives the same numbers.
    const bool unskewed = (mBits.object & kSkewed) == 0 && std::isfinite(mScaleX * mScaleY);
    // Remembered for later: walkPlacement() and drawsInRun() compute straight from the fields only
    // while this mark is set.
    mBits.matrixBuild = unskewed ? (mBits.matrixBuild | kUnskewedBuild) : (mBits.matrixBuild & ~kUnskewedBuild);
    if (unskewed) {
        // Scale then rotation, written out: the same numbers as the general path below, each
        // element stored once.
        double a = mScaleX, b = 0, c = 0, d = mScaleY;
        if (mRotation != 0) {
            if (!(mBits.matrixBuild & kTrigValid))
                updateRotationTrig();
            const double cosine = mCosine, sine = mSine;
            a = mScaleX * cosine;
            b = mScaleX * sine;
            c = -(mScaleY * sine);
            d = mScaleY * cosine;
        }
        double tx = mX, ty = mY;
        // Chooses the translation that puts the pivot at (x, y). With scale 2, pivot x 5 and x
        // 100, tx is 100 - 2 * 5 = 90, and the pivot maps to 2 * 5 + 90 = 100.
        if (mPivotX != 0 || mPivotY != 0) {
            tx = mX - a * mPivotX - c * mPivotY;
            ty = mY - b * mPivotX - d * mPivotY;
        }
        m.setTo(a, b, c, d, tx, ty);
        return;
    }
    // Scale, skew, rotation and translation are each applied on top of the last, so their order
    // decides the result and must not change.
    m.identity();
    if (mScaleX != 1 || mScaleY != 1)
        m.scale(mScaleX, mScaleY);
    if (mBits.object & kSkewed)
        MatrixUtil::skew(m, skewX(), skewY());
    if (mRotation != 0)
        m.rotate(mRotation);
    if (mX != 0 || mY != 0)
        m.translate(mX, mY);
    // Replaces the translation set above instead of adding to it, since these formulas already
    // contain x and y.
    if (mPivotX != 0 || mPivotY != 0) {
        m.tx = mX - m.a * mPivotX - m.c * mPivotY;
        m.ty = mY - m.b * mPivotX - m.d * mPivotY;
    }
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix)
{
    // Taken as given: a later move rebuilds it from the decomposed fields.
    mBits.matrixStale = 0;
    markStageChanged();
    // Without this the render walk would compute the placement from the fields and pass over the
    // matrix given here.
    mBits.matrixBuild &= ~kUnskewedBuild;
    mTransformationMatrix.copyFrom(matrix);
    mX = matrix.tx;
    mY = matrix.ty;

    // The column's length is the size of the scale. The arc cosine yields only 0 to pi, so the
    // sign of b is checked separately: for a 0 and b -2 the first try gives scale 2 and pi/2,
    // whose sine predicts b = 2, so the scale becomes -2 and the angle is taken again.
    mScaleX = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    double skewY = std::acos(matrix.a / mScaleX);
    if (!isEquivalent(matrix.b, mScaleX * std::sin(skewY))) {
        mScaleX = -mScaleX;
        skewY = std::acos(matrix.a / mScaleX);
    }
    mScaleY = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    double skewX = std::acos(matrix.d / mScaleY);
    if (!isEquivalent(matrix.c, -mScaleY * std::sin(skewX))) {
        mScaleY = -mScaleY;
        skewX = std::acos(matrix.d / mScaleY);
    }
    setScaleSwitch();
    // The rotation is written below without setRotation(), so the stored sine and cosine no longer
    // belong to it.
    mBits.matrixBuild &= ~kTrigValid;
    // Equal skews are a plain rotation. For a 0, b 2, c -2, d 0 both scales are 2 and both angles
    // pi/2, which is stored as rotation pi/2 with no skew.
    if (isEquivalent(skewX, skewY)) {
        mRotation = skewX;
        skewX = skewY = 0;
    } else {
        mRotation = 0;
    }
    if (mCold || skewX != 0 || skewY != 0) {
        cold().skewX = skewX;
        mCold->skewY = skewY;
    }
    setSwitch(kSkewed, !(skewX == 0 && skewY == 0));
}

void DisplayObject::setUseHandCursor(bool value)
{
    // Returning early keeps a repeated true from adding the touch listener again.
    if (value == useHandCursor())
        return;
    cold().useHandCursor = value;
    if (value)
        addEventListener("touch", runtime::listener(this, &DisplayObject::onTouch));
    else
        removeEventListener("touch", runtime::listener(this, &DisplayObject::onTouch));
}

void DisplayObject::onTouch(events::TouchEvent& event)
{
    runtime::ui::Mouse::setCursor(event.interactsWith(this) ? runtime::ui::MouseCursor::BUTTON : runtime::ui::MouseCursor::AUTO);
}

// Measured in the parent's space, so scale and rotation count: a turned object reports the width
// of the box around it.
double DisplayObject::width() { return getBounds(mParent).width; }

double DisplayObject::height() { return getBounds(mParent).height; }

void DisplayObject::setWidth(double value)
{
    // Measure unscaled, so that a zero width leaves the scale at 1.
    setScaleX(1.0);
    // An unscaled width of 50 and a value of 100 give scale 2. An object already scaled passes
    // through 1 on the way, so setting the width it already has still marks the stage as changed.
    const double actual = width();
    if (actual != 0.0)
        setScaleX(value / actual);
}

void DisplayObject::setHeight(double value)
{
    setScaleY(1.0);
    const double actual = height();
    if (actual != 0.0)
        setScaleY(value / actual);
}

void DisplayObject::setPivotX(double value)
{
    if (changes(mPivotX, value)) {
        mPivotX = value;
        // Treated like a scale change: until the matrix is rebuilt, drawsInRun() refuses the
        // object.
        placementChanged(kOrientationStale);
    }
}

void DisplayObject::setPivotY(double value)
{
    if (changes(mPivotY, value)) {
        mPivotY = value;
        placementChanged(kOrientationStale);
    }
}

void DisplayObject::setScaleX(double value)
{
    if (changes(mScaleX, value)) {
        mScaleX = value;
        // hasVisibleArea() reads this switch and not the scales, so it has to follow each change
        // of either one.
        setScaleSwitch();
        placementChanged(kOrientationStale);
    }
}

void DisplayObject::setScaleY(double value)
{
    if (changes(mScaleY, value)) {
        mScaleY = value;
        setScaleSwitch();
        placementChanged(kOrientationStale);
    }
}

void DisplayObject::setSkew(double& stored, double value)
{
    if (changes(stored, value)) {
        stored = value;
        placementChanged(kOrientationStale);
        // Looks at both skews, as clearing one must not drop the switch while the other is still
        // set. The record exists here because `stored` is one of its fields.
        setSwitch(kSkewed, !(mCold->skewX == 0 && mCold->skewY == 0));
    }
}

void DisplayObject::setSkewX(double value)
{
    // Normalized first, so a full turn of 2 pi becomes 0 and also needs no record.
    value = normalizeAngle(value);
    // A zero skew of an object that has none yet needs no memory for it.
    if (mCold || changes(0.0, value))
        setSkew(cold().skewX, value);
}

void DisplayObject::setSkewY(double value)
{
    value = normalizeAngle(value);
    if (mCold || changes(0.0, value))
        setSkew(cold().skewY, value);
}

DisplayObject* DisplayObject::base()
{
    DisplayObject* current = this;
    while (current->mParent)
        current = current->mParent;
    return current;
}

// Returns null for the stage itself too, as it has no parent that is a stage.
DisplayObject* DisplayObject::root()
{
    for (DisplayObject* current = this; current; current = current->mParent) {
        if (dynamic_cast<Stage*>(current->mParent))
            return current;
    }
    return nullptr;
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(base()); }

double DisplayObject::mx() const { return x() / ScreenRatios::RationScreenWidth; }

// With a ratio of 1.5, a value of 200 places the object at x 300, and mx() gives 200 again.
void DisplayObject::setMx(double value) { setX(value * ScreenRatios::RationScreenWidth); }

double DisplayObject::my() const { return y() / ScreenRatios::RationScreenHeight; }

void DisplayObject::setMy(double value) { setY(value * ScreenRatios::RationScreenHeight); }

// Works through setWidth(), so it is scaleX that changes in the end.
void DisplayObject::setMwidth(double value) { setWidth(value * ScreenRatios::RationScreenWidth); }

void DisplayObject::setMheight(double value) { setHeight(value * ScreenRatios::RationScreenHeight); }

void DisplayObject::setScale(double value)
{
    // Without a record scale() already answers 1, so a first value of 1 is not stored.
    if (mCold || changes(1.0, value))
        cold().scale = value;
    setScaleX(value);
    setScaleY(value);
}

double DisplayObject::normalizeAngleOutOfRange(double angle)
{
    constexpr double pi = std::numbers::pi;
    // Stepping by 2 pi would never end for an infinite angle and take ages for a huge one.
    if (!std::isfinite(angle))
        return angle;
    // The remainder keeps the sign and is below 2 pi in size, so one step at most is left: 100.5
    // pi becomes 0.5 pi. Up to 64 pi the loops need no more than 32 steps.
    if (std::fabs(angle) > 64 * pi)
        angle = std::fmod(angle, pi * 2.0);
    while (angle < -pi)
        angle += pi * 2.0;
    // An angle of 1.5 pi takes one step and ends at -0.5 pi.
    while (angle > pi)
        angle -= pi * 2.0;
    return angle;
}

}
