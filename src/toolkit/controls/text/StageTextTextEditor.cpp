/*
 * Edits text through a native entry that floats on the platform's own stage, and draws a bitmap
 * snapshot of that entry inside the engine's display list while it isn't focused. Being added to
 * the engine stage creates the entry and a hidden mirror text field; being removed destroys both,
 * so the two exist together. Setters only record values and raise flags, draw passes the changes
 * to entry, mirror and snapshot in a fixed order, and render moves the entry and picks which of
 * entry and snapshot is seen. Typing comes back as native events that go through setText, and
 * focus or selection requests wait in _pending until the entry has reported complete.
 */
#include "toolkit/controls/text/StageTextTextEditor.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/utils/MatrixUtil.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Ecma.h"
#include "runtime/Strings.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/text/StageText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/text/StageTextField.h"

namespace toolkit::controls::text {

using engine::core::Engine;
using runtime::Value;
using runtime::ecma::mathRound;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using runtime::text::StageText;
using toolkit::text::StageTextField;

namespace {

constexpr uint32_t KEY_ENTER = 13;
constexpr uint32_t KEY_BACK = 16777238;
// Transparent magenta: what a snapshot shows where the entry draws nothing.
constexpr uint32_t SNAPSHOT_FILL = 0x00FF00FF;

// Both kinds of native entry have the same members; this calls them on whichever it is.
template <class F>
decltype(auto) withEntry(runtime::events::EventDispatcher& entry, F&& f)
{
    // A StageText is recognised by the checked cast; anything else is taken to be a StageTextField
    // without a check, so no third kind of entry may ever be stored in stageText. The callback is
    // compiled for both types and has to return the same type for each, since the return type is
    // deduced from both branches.
    if (auto* native = dynamic_cast<StageText*>(&entry))
        return f(*native);
    return f(static_cast<StageTextField&>(entry));
}

// Null when no engine is current, or when the engine has no native stage. The pointer is borrowed,
// and callers ask for it anew each time rather than keeping it.
runtime::display::Stage* engineNativeStage()
{
    Engine* engine = Engine::current();
    return engine ? engine->nativeStage().get() : nullptr;
}

// Converts stage units to device pixels: at a factor of 2, 100 units are 200 pixels. Without a
// current engine the factor is 1, which keeps the division in refreshStageTextProperties valid.
double contentScaleFactor()
{
    return Engine::current() ? Engine::currentContentScaleFactor() : 1.0;
}

Rectangle engineViewPort()
{
    Engine* engine = Engine::current();
    return engine ? engine->viewPort() : Rectangle();
}

}

// Only the listeners are set up here. The entry and the mirror need a stage, so they are made in
// addedToStageHandler, and until then the setters just record values for the first draw.
StageTextTextEditor::StageTextTextEditor()
{
    _isQuickHitAreaEnabled = true;
    addEventListener(engine::events::Event::ADDED_TO_STAGE, runtime::listener(this, &StageTextTextEditor::addedToStageHandler));
    addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
        runtime::listener(this, &StageTextTextEditor::removedFromStageHandler));
}

StageTextTextEditor::~StageTextTextEditor()
{
    // Never leave the mirror or the native entry on the native stage.
    if (stageText)
        disposeStageText();
    if (_measureTextField && _measureTextField->parent())
        _measureTextField->parent()->removeChild(_measureTextField);
}

// --- properties -----------------------------------------------------------------------

void StageTextTextEditor::setText(std::string_view value)
{
    // Ends the round trip of a keystroke: the entry's change event calls this, and a later draw
    // finds the entry's text already equal. Setting the same text again raises no flag and sends
    // no CHANGE. The new text is stored before the event goes out, so listeners read the new
    // value.
    if (_text == value)
        return;
    _text.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(engine::events::Event::CHANGE);
}

// This setter and the style setters after it don't touch the native entry, so they can be called
// before it exists. The styles flag makes the next draw push the whole set through
// refreshStageTextProperties, which also keeps the mirror in step.
void StageTextTextEditor::setAutoCapitalize(std::string value) { setInvalidating(_autoCapitalize, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setAutoCorrect(bool value) { setInvalidating(_autoCorrect, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setColor(uint32_t value) { setInvalidating(_color, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setDisplayAsPassword(bool value) { setInvalidating(_displayAsPassword, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setEditable(bool value) { setInvalidating(_editable, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setFontFamily(std::string value) { setInvalidating(_fontFamily, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setFontPosture(std::string value) { setInvalidating(_fontPosture, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setFontSize(int32_t value) { setInvalidating(_fontSize, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setFontWeight(std::string value) { setInvalidating(_fontWeight, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setLocale(std::string value) { setInvalidating(_locale, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setMaxChars(int32_t value) { setInvalidating(_maxChars, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setReturnKeyLabel(std::string value) { setInvalidating(_returnKeyLabel, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setSoftKeyboardType(std::string value) { setInvalidating(_softKeyboardType, std::move(value), INVALIDATION_FLAG_STYLES); }
void StageTextTextEditor::setTextAlign(std::string value) { setInvalidating(_textAlign, std::move(value), INVALIDATION_FLAG_STYLES); }

void StageTextTextEditor::setRestrict(Value value)
{
    // Brings the value down to two forms, null or a string, before comparing: undefined becomes
    // null, and a number 12 becomes "12". Comparing the raw value would flag the styles again for
    // something that is already stored. An empty string stays distinct from null.
    if (value.isNullish())
        value = nullptr;
    else if (!value.isString())
        value = value.toString();
    if (_restrict.strictEquals(value) || (_restrict.isNull() && value.isNull()))
        return;
    _restrict = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// The native entry is not a child of this control and doesn't move with it, so a move has to lead
// to refreshViewPort. A move of an ancestor raises no flag here; render notices that one by
// comparing global positions.
void StageTextTextEditor::setX(double value)
{
    ToolkitControl::setX(value);
    invalidate(INVALIDATION_FLAG_POSITION);
}

void StageTextTextEditor::setY(double value)
{
    ToolkitControl::setY(value);
    invalidate(INVALIDATION_FLAG_POSITION);
}

// --- focus and selection --------------------------------------------------------------

void StageTextTextEditor::setFocus(const Point* position)
{
    // A request made too early keeps only the wish for focus, not the position. When draw replays
    // it, setFocus runs without a position and the caret goes to the end of the text.
    if (!stageText || !_stageTextIsComplete) {
        _pending.focus = true;
        return;
    }
    // Without a position the caret goes to the end. With one, the mirror finds the character,
    // because it holds the same text in stage units. The mirror can be used unchecked from here
    // on, since it exists whenever stageText does.
    bool caretAtEnd = !position;
    if (position) {
        const double x = position->x;
        if (x < 0) {
            _savedSelectionIndex = 0;
        } else {
            _savedSelectionIndex = _measureTextField->getCharIndexAtPoint(x, position->y);
            // For a character spanning 10 to 20, a touch at x 17 is 3 from the right edge and 7
            // from the left, so the index goes up by one and the caret lands after it. A touch at
            // 13 leaves the index alone. An index with no character has no boundaries and stays as
            // it is.
            if (auto bounds = _measureTextField->getCharBoundaries(_savedSelectionIndex)) {
                // A touch on a character's right half puts the caret after it.
                if (bounds->right() - x < x - bounds->left())
                    ++_savedSelectionIndex;
            }
            // An index of -1 means no character was hit. Only a touch to the right of the text
            // then counts as its end; elsewhere the index stays -1 and focusIn leaves the caret to
            // the entry.
            caretAtEnd = _savedSelectionIndex == -1 && x > _measureTextField->textWidth();
        }
    }
    if (caretAtEnd) {
        _savedSelectionIndex = _measureTextField->length();
        selectRange(_savedSelectionIndex, _savedSelectionIndex);
    }
    // The index is saved before focus is assigned because stageText_focusInHandler applies it.
    // Assigning focus first could run that handler with a stale index.
    withEntry(*stageText, [](auto& entry) { entry.assignFocus(); });
}

// Goes straight to the entry once it is complete and is otherwise kept in _pending. Equal indices
// place a bare caret, which is how the focus code uses it.
void StageTextTextEditor::selectRange(int32_t startIndex, int32_t endIndex)
{
    if (stageText && _stageTextIsComplete) {
        withEntry(*stageText, [&](auto& entry) { entry.selectRange(startIndex, endIndex); });
        return;
    }
    _pending.select(startIndex, endIndex);
}

// Replays through the public methods, so their readiness check applies again: while the entry is
// not complete, the requests go back into _pending. The complete event flags everything, and the
// draw that follows can deliver them.
void StageTextTextEditor::doPendingActions()
{
    _pending.apply([this] { setFocus(); }, [this](int32_t start, int32_t end) { selectRange(start, end); });
}

// --- drawing --------------------------------------------------------------------------

void StageTextTextEditor::draw()
{
    // Off the stage there is no entry to update. Nothing is lost, because addedToStageHandler
    // flags everything once a new entry exists.
    if (!stageText)
        return;
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool positionInvalid = isInvalid(INVALIDATION_FLAG_POSITION);
    const bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);

    if (stylesInvalid)
        refreshStageTextProperties();
    // The entry is written only when its text differs, so text that was just typed is not set
    // again under the user's caret. The mirror takes the entry's text rather than _text, so that
    // it measures what the entry really holds.
    if (dataInvalid) {
        withEntry(*stageText, [&](auto& entry) {
            if (entry.text() != _text)
                entry.setText(_text);
            _measureTextField->setText(entry.text());
        });
    }
    // After the styles, so that a disabled editor is never editable.
    if (stateInvalid)
        withEntry(*stageText, [&](auto& entry) { entry.setEditable(_isEnabled); });
    // Has to come before the snapshot, which takes its pixel size from the entry's viewport. Scale
    // and size both enter the viewport, so it is worked out again for every flag except data.
    if (positionInvalid || sizeInvalid || stylesInvalid || skinInvalid || stateInvalid)
        refreshViewPort();
    // No snapshot is taken during editing, when the live entry is what is seen. A new bitmap and
    // texture are needed only on a size change or the first time; a change of text or style at the
    // same size refills the existing ones. Empty text hides the snapshot, and render then shows
    // the entry instead.
    if ((stylesInvalid || dataInvalid || sizeInvalid) && !_stageTextHasFocus) {
        const bool hasText = !_text.empty();
        if (hasText)
            refreshSnapshot(sizeInvalid || !textSnapshotBitmapData);
        if (textSnapshot)
            textSnapshot->setVisible(hasText);
    }
    // Last, so that a replayed focus or selection meets an entry that already has its text, styles
    // and viewport. A selection applied before the text was set would refer to the old text.
    doPendingActions();
}

void StageTextTextEditor::refreshStageTextProperties()
{
    withEntry(*stageText, [&](auto& entry) {
        entry.setAutoCapitalize(_autoCapitalize);
        entry.setAutoCorrect(_autoCorrect);
        entry.setColor(_color);
        entry.setDisplayAsPassword(_displayAsPassword);
        // A disabled editor stays read-only whatever its editable style says.
        entry.setEditable(_editable && _isEnabled);
        entry.setFontFamily(_fontFamily);
        entry.setFontPosture(_fontPosture);
        entry.setFontSize(_fontSize);
        entry.setFontWeight(_fontWeight);
        entry.setLocale(_locale);
        entry.setMaxChars(_maxChars);
        entry.setRestrict(_restrict);
        entry.setReturnKeyLabel(_returnKeyLabel);
        entry.setSoftKeyboardType(_softKeyboardType);
        entry.setTextAlign(_textAlign);
    });

    // The mirror has to follow each style that affects where characters fall, or setFocus would
    // turn a touch into the wrong index. A font size of 24 at a scale factor of 2 gives the entry
    // 24 and the mirror 12.
    _measureTextField->setDisplayAsPassword(_displayAsPassword);
    _measureTextField->setMaxChars(_maxChars);
    _measureTextField->setRestrict(_restrict);
    auto format = _measureTextField->defaultTextFormat();
    format->setColor(_color);
    format->setFont(_fontFamily.empty() ? Value(nullptr) : Value(_fontFamily));
    format->setItalic(_fontPosture == "italic");
    // The mirror measures in stage units, the native entry in device pixels.
    format->setSize(_fontSize / contentScaleFactor());
    format->setBold(_fontWeight == "bold");
    format->setAlign(_textAlign == "start" ? "left" : _textAlign == "end" ? "right" : _textAlign);
    // Both calls are needed: the default format covers text set later, while setTextFormat
    // restyles the text that is already in the mirror.
    _measureTextField->setDefaultTextFormat(format);
    _measureTextField->setTextFormat(format);
}

void StageTextTextEditor::refreshViewPort()
{
    withEntry(*stageText, [&](auto& entry) {
        Rectangle viewPort = entry.viewPort();
        // The entry joins the native stage here, on its first draw, and not when it is created. It
        // is still invisible at that point, so it doesn't flash at an unset position.
        if (!entry.stage())
            entry.setStage(engineNativeStage());

        // The control's origin in engine stage units. It is remembered so that render can tell
        // whether the control has moved since the entry was last placed.
        const Point global = engine::utils::MatrixUtil::transformCoords(getTransformationMatrix(stage()), 0, 0);
        _oldGlobalX = global.x;
        _oldGlobalY = global.y;

        const Rectangle engineRect = engineViewPort();
        const double scaleFactor = contentScaleFactor();
        // From stage units to native pixels: with the engine viewport at 0, a global x of 10.3 and
        // a factor of 2, the entry goes to 20.6, rounded to 21. A width of 100 at scale 1 becomes
        // 200. The lower bound of 1 also covers zero sizes and negative scales.
        viewPort.x = mathRound(engineRect.x + global.x * scaleFactor);
        viewPort.y = mathRound(engineRect.y + global.y * scaleFactor);
        viewPort.width = mathRound(runtime::ecma::mathMax(1, actualWidth * scaleFactor * scaleX()));
        viewPort.height = mathRound(runtime::ecma::mathMax(1, actualHeight * scaleFactor * scaleY()));
        // The lower bound doesn't catch NaN, because the maximum of 1 and NaN is NaN. If either
        // side is NaN, both fall back to 1, so the entry never gets a viewport size that isn't a
        // number.
        if (std::isnan(viewPort.width) || std::isnan(viewPort.height)) {
            viewPort.width = 1;
            viewPort.height = 1;
        }
        entry.setViewPort(viewPort);
    });
}

void StageTextTextEditor::render(engine::core::RenderSupport& support, double parentAlpha)
{
    const Matrix stageMatrix = getTransformationMatrix(stage());
    if (stageText) {
        const Point global = engine::utils::MatrixUtil::transformCoords(stageMatrix, 0, 0);
        // Catches moves that reach the control from its ancestors, such as a scrolling container,
        // without any flag being raised here. Only the position is updated; width and height stay
        // as refreshViewPort left them.
        if (global.x != _oldGlobalX || global.y != _oldGlobalY) {
            _oldGlobalX = global.x;
            _oldGlobalY = global.y;
            const Rectangle engineRect = engineViewPort();
            const double scaleFactor = contentScaleFactor();
            withEntry(*stageText, [&](auto& entry) {
                Rectangle viewPort = entry.viewPort();
                viewPort.x = mathRound(engineRect.x + global.x * scaleFactor);
                viewPort.y = mathRound(engineRect.y + global.y * scaleFactor);
                entry.setViewPort(viewPort);
            });
        }
    }
    if (textSnapshot)
        snapSnapshot(stageMatrix);
    if (stageText) {
        // In the same pass in which the snapshot's visibility changes.
        const bool entryVisible = textSnapshot ? !textSnapshot->visible() : _stageTextHasFocus;
        // Exactly one of the two is shown once a snapshot exists. Before the first snapshot the
        // entry is visible only while it has focus. Changing it here, just before the children are
        // drawn, avoids a frame with both or neither.
        withEntry(*stageText, [&](auto& entry) { entry.setVisible(entryVisible); });
    }
    ToolkitControl::render(support, parentAlpha);
}

// Shifts the image by the fraction that its parent's position is off a whole stage unit: with tx
// 10.3 it is placed at -0.3 and, in an unscaled editor, lands on 10. Because tx changes with every
// move, render repeats this before drawing.
void StageTextTextEditor::snapSnapshot(const Matrix& stageMatrix)
{
    textSnapshot->setX(mathRound(stageMatrix.tx) - stageMatrix.tx);
    textSnapshot->setY(mathRound(stageMatrix.ty) - stageMatrix.ty);
}

void StageTextTextEditor::refreshSnapshot(bool forceNew)
{
    if (forceNew) {
        const Rectangle viewPort = withEntry(*stageText, [](auto& entry) { return entry.viewPort(); });
        const int32_t width = runtime::ecma::toInt32(viewPort.width);
        const int32_t height = runtime::ecma::toInt32(viewPort.height);
        // A bitmap can't have an empty side. Returning here keeps the earlier snapshot, if there
        // is one.
        if (width <= 0 || height <= 0)
            return;
        // A forced refresh at an unchanged size keeps the bitmap and replaces only the texture
        // below. A bitmap of another size is disposed first, which frees its pixels at once.
        if (!textSnapshotBitmapData || textSnapshotBitmapData->width() != width
            || textSnapshotBitmapData->height() != height) {
            if (textSnapshotBitmapData)
                textSnapshotBitmapData->dispose();
            textSnapshotBitmapData = runtime::make<runtime::display::BitmapData>(width, height, true, SNAPSHOT_FILL);
        }
    }
    if (!textSnapshotBitmapData)
        return;
    // The bitmap is reused between snapshots, so the earlier picture has to be wiped or the old
    // glyphs would show through around the new ones.
    textSnapshotBitmapData->fillRect(textSnapshotBitmapData->rect(), SNAPSHOT_FILL);
    withEntry(*stageText, [&](auto& entry) { entry.drawViewPortToBitmapData(textSnapshotBitmapData.get()); });

    using engine::textures::Texture;
    const double scaleFactor = contentScaleFactor();
    if (!textSnapshot) {
        // The bitmap is in device pixels; passing the scale factor makes a 200 pixel picture cover
        // 100 stage units at a factor of 2, the same area as the entry.
        textSnapshot = runtime::make<engine::display::Image>(
            Texture::fromBitmapData(textSnapshotBitmapData, false, false, scaleFactor));
        addChild(textSnapshot);
    } else if (forceNew) {
        // The old texture is released before its only use here is replaced. The image keeps the
        // size of its former texture until readjustSize is called, so leaving that out would
        // stretch the new picture.
        textSnapshot->texture()->dispose();
        textSnapshot->setTexture(Texture::fromBitmapData(textSnapshotBitmapData, false, false, scaleFactor));
        textSnapshot->readjustSize();
    } else {
        // Same size: refill the GPU texture in place. The native texture may be larger
        // than the picture (power-of-two sides); it gets a canvas of its own size, since
        // an upload of a smaller picture fails.
        const auto& texture = textSnapshot->texture();
        engine::textures::ConcreteTexture* root = texture->root();
        auto upload = textSnapshotBitmapData;
        // A 200 by 40 picture in a 256 by 64 texture, for example, is copied to the top left
        // corner of a transparent 256 by 64 canvas. When the sizes match, the snapshot bitmap is
        // uploaded as it is.
        if (root && (root->nativeWidth() != upload->width() || root->nativeHeight() != upload->height())) {
            upload = runtime::make<runtime::display::BitmapData>(runtime::ecma::toInt32(root->nativeWidth()),
                runtime::ecma::toInt32(root->nativeHeight()), true, 0);
            upload->copyPixels(*textSnapshotBitmapData, textSnapshotBitmapData->rect(), Point(0, 0));
        }
        // Registers the current picture for restoring after a lost GPU context; otherwise the
        // texture would come back with an earlier one.
        if (root && Engine::handleLostContext())
            root->restoreOnLostContext(upload);
        if (texture->base())
            Texture::uploadBitmapData(*texture->base(), *upload, false);
        // The image and its texture stay the same objects: nothing else tells a still stage
        // that the picture changed.
        markStageChanged();
    }
    snapSnapshot(getTransformationMatrix(stage()));
}

// --- stage life -----------------------------------------------------------------------

void StageTextTextEditor::addedToStageHandler(engine::events::Event&)
{
    runtime::display::Stage* nativeStage = engineNativeStage();
    // removedFromStageHandler drops the mirror, so it is normally built afresh here. The mirror is
    // never shown and takes no mouse input; it only answers questions about character positions.
    // Its line breaking follows the same multilineEntry setting as the entry, so that indices
    // agree.
    if (_measureTextField) {
        if (!_measureTextField->parent() && nativeStage)
            nativeStage->addChild(_measureTextField);
    } else {
        _measureTextField = runtime::make<runtime::text::TextField>();
        _measureTextField->setVisible(false);
        _measureTextField->setMouseWheelEnabled(false);
        _measureTextField->setMouseEnabled(false);
        _measureTextField->setAutoSize("left");
        _measureTextField->setMultiline(multilineEntry());
        _measureTextField->setWordWrap(multilineEntry());
        _measureTextField->setEmbedFonts(false);
        _measureTextField->setDefaultTextFormat(
            runtime::make<runtime::text::TextFormat>(nullptr, 11, 0x000000u, false, false, false));
        if (nativeStage)
            nativeStage->addChild(_measureTextField);
    }

    // Each new entry has to report complete by itself. Resetting this first makes focus and
    // selection requests queue again after the control returns to the stage.
    _stageTextIsComplete = false;
    runtime::Ref<runtime::events::EventDispatcher> entry;
    try {
        // The class is looked up by name at run time. A failed lookup, a failed construction or a
        // result of another type all end with a null entry, and the StageTextField below takes
        // over.
        const auto& stageTextClass = runtime::ClassRegistry::getClass("runtime.text.StageText");
        const Value options[] = { Value(runtime::ClassRegistry::newInstance("runtime.text.StageTextInitOptions",
            std::array { Value(multilineEntry()) })) };
        // Anything but the platform's entry would not have the members used here.
        entry = std::dynamic_pointer_cast<StageText>(stageTextClass(options));
    } catch (const std::exception&) {
        entry = nullptr;
    }
    if (!entry) {
        Value options = Value::newObject();
        options.set("multiline", multilineEntry());
        entry = runtime::make<StageTextField>(options);
    }
    stageText = entry;
    // Hidden until render decides between entry and snapshot.
    withEntry(*stageText, [](auto& e) { e.setVisible(false); });
    stageText->addEventListener("change", runtime::listener(this, &StageTextTextEditor::stageText_changeHandler));
    stageText->addEventListener("keyDown", runtime::listener(this, &StageTextTextEditor::stageText_keyDownHandler));
    stageText->addEventListener("focusIn", runtime::listener(this, &StageTextTextEditor::stageText_focusInHandler));
    stageText->addEventListener("focusOut", runtime::listener(this, &StageTextTextEditor::stageText_focusOutHandler));
    stageText->addEventListener("complete", runtime::listener(this, &StageTextTextEditor::stageText_completeHandler));
    // The new entry knows none of the recorded values, so the next draw has to push styles, text,
    // state and viewport, and take a new snapshot.
    invalidate(INVALIDATION_FLAG_ALL);
}

void StageTextTextEditor::removedFromStageHandler(engine::events::Event&)
{
    if (_measureTextField) {
        if (_measureTextField->parent())
            _measureTextField->parent()->removeChild(_measureTextField);
        _measureTextField = nullptr;
    }
    if (stageText)
        disposeStageText();
}

// Needs a non-null stageText. The listeners go first, so that events sent while the entry is torn
// down no longer reach this control. The reference is cleared last, which is what the other
// methods test.
void StageTextTextEditor::disposeStageText()
{
    stageText->removeEventListener("change", runtime::listener(this, &StageTextTextEditor::stageText_changeHandler));
    stageText->removeEventListener("keyDown", runtime::listener(this, &StageTextTextEditor::stageText_keyDownHandler));
    stageText->removeEventListener("focusIn", runtime::listener(this, &StageTextTextEditor::stageText_focusInHandler));
    stageText->removeEventListener("focusOut", runtime::listener(this, &StageTextTextEditor::stageText_focusOutHandler));
    stageText->removeEventListener("complete", runtime::listener(this, &StageTextTextEditor::stageText_completeHandler));
    withEntry(*stageText, [](auto& entry) {
        entry.setStage(nullptr);
        entry.dispose();
    });
    stageText = nullptr;
}

// Leaves the references null, so a later removal from the stage or the destructor finds nothing
// more to release. The native parts go before the base class is disposed.
void StageTextTextEditor::dispose()
{
    if (textSnapshotBitmapData) {
        textSnapshotBitmapData->dispose();
        textSnapshotBitmapData = nullptr;
    }
    if (stageText)
        disposeStageText();
    if (_measureTextField) {
        if (_measureTextField->parent())
            _measureTextField->parent()->removeChild(_measureTextField);
        _measureTextField = nullptr;
    }
    ToolkitControl::dispose();
}

// --- native entry events --------------------------------------------------------------

void StageTextTextEditor::stageText_changeHandler(runtime::events::Event&)
{
    if (stageText)
        setText(withEntry(*stageText, [](auto& entry) { return entry.text(); }));
}

void StageTextTextEditor::stageText_keyDownHandler(runtime::events::KeyboardEvent& event)
{
    if (event.keyCode() == KEY_ENTER) {
        dispatchEventWith(core::ToolkitEventType::ENTER);
    } else if (event.keyCode() == KEY_BACK) {
        // The default action of the key is cancelled and focus moves to the native stage itself.
        // That takes it from the entry, whose focusOut event then does the switch back to the
        // snapshot.
        event.preventDefault();
        if (runtime::display::Stage* nativeStage = engineNativeStage())
            nativeStage->setFocus(nativeStage);
    }
}

void StageTextTextEditor::stageText_focusInHandler(runtime::events::Event&)
{
    _stageTextHasFocus = true;
    if (textSnapshot)
        textSnapshot->setVisible(false);
    // The index saved by setFocus is used once. It is reset to -1 before the selection is made, so
    // a later focus that didn't come through setFocus doesn't jump to an old position.
    if (_savedSelectionIndex >= 0) {
        const int32_t index = _savedSelectionIndex;
        _savedSelectionIndex = -1;
        selectRange(index, index);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
    dispatchEventWith(core::ToolkitEventType::FOCUS_IN);
}

void StageTextTextEditor::stageText_focusOutHandler(runtime::events::Event&)
{
    _stageTextHasFocus = false;
    if (stageText)
        withEntry(*stageText, [](auto& entry) { entry.selectRange(1, 1); });
    // The data flag is what makes draw take a new snapshot of the text just edited; the skin flag
    // alone would only refresh the viewport. Focus has to be marked as lost before that draw,
    // since it skips the snapshot while focused.
    invalidate(INVALIDATION_FLAG_DATA);
    invalidate(INVALIDATION_FLAG_SKIN);
    dispatchEventWith(core::ToolkitEventType::FOCUS_OUT);
}

void StageTextTextEditor::stageText_completeHandler(runtime::events::Event&)
{
    // Complete matters once per entry. Everything is flagged again so that a draw follows, in
    // which the waiting focus and selection requests are carried out.
    stageText->removeEventListener("complete", runtime::listener(this, &StageTextTextEditor::stageText_completeHandler));
    invalidate(INVALIDATION_FLAG_ALL);
    _stageTextIsComplete = true;
}

// --- named properties -----------------------------------------------------------------

const runtime::PropertyTable& StageTextTextEditor::staticPropertyTable()
{
    using runtime::property;
    using E = StageTextTextEditor;
    // Access to the properties by name, built once on first use. The accessors cast the object
    // without a check, so the table must be used only with instances of this class. A null
    // fontFamily becomes an empty string, which refreshStageTextProperties turns back into a null
    // font for the mirror.
    static const runtime::PropertyEntry entries[] = {
        // A null text is the empty text, not "null".
        { "text", [](runtime::Object& o) -> Value { return static_cast<E&>(o).text(); },
            [](runtime::Object& o, const Value& v) { static_cast<E&>(o).setText(v.isNullish() ? std::string() : v.toString()); } },
        property<&E::autoCapitalize, &E::setAutoCapitalize>("autoCapitalize"),
        property<&E::autoCorrect, &E::setAutoCorrect>("autoCorrect"),
        property<&E::color, &E::setColor>("color"),
        property<&E::displayAsPassword, &E::setDisplayAsPassword>("displayAsPassword"),
        property<&E::editable, &E::setEditable>("editable"),
        { "fontFamily", [](runtime::Object& o) -> Value { return static_cast<E&>(o).fontFamily(); },
            [](runtime::Object& o, const Value& v) { static_cast<E&>(o).setFontFamily(v.isNullish() ? std::string() : v.toString()); } },
        property<&E::fontPosture, &E::setFontPosture>("fontPosture"),
        property<&E::fontSize, &E::setFontSize>("fontSize"),
        property<&E::fontWeight, &E::setFontWeight>("fontWeight"),
        property<&E::locale, &E::setLocale>("locale"),
        property<&E::maxChars, &E::setMaxChars>("maxChars"),
        property<&E::restrict, &E::setRestrict>("restrict"),
        property<&E::returnKeyLabel, &E::setReturnKeyLabel>("returnKeyLabel"),
        property<&E::softKeyboardType, &E::setSoftKeyboardType>("softKeyboardType"),
        property<&E::textAlign, &E::setTextAlign>("textAlign"),
    };
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
