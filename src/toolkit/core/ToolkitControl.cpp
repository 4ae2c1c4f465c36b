/*
 * Carries a control from a changed property to its redraw. invalidate() records a flag and, on
 * stage, puts the control in the validation queue, which later calls validate(); that runs draw()
 * and then finishValidation(). Flags raised during draw() wait in a second list, so clearing the
 * drawn ones does not lose them. Off stage the flags only pile up, and the handler for reaching
 * the stage initializes the control and queues it. Size changes pass through setSizeInternal(),
 * which also updates the hit area used by hitTest().
 */
#include "toolkit/core/ToolkitControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RenderSupport.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Singletons.h"
#include "toolkit/core/TokenList.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/core/ValidationQueue.h"
#include "toolkit/utils/bounds.h"
#include "toolkit/controls/text/BitmapFontTextRenderer.h"
#include "toolkit/controls/text/StageTextTextEditor.h"

namespace toolkit::core {

using engine::display::DisplayObject;
using runtime::ecma::mathMax;
using runtime::ecma::mathMin;
using runtime::ecma::mathRound;
using runtime::geom::Point;
using runtime::geom::Rectangle;

namespace {

bool hasFlag(const std::vector<std::string>& flags, std::string_view flag)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

void addFlag(std::vector<std::string>& flags, std::string_view flag)
{
    // A flag is held once, however often it is raised before the next draw.
    if (!hasFlag(flags, flag))
        flags.emplace_back(flag);
}

// NaN on either side counts as a change.
bool differs(double a, double b) { return !(a == b); }

// One side of a new size: the touch area spans at least the minimum, centred on the control.
bool resizeAxis(double size, double& actual, double minTouch, double& hitSize, double& hitPosition)
{
    if (!differs(size, actual))
        return false;
    actual = size;
    // A size of 20 with a minimum of 44 gives a hit size of 44 at position (20 - 44) * 0.5 = -12,
    // so the area reaches 12 beyond each side.
    hitSize = mathMax(size, minTouch);
    hitPosition = (actual - hitSize) * 0.5;
    // An infinite size makes this infinity minus infinity, which is NaN, and a NaN size ends here
    // as well.
    if (std::isnan(hitPosition))
        hitPosition = 0;
    return true;
}

// The toolkit's own renderer and editor until the program installs others. Defined after
// the factory variables in this file, so it is initialised after them.
void installDefaults()
{
    ToolkitControl::defaultTextRendererFactory = [] {
        return runtime::Ref<ITextRenderer>(runtime::make<controls::text::BitmapFontTextRenderer>());
    };
    ToolkitControl::defaultTextEditorFactory = [] {
        return runtime::Ref<ITextEditor>(runtime::make<controls::text::StageTextTextEditor>());
    };
    ToolkitControl::currentScissorRect = nullptr;
}

[[maybe_unused]] const bool defaultFactoriesInstalled = [] {
    installDefaults();
    // A singleton reset runs the same function, which puts the default factories back and clears
    // the current scissor.
    runtime::registerSingletonReset(installDefaults);
    return true;
}();

}

ValidationQueue& ToolkitControl::VALIDATION_QUEUE()
{
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static const runtime::Ref<ValidationQueue> queue = runtime::make<ValidationQueue>();
    return *queue;
}

ToolkitControl::ToolkitControl()
    : _nameList(runtime::make<TokenList>())
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::listener(this, &ToolkitControl::initialize_addedToStageHandler));
}

ToolkitControl::~ToolkitControl() = default;

const std::string& ToolkitControl::name() const
{
    // The getter returns a reference, so the joined text needs a home in the control. The next
    // call overwrites it.
    mNameValue = _nameList->value();
    return mNameValue;
}

void ToolkitControl::setName(std::string_view value)
{
    // The text is split at blanks: "a b" puts two names in the list, and name() reads "a b" again.
    _nameList->setValue(value);
}

void ToolkitControl::setIsEnabled(bool value) { setInvalidating(_isEnabled, value, INVALIDATION_FLAG_STATE); }

void ToolkitControl::setMinTouchWidth(double value) { setInvalidating(_minTouchWidth, value, INVALIDATION_FLAG_SIZE); }

void ToolkitControl::setMinTouchHeight(double value) { setInvalidating(_minTouchHeight, value, INVALIDATION_FLAG_SIZE); }

double ToolkitControl::requireNumber(double value, const char* name)
{
    // NaN stands for "not set" in the explicit sizes only. In a limit it would spread through the
    // clamping in setSizeInternal() into the actual size.
    if (std::isnan(value))
        throw runtime::ArgumentError(std::string(name) + " cannot be NaN");
    return value;
}

void ToolkitControl::setMinWidth(double value) { setInvalidating(_minWidth, requireNumber(value, "minWidth"), INVALIDATION_FLAG_SIZE); }
void ToolkitControl::setMinHeight(double value) { setInvalidating(_minHeight, requireNumber(value, "minHeight"), INVALIDATION_FLAG_SIZE); }
void ToolkitControl::setMaxWidth(double value) { setInvalidating(_maxWidth, requireNumber(value, "maxWidth"), INVALIDATION_FLAG_SIZE); }
void ToolkitControl::setMaxHeight(double value) { setInvalidating(_maxHeight, requireNumber(value, "maxHeight"), INVALIDATION_FLAG_SIZE); }

void ToolkitControl::setClipRect(std::shared_ptr<Rectangle> value)
{
    // The clip is applied while drawing, so a new one must bring a frame; the same one set
    // again (a bar that sets its clip every frame) must not.
    const bool same = value == _clipRect || (value && _clipRect && value->equals(*_clipRect));
    if (!same)
        markStageChanged();
    _clipRect = std::move(value);
    // render() uses this rectangle without a check whenever a clip is set, so the two must come
    // and go together.
    if (_clipRect && !_scissorRect)
        _scissorRect = std::make_unique<Rectangle>();
    else if (!_clipRect)
        _scissorRect.reset();
}

void ToolkitControl::setWidth(double value)
{
    // NaN never equals itself, so the second test is what makes clearing an already cleared width
    // do nothing.
    if (explicitWidth == value || (std::isnan(explicitWidth) && std::isnan(value)))
        return;
    explicitWidth = value;
    setSizeInternal(value, actualHeight, true);
}

void ToolkitControl::setHeight(double value)
{
    if (explicitHeight == value || (std::isnan(explicitHeight) && std::isnan(value)))
        return;
    explicitHeight = value;
    setSizeInternal(actualWidth, value, true);
}

void ToolkitControl::setSize(double width, double height)
{
    explicitWidth = width;
    explicitHeight = height;
    setSizeInternal(width, height, true);
}

bool ToolkitControl::isInvalid(std::string_view flag) const
{
    // Answers for every flag name, including ones never raised. Flags delayed during a draw are
    // not counted until finishValidation() moves them over.
    if (_isAllInvalid)
        return true;
    if (flag.empty())
        return !_invalidationFlags.empty();
    return hasFlag(_invalidationFlags, flag);
}

void ToolkitControl::invalidate(std::string_view flag)
{
    // Both states are read before the flag is added; afterwards the control would count as invalid
    // every time.
    const bool wasInvalid = isInvalid();
    const bool hadDelayed = _isValidating && !_delayedInvalidationFlags.empty();
    if (flag.empty() || flag == INVALIDATION_FLAG_ALL) {
        if (_isValidating)
            addFlag(_delayedInvalidationFlags, INVALIDATION_FLAG_ALL);
        else
            _isAllInvalid = true;
    } else if (_isValidating) {
        addFlag(_delayedInvalidationFlags, flag);
    } else {
        addFlag(_invalidationFlags, flag);
    }
    // The flag stays recorded, and initialize_addedToStageHandler() queues the control once it has
    // a stage.
    if (!stage())
        return;
    if (_isValidating) {
        // The first delayed flag of this draw has already queued the next redraw, so the count
        // rises by at most one per draw.
        if (hadDelayed)
            return;
        // A control that keeps invalidating itself from draw() is redrawn in the same pass
        // nine times at most, then once per frame.
        ++_invalidateCount;
        VALIDATION_QUEUE().addControl(*this, _invalidateCount > 9);
        return;
    }
    if (wasInvalid)
        return;
    _invalidateCount = 0;
    VALIDATION_QUEUE().addControl(*this, false);
}

void ToolkitControl::validate()
{
    if (!stage() || !isInvalid())
        return;
    // A call from inside the control's own draw() must not start a second one, so the control is
    // queued again instead.
    if (_isValidating) {
        VALIDATION_QUEUE().addControl(*this, true);
        return;
    }
    // Kept alive through draw(), which may remove or dispose the control's owner.
    auto self = selfRef();
    // Set before draw(), so that invalidate() sends new flags to the delayed list rather than the
    // one about to be cleared.
    _isValidating = true;
    // A draw that throws ends that redraw only: the control is left valid and not stuck
    // inside its own validation, so its next change redraws it.
    struct FinishValidation {
        ToolkitControl& control;
        // Declared after `self`, so it is destroyed first and the control still exists when this
        // runs.
        ~FinishValidation() { control.finishValidation(); }
    } finish { *this };
    draw();
}

void ToolkitControl::finishValidation()
{
    _invalidationFlags.clear();
    _isAllInvalid = false;
    // What draw() invalidated becomes the flags of the next draw, for which invalidate() has
    // already queued the control if it was on stage.
    for (const auto& flag : _delayedInvalidationFlags) {
        if (flag == INVALIDATION_FLAG_ALL)
            _isAllInvalid = true;
        else
            addFlag(_invalidationFlags, flag);
    }
    _delayedInvalidationFlags.clear();
    _isValidating = false;
}

void ToolkitControl::initialize_addedToStageHandler(engine::events::Event& event)
{
    // An event that started at another object does not mean this control has reached the stage.
    if (event.target() != this)
        return;
    if (!_isInitialized) {
        initialize();
        invalidate(INVALIDATION_FLAG_ALL);
        // Set before the event goes out, so its listeners find isInitialized() true. Leaving the
        // stage and returning does not initialize again.
        _isInitialized = true;
        dispatchEventWith(ToolkitEventType::INITIALIZE, false);
    }
    if (isInvalid()) {
        // Flags recorded off stage did not queue the control, so it is done here with a fresh
        // redraw count.
        _invalidateCount = 0;
        VALIDATION_QUEUE().addControl(*this, false);
    }
}

bool ToolkitControl::setSizeInternal(double width, double height, bool canInvalidate)
{
    // An explicit size ignores the limits. With a minimum of 50 and a maximum of 200, a proposed
    // 20 becomes 50 and 300 becomes 200, but an explicit 300 stays 300. The maximum is applied
    // last, so it wins over a larger minimum.
    width = std::isnan(explicitWidth) ? mathMin(_maxWidth, mathMax(_minWidth, width)) : explicitWidth;
    height = std::isnan(explicitHeight) ? mathMin(_maxHeight, mathMax(_minHeight, height)) : explicitHeight;
    // Each axis has its own statement because both must be updated; joined by ||, a changed width
    // would skip the height.
    bool resizedWidth = resizeAxis(width, actualWidth, _minTouchWidth, _hitArea.width, _hitArea.x);
    bool resizedHeight = resizeAxis(height, actualHeight, _minTouchHeight, _hitArea.height, _hitArea.y);
    if (!resizedWidth && !resizedHeight)
        return false;
    // Passing false applies the size without asking for another draw; the resize event is sent
    // either way.
    if (canInvalidate)
        invalidate(INVALIDATION_FLAG_SIZE);
    dispatchEventWith(ToolkitEventType::RESIZE, false);
    return true;
}

Rectangle ToolkitControl::getBounds(DisplayObject* targetSpace)
{
    if (targetSpace == this)
        return { 0, 0, actualWidth, actualHeight };
    return utils::transformedBounds(getTransformationMatrix(targetSpace), { 0, 0, actualWidth, actualHeight });
}

DisplayObject* ToolkitControl::hitTest(const Point& localPoint, bool forTouch)
{
    if (_clipRect && !_clipRect->contains(localPoint.x, localPoint.y))
        return nullptr;
    if (_isQuickHitAreaEnabled) {
        if (forTouch && (!visible() || !touchable()))
            return nullptr;
        // The control answers for its whole hit area and its children are not asked. The enlarged
        // touch area counts only in this mode.
        return _hitArea.contains(localPoint.x, localPoint.y) ? this : nullptr;
    }
    return Sprite::hitTest(localPoint, forTouch);
}

void ToolkitControl::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (!_clipRect) {
        Sprite::render(support, parentAlpha);
        return;
    }
    auto* stage = this->stage();
    Rectangle& scissor = *_scissorRect;
    scissor = getBounds(stage);
    scissor.x += _clipRect->x;
    scissor.y += _clipRect->y;
    scissor.width = _clipRect->width;
    scissor.height = _clipRect->height;
    const Rectangle* previous = currentScissorRect;
    // A clip inside another may only narrow it: an outer span of 0 to 100 and an inner one
    // starting at 80 with width 50 leave 80 to 100.
    if (previous)
        scissor = scissor.intersection(*previous);
    scissor.setTo(mathRound(scissor.x), mathRound(scissor.y), mathRound(scissor.width), mathRound(scissor.height));
    const double stageWidth = stage ? stage->stageWidth() : 0;
    const double stageHeight = stage ? stage->stageHeight() : 0;
    // Nothing would show on the stage, so children are skipped too. No scissor state has been
    // touched yet, so there is nothing to restore.
    if (scissor.isEmpty() || scissor.x >= stageWidth || scissor.y >= stageHeight || scissor.x + scissor.width <= 0
        || scissor.y + scissor.height <= 0)
        return;
    // Quads batched so far belong to the old scissor and must be drawn before it changes. The
    // second call below draws this control's own quads while its scissor still applies.
    support.finishQuadBatch();
    support.setScissorRectangle(&scissor);
    currentScissorRect = &scissor;
    Sprite::render(support, parentAlpha);
    support.finishQuadBatch();
    // Siblings drawn next intersect with this value, so it must be the outer scissor again, or
    // null if there was none.
    currentScissorRect = previous;
    support.setScissorRectangle(previous);
}

const runtime::PropertyTable& ToolkitControl::staticPropertyTable()
{
    using runtime::property;
    using runtime::Value;
    static const runtime::PropertyEntry entries[] = {
        { "name", [](runtime::Object& o) -> Value { return static_cast<ToolkitControl&>(o).name(); },
            [](runtime::Object& o, const Value& v) { static_cast<ToolkitControl&>(o).setName(v.toString()); } },
        property<&ToolkitControl::isEnabled, &ToolkitControl::setIsEnabled>("isEnabled"),
        property<&ToolkitControl::isQuickHitAreaEnabled, &ToolkitControl::setIsQuickHitAreaEnabled>("isQuickHitAreaEnabled"),
        property<&ToolkitControl::minTouchWidth, &ToolkitControl::setMinTouchWidth>("minTouchWidth"),
        property<&ToolkitControl::minTouchHeight, &ToolkitControl::setMinTouchHeight>("minTouchHeight"),
        property<&ToolkitControl::minWidth, &ToolkitControl::setMinWidth>("minWidth"),
        property<&ToolkitControl::minHeight, &ToolkitControl::setMinHeight>("minHeight"),
        property<&ToolkitControl::maxWidth, &ToolkitControl::setMaxWidth>("maxWidth"),
        property<&ToolkitControl::maxHeight, &ToolkitControl::setMaxHeight>("maxHeight"),
    };
    static const runtime::PropertyTable table { &Sprite::staticPropertyTable(), entries };
    return table;
}

}
