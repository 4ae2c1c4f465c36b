#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/events/EventDispatcher.h"
#include "engine/utils/InternedName.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"

namespace engine::display {

class DisplayObjectContainer;
class Stage;

using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;

// The batch form of a quad that is an upright rectangle of one colour with upright texture
// coordinates: its corners, texture corners and colour. Vertex 0 is (left, top), 1 (right, top),
// 2 (left, bottom) and 3 (right, bottom), in position and in texture coordinates alike.
struct QuadRectangle {
    float left, top, right, bottom;
    float uLeft, vTop, uRight, vBottom;
    float red, green, blue, alpha;
};

// Base of every object in the display tree: placement (position, pivot, scale, skew,
// rotation), alpha, visibility, touchability and blend mode, with the local matrix built
// lazily from them. Geometry results are returned as values, so no geometry call allocates;
// what few objects change (name, skew, uniform scale, filter, blend mode, touch switches)
// takes memory of its own on its first change from the default.
class alignas(64) DisplayObject : public events::EventDispatcher {
public:
    ~DisplayObject() override;

    std::string className() const override { return "engine.display::DisplayObject"; }

    // Frees what the object holds and removes its listeners; it stays in its container.
    virtual void dispose();
    virtual void removeFromParent(bool dispose = false);

    // Maps this object's local coordinates into the target space (null: global space).
    virtual Matrix getTransformationMatrix(DisplayObject* targetSpace);
    // Axis-aligned bounds in the target space (null: global space).
    virtual Rectangle getBounds(DisplayObject* targetSpace) = 0;
    virtual DisplayObject* hitTest(const Point& localPoint, bool forTouch = false);
    virtual Point localToGlobal(const Point& localPoint);
    virtual Point globalToLocal(const Point& globalPoint);
    virtual void render(core::RenderSupport& support, double parentAlpha) = 0;
    // Shown, with an alpha and both scales other than zero. A zero scale is kept as a switch
    // beside the others, so the render walk tests one byte and the alpha for each child.
    bool hasVisibleArea() const { return (mBits.object & kShownMask) == kShown && mAlpha != 0; }

    // Called by containers only.
    virtual void setParent(DisplayObjectContainer* value);
    // How many objects of this subtree, this one included, listen for "enterFrame": the
    // broadcast of that event descends only where this is not zero.
    int32_t enterFrameListenersInSubtree() const { return mEnterFrameListeners; }

    // The local matrix, rebuilt first if stale; callers treat it as read-only.
    const Matrix& transformationMatrix() const
    {
        if (mBits.matrixStale != 0)
            updateTransformationMatrix();
        return mTransformationMatrix;
    }
    // The local matrix in the walk's form: its columns (a, b) and (c, d) and its translation,
    // each a pair that one instruction adds or multiplies.
    using Double2 = double __attribute__((vector_size(16)));
    struct WalkPlacement {
        Double2 ab, cd, t;
        Matrix matrix() const { return Matrix(ab[0], ab[1], cd[0], cd[1], t[0], t[1]); }
        static WalkPlacement of(const Matrix& m)
        {
            return { Double2 { m.a, m.b }, Double2 { m.c, m.d }, Double2 { m.tx, m.ty } };
        }
        // True when every element is finite; false for an infinity or a not-a-number, and for
        // finite elements whose sum overflows (rare, and no harm to a caller that then takes
        // the longer way).
        bool finite() const
        {
            const Double2 sum = ab + cd + t;
            const Double2 probe = sum - sum;
            return probe[0] + probe[1] == 0;
        }
    };
    // The local matrix as the render walk draws with it: the same numbers as
    // transformationMatrix(), but for an unskewed object whose scale and pivot stand (moving,
    // turning or still) computed from the placement without reading or storing the cached
    // matrix, so that the walk reads only the object's first two lines of hot state.
    [[gnu::always_inline]] WalkPlacement walkPlacement() const
    {
        if ((mBits.matrixStale & kOrientationStale) != 0 || !(mBits.matrixBuild & kUnskewedBuild))
            return WalkPlacement::of(transformationMatrix());
        return quickPlacement();
    }
    // Whether the walk may draw this object in a run of quads (its alpha aside): a shown quad
    // without its own blend mode or filter, unskewed and with no change of scale, pivot or skew
    // pending (so its matrix comes from quickPlacement()), whose subclass byte under `mask`
    // equals `expected`. One read of the switch word.
    bool drawsInRun(uint8_t mask, uint8_t expected) const
    {
        constexpr uint32_t kRunMask = kOrientationStale | kUnskewedBuild << 8 | uint32_t(0xFF & ~kSkewed) << 16;
        constexpr uint32_t kRunExpected = kUnskewedBuild << 8 | uint32_t(kShown | kQuad) << 16;
        return (switchWord() & (kRunMask | uint32_t(mask) << 24)) == (kRunExpected | uint32_t(expected) << 24);
    }
    // walkPlacement() of an object that drawsInRun().
    [[gnu::always_inline]] WalkPlacement quickPlacement() const
    {
        Double2 ab, cd;
        if (mRotation != 0) {
            Double2 trig;
            if (mBits.matrixBuild & kTrigValid) {
                trig = Double2 { mCosine, mSine };
            } else {
                trig = Double2 { std::cos(mRotation), std::sin(mRotation) };
                // An object turning every frame keeps its sine and cosine in registers, so its
                // line of them is never written; one that stood still since the last walk
                // keeps them.
                if (mBits.matrixBuild & kTurnedSinceWalk) {
                    mBits.matrixBuild &= ~kTurnedSinceWalk;
                } else {
                    mCosine = trig[0];
                    mSine = trig[1];
                    mBits.matrixBuild |= kTrigValid;
                }
            }
            ab = mScaleX * Double2 { trig[0], trig[1] };
            cd = mScaleY * Double2 { -trig[1], trig[0] };
        } else {
            ab = Double2 { mScaleX, 0 };
            cd = Double2 { 0, mScaleY };
        }
        Double2 t { mX, mY };
        if (mPivotX != 0 || mPivotY != 0)
            t = t - ab * mPivotX - cd * mPivotY;
        return { ab, cd, t };
    }
    // Copies the matrix and decomposes it into position, scale, skew and rotation.
    virtual void setTransformationMatrix(const Matrix& matrix);

    bool useHandCursor() const { return mCold && mCold->useHandCursor; }
    virtual void setUseHandCursor(bool value);

    Rectangle bounds() { return getBounds(parentObject()); }
    virtual double width();
    virtual void setWidth(double value);
    virtual double height();
    virtual void setHeight(double value);

    // The setters a moving object calls every frame are defined below the class, so a call
    // through a final class inlines them.
    double x() const { return mX; }
    virtual void setX(double value);
    double y() const { return mY; }
    virtual void setY(double value);
    double pivotX() const { return mPivotX; }
    virtual void setPivotX(double value);
    double pivotY() const { return mPivotY; }
    virtual void setPivotY(double value);
    double scaleX() const { return mScaleX; }
    virtual void setScaleX(double value);
    double scaleY() const { return mScaleY; }
    virtual void setScaleY(double value);
    double skewX() const { return mCold ? mCold->skewX : 0.0; }
    virtual void setSkewX(double value);
    double skewY() const { return mCold ? mCold->skewY : 0.0; }
    virtual void setSkewY(double value);
    double rotation() const { return mRotation; }
    virtual void setRotation(double value);
    double alpha() const { return mAlpha; }
    virtual void setAlpha(double value);
    // Both the object's own switch and scrollVisible.
    bool visible() const { return (mBits.object & (kVisible | kScrollVisible)) == (kVisible | kScrollVisible); }
    virtual void setVisible(bool value) { setShownSwitch(kVisible, value); }
    // A second switch with which scroll layers hide objects scrolled out of view.
    bool scrollVisible() const { return (mBits.object & kScrollVisible) != 0; }
    virtual void setScrollVisible(bool value) { setShownSwitch(kScrollVisible, value); }
    bool touchable() const { return !mCold || mCold->touchable; }
    virtual void setTouchable(bool value);
    const std::string& blendMode() const { return blendModeName(); }
    // The same name, compared by address.
    utils::InternedName blendModeName() const { return mCold ? mCold->blendMode : autoBlendModeName(); }
    // Whether the blend mode is other than "auto" (which keeps the mode in force).
    bool hasOwnBlendMode() const { return (mBits.object & kOwnBlendMode) != 0; }
    virtual void setBlendMode(std::string_view value) { setBlendModeName(utils::InternedName(value)); }
    virtual const std::string& name() const;
    virtual void setName(std::string_view value);
    // Drawn through this filter when set; disposed with the object. Replacing it does not
    // dispose the old one.
    const runtime::Ref<filters::FragmentFilter>& filter() const { return mCold ? mCold->filter : kNoFilter; }
    bool hasFilter() const { return (mBits.object & kHasFilter) != 0; }
    // A quad without its own blend mode or a filter: the render walk draws it without the
    // virtual call (Quad's render is final).
    bool drawnAsPlainQuad() const { return (mBits.object & (kQuad | kOwnBlendMode | kHasFilter)) == kQuad; }
    // Such a quad with a visible area.
    bool drawnAsShownPlainQuad() const { return (mBits.object & ~kSkewed) == (kShown | kQuad) && mAlpha != 0; }
    virtual void setFilter(runtime::Ref<filters::FragmentFilter> value);

    DisplayObjectContainer* parent() const { return mParent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    // The ancestor (or this object) whose parent is the stage; null off the stage.
    DisplayObject* root();
    Stage* stage();

    // Design units: stage pixels divided by the screen ratios.
    double mx() const;
    virtual void setMx(double value);
    double my() const;
    virtual void setMy(double value);
    virtual void setMwidth(double value);
    virtual void setMheight(double value);
    // The last uniform scale given, even if scaleX or scaleY changed since.
    double scale() const { return mCold ? mCold->scale : 1.0; }
    virtual void setScale(double value);

    static bool isEquivalent(double a, double b, double epsilon = 0.0001) { return a - epsilon < b && a + epsilon > b; }
    // Into -pi..pi; -pi and pi themselves stay.
    static double normalizeAngle(double angle)
    {
        // Most angles are in range already (a not-a-number fails both tests).
        if (angle >= -std::numbers::pi && angle <= std::numbers::pi)
            return angle;
        return normalizeAngleOutOfRange(angle);
    }

    static const runtime::PropertyTable& staticPropertyTable();

    // Whether anything drawn may differ from the last frame the engines drew. Every change to
    // what the render walk reads sets it (a plain store, so moving objects pay next to nothing),
    // and the engine takes it once a frame to skip the drawing of a still stage.
    static void markStageChanged() { sStageChanged = true; }
    static bool takeStageChanged()
    {
        const bool changed = sStageChanged;
        sStageChanged = false;
        return changed;
    }

protected:
    DisplayObject();

    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    events::EventDispatcher* bubbleParent() const override;
    void enterFrameListeningChanged(bool listening) override;

    void onTouch(events::TouchEvent& event);

    // For batches, which take the mode of what they hold; no virtual call.
    void setBlendModeName(utils::InternedName value);
    // Asks for the rarely set fields ahead of a read (the object's own line must be in).
    void prefetchCold() const
    {
        if (mCold)
            __builtin_prefetch(mCold.get(), 1);
    }

    // Only Quad's constructor calls this.
    void setIsQuad() { mBits.object |= kQuad; }

    // Placement fields that subclasses with their own setters may write directly.
    void setOrientationChanged() { placementChanged(kOrientationStale); }

private:
    // What changed since the matrix was built: a move alone only rewrites the translation, a
    // turn only the rotation's part; anything else (scale, pivot, skew) the whole.
    static constexpr uint8_t kPositionStale = 1;
    static constexpr uint8_t kOrientationStale = 2;
    static constexpr uint8_t kRotationStale = 4;
    // How the matrix was last built: without skew, so a move may only rewrite its translation;
    // and whether mCosine and mSine are those of the present rotation.
    static constexpr uint8_t kUnskewedBuild = 1;
    static constexpr uint8_t kTrigValid = 2;
    // Turned since the render walk last drew the object.
    static constexpr uint8_t kTurnedSinceWalk = 4;
    // Switches kept beside the placement, so the render walk reads no other memory for them.
    static constexpr uint8_t kVisible = 1;
    static constexpr uint8_t kScrollVisible = 2;
    static constexpr uint8_t kSkewed = 4;
    static constexpr uint8_t kHasFilter = 8;
    static constexpr uint8_t kOwnBlendMode = 16;
    static constexpr uint8_t kQuad = 32;
    // A scale of zero on either axis.
    static constexpr uint8_t kFlat = 64;
    static constexpr uint8_t kShown = kVisible | kScrollVisible;
    static constexpr uint8_t kShownMask = kShown | kFlat;

    // What most objects never change, kept apart and made on the first change, so that the
    // fields read every frame share as few cache lines as they can.
    struct Cold {
        explicit Cold(utils::InternedName autoBlendMode) : blendMode(autoBlendMode) { }
        std::string name;
        double scale = 1;
        double skewX = 0;
        double skewY = 0;
        runtime::Ref<filters::FragmentFilter> filter;
        utils::InternedName blendMode;
        bool touchable = true;
        bool useHandCursor = false;
    };

    static inline const runtime::Ref<filters::FragmentFilter> kNoFilter {};
    static utils::InternedName autoBlendModeName();

    // A not-a-number always differs, so setting it always marks the matrix stale.
    static bool changes(double stored, double value) { return !(stored == value); }
    static double normalizeAngleOutOfRange(double angle);

    DisplayObject* parentObject() const;
    // Adds `delta` to the enter-frame count of this object and of each ancestor.
    void addEnterFrameListeners(int32_t delta);
    void updateTransformationMatrix() const;
    // The matrix of an unskewed object whose scale and pivot stand: its rotation's part anew
    // when it turned, then its translation. The same numbers as a full rebuild.
    [[gnu::always_inline]] void rebuildMovedOrTurned() const
    {
        // In pairs, (a, b) and (c, d), each lane the scalar formula's own operations.
        using Double2 = double __attribute__((vector_size(16)));
        Matrix& m = mTransformationMatrix;
        Double2 ab, cd;
        if (mBits.matrixStale & kRotationStale) {
            if (mRotation != 0) {
                if (!(mBits.matrixBuild & kTrigValid))
                    updateRotationTrig();
                // c is -(scaleY * sine): a product's sign is its factors', so negating a factor
                // gives the same number.
                ab = mScaleX * Double2 { mCosine, mSine };
                cd = mScaleY * Double2 { -mSine, mCosine };
            } else {
                ab = Double2 { mScaleX, 0 };
                cd = Double2 { 0, mScaleY };
            }
            m.a = ab[0];
            m.b = ab[1];
            m.c = cd[0];
            m.d = cd[1];
        } else {
            ab = Double2 { m.a, m.b };
            cd = Double2 { m.c, m.d };
        }
        mBits.matrixStale = 0;
        Double2 t { mX, mY };
        if (mPivotX != 0 || mPivotY != 0)
            t = t - ab * mPivotX - cd * mPivotY;
        m.tx = t[0];
        m.ty = t[1];
    }
    void updateRotationTrig() const;
    void setScaleSwitch() { setSwitch(kFlat, mScaleX == 0 || mScaleY == 0); }
    Cold& cold();
    void setSwitch(uint8_t flag, bool on) { mBits.object = on ? (mBits.object | flag) : (mBits.object & ~flag); }
    // For switches that change what is drawn: only a real change marks the stage, so that code
    // setting the same value every frame keeps a still stage still.
    void setShownSwitch(uint8_t flag, bool on)
    {
        if (((mBits.object & flag) != 0) != on) {
            setSwitch(flag, on);
            markStageChanged();
        }
    }
    void placementChanged(uint8_t stale)
    {
        mBits.matrixStale |= stale;
        markStageChanged();
    }
    void setSkew(double& stored, double value);

    // The object starts on a cache line of its own. Its first line holds the bases' fields and
    // the two pointers below, which neither the render walk nor a moving object's setters read.
    // The next two hold all the walk reads of a quad that is unskewed and not turned: the
    // switches, the placement and alpha (one line, all a moving, turning or fading object's
    // setters write), then a quad's batch form and texture. The fourth holds the cached matrix
    // and the rotation's sine and cosine, read only for a turned or skewed object.
    DisplayObjectContainer* mParent = nullptr;
    std::unique_ptr<Cold> mCold;
protected:
    // The switches the walk tests for every object, in one word it reads at once: the matrix's
    // stale marks and how it was built (kept current by const reads, hence mutable), the
    // object's switches, and a byte of a subclass's own (a quad's switches), the only one a
    // subclass touches.
    struct Switches {
        uint8_t matrixStale = 0;
        // kUnskewedBuild, kTrigValid and kTurnedSinceWalk.
        uint8_t matrixBuild = kUnskewedBuild;
        uint8_t object = kVisible | kScrollVisible;
        uint8_t subclass = 0;
    };
    static_assert(sizeof(Switches) == 4);
    mutable Switches mBits;
    // The word, object's byte third and subclass's fourth from the lowest.
    uint32_t switchWord() const
    {
        uint32_t word;
        __builtin_memcpy(&word, &mBits, sizeof word);
        return word;
    }

private:
    int32_t mEnterFrameListeners = 0;
    double mX = 0;
    double mY = 0;
    double mRotation = 0;
    double mAlpha = 1;
    double mScaleX = 1;
    double mScaleY = 1;
    double mPivotX = 0;
    double mPivotY = 0;

protected:
    // A quad's batch form when it is a rectangle, and the texture it shows (held by the quad;
    // null for a plain quad): here rather than in Quad so that they share the placement's line
    // pair. Other objects leave them unused.
    QuadRectangle mQuadRectangle {};
    const textures::Texture* mQuadTexture = nullptr;

private:
    mutable Matrix mTransformationMatrix;
    // Kept while the rotation stands: an object that only scales or moves its pivot rebuilds
    // its matrix without them.
    mutable double mCosine = 1;
    mutable double mSine = 0;

    static inline bool sStageChanged = true;
};

inline void DisplayObject::setX(double value)
{
    if (changes(mX, value)) {
        mX = value;
        placementChanged(kPositionStale);
    }
}

inline void DisplayObject::setY(double value)
{
    if (changes(mY, value)) {
        mY = value;
        placementChanged(kPositionStale);
    }
}

inline void DisplayObject::setRotation(double value)
{
    value = normalizeAngle(value);
    if (changes(mRotation, value)) {
        mRotation = value;
        mBits.matrixBuild = (mBits.matrixBuild & ~kTrigValid) | kTurnedSinceWalk;
        placementChanged(kRotationStale);
    }
}

inline void DisplayObject::setAlpha(double value)
{
    value = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
    if (changes(mAlpha, value)) {
        mAlpha = value;
        markStageChanged();
    }
}

}
