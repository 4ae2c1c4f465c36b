/*
 * Keeps the text, skins, padding and editor settings as plain values and carries them to the child
 * editor and the background when draw() runs. Setters mark what changed with an invalidation flag,
 * and draw() turns the flags into work in a fixed order: editor, text, enabled state, background,
 * size, layout. The editor is first made inside draw(), so focus and selection asked for earlier
 * wait in _pending and are replayed at its end. Editor events return through the textEditor_
 * handlers, which update the text, the focus flag and the state, and pass the news on to outside
 * listeners.
 */
#include "toolkit/controls/TextInput.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "runtime/Errors.h"
#include "runtime/Strings.h"
#include "runtime/ui/Mouse.h"
#include "toolkit/core/ITextEditor.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"

namespace toolkit::controls {

using engine::display::DisplayObject;
using engine::events::TouchPhase;
using runtime::Value;

namespace {

// Touches of one event; shared by all text inputs and used only inside one handler call.
engine::events::TouchList& helperTouches()
{
    static engine::events::TouchList touches;
    return touches;
}

}

TextInput::TextInput()
{
    _isQuickHitAreaEnabled = true;
    addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TextInput::touchHandler));
}

// --- properties -----------------------------------------------------------------------

void TextInput::setText(std::string_view value)
{
    // This test also ends the round trip with the editor: when draw() writes _text into the editor
    // and the editor answers with "change", the handler comes back here with equal text, so no
    // second CHANGE goes out.
    if (_text == value)
        return;
    _text.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(engine::events::Event::CHANGE);
}

// The present editor stays until the next draw, where createTextEditor() replaces it. The text
// survives the switch, because draw() writes _text into the new editor.
void TextInput::setTextEditorFactory(TextEditorFactory value) { setInvalidating(_textEditorFactory, std::move(value), INVALIDATION_FLAG_TEXT_EDITOR); }

// Swaps the object in one of the three skin slots. A skin that leaves is removed from the child
// list without being disposed, so whoever supplied it can use it again.
void TextInput::replaceSkin(Skin& skin, const Skin& sibling1, const Skin& sibling2, const Skin& value)
{
    if (value == skin)
        return;
    // One object may serve as two skins: it stays while the other still uses it.
    if (skin && skin != sibling1 && skin != sibling2) {
        // currentBackground is a raw pointer, so it is cleared before the slot lets go of the
        // object it points to; refreshBackground() picks a new one.
        if (currentBackground == skin.get())
            currentBackground = nullptr;
        removeChild(skin.get());
    }
    skin = value;
    // A skin that is already a child through another slot keeps its visibility. A new one starts
    // hidden and untouchable until layout() shows the chosen background, and index 0 puts it
    // behind the editor.
    if (skin && skin->parent() != this) {
        skin->setVisible(false);
        skin->setTouchable(false);
        addChildAt(skin, 0);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundSkin(const Skin& value)
{
    replaceSkin(_backgroundSkin, _backgroundFocusedSkin, _backgroundDisabledSkin, value);
}

void TextInput::setBackgroundFocusedSkin(const Skin& value)
{
    replaceSkin(_backgroundFocusedSkin, _backgroundSkin, _backgroundDisabledSkin, value);
}

void TextInput::setBackgroundDisabledSkin(const Skin& value)
{
    replaceSkin(_backgroundDisabledSkin, _backgroundSkin, _backgroundFocusedSkin, value);
}

// The styles flag makes the next draw run layout() with the new padding; it also sends the editor
// properties again.
void TextInput::setPaddingTop(double value) { setInvalidating(_padding.top, value, INVALIDATION_FLAG_STYLES); }
void TextInput::setPaddingRight(double value) { setInvalidating(_padding.right, value, INVALIDATION_FLAG_STYLES); }
void TextInput::setPaddingBottom(double value) { setInvalidating(_padding.bottom, value, INVALIDATION_FLAG_STYLES); }
void TextInput::setPaddingLeft(double value) { setInvalidating(_padding.left, value, INVALIDATION_FLAG_STYLES); }

const runtime::Ref<core::PropertyProxy>& TextInput::textEditorProperties()
{
    if (!_textEditorProperties)
        _textEditorProperties = runtime::make<core::PropertyProxy>(runtime::listener(this, &TextInput::childProperties_onChange));
    return _textEditorProperties;
}

void TextInput::setTextEditorProperties(const Value& value)
{
    if (core::PropertyProxy::replace(_textEditorProperties, value, runtime::listener(this, &TextInput::childProperties_onChange)))
        invalidate(INVALIDATION_FLAG_STYLES);
}

// The name of the changed property is not used: refreshTextEditorProperties() sends the whole set
// again on the next draw.
void TextInput::childProperties_onChange(core::PropertyProxy*, const Value&)
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

// --- focus and selection --------------------------------------------------------------

void TextInput::setFocus()
{
    // Before the first draw there is no editor, so the wish is remembered and carried out by
    // doPendingActions().
    if (textEditor)
        textEditor->setFocus();
    else
        _pending.focus = true;
}

void TextInput::selectRange(int32_t startIndex, int32_t endIndex)
{
    // The end is filled in before the checks, so selectRange(3) is tested and applied as 3 to 3.
    if (endIndex < 0)
        endIndex = startIndex;
    if (startIndex < 0)
        throw runtime::RangeError("Expected start index >= 0. Received " + std::to_string(startIndex) + ".");
    const int32_t length = runtime::str::length(_text);
    if (endIndex > length)
        throw runtime::RangeError(
            "Expected start index > " + std::to_string(length) + ". Received " + std::to_string(endIndex) + ".");
    if (textEditor) {
        textEditor->selectRange(startIndex, endIndex);
        return;
    }
    // A parked range goes through selectRange() again when it is replayed, so it is then checked
    // against the text of that moment.
    _pending.select(startIndex, endIndex);
}

void TextInput::doPendingActions()
{
    _pending.apply(
        [this] {
            if (textEditor)
                textEditor->setFocus();
        },
        [this](int32_t start, int32_t end) { selectRange(start, end); });
}

// --- drawing --------------------------------------------------------------------------

void TextInput::draw()
{
    // The flags are read once, before any step runs, so a step that invalidates the control during
    // this draw does not change which later steps are taken.
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool textEditorInvalid = isInvalid(INVALIDATION_FLAG_TEXT_EDITOR);

    // A new editor knows nothing of the control yet, which is why textEditorInvalid also forces
    // the text, enabled state, background and layout steps below.
    if (textEditorInvalid) {
        createTextEditor();
        refreshTextEditorProperties();
    } else if (stylesInvalid) {
        refreshTextEditorProperties();
    }
    if (textEditorInvalid || dataInvalid)
        textEditor->setText(_text);
    if (textEditorInvalid || stateInvalid) {
        textEditor->setIsEnabled(_isEnabled);
        // touchHandler() returns early while the control is disabled and would not notice the
        // pointer leaving, so the cursor is given back here.
        if (!_isEnabled)
            restoreMouseCursor();
    }
    if (textEditorInvalid || stateInvalid || skinInvalid)
        refreshBackground();
    // The call stands first in the expression: the other way round, a size flag already set would
    // short-circuit it and skip the measuring. It follows refreshBackground(), which records the
    // skin size it uses.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (textEditorInvalid || sizeInvalid || stylesInvalid || skinInvalid || stateInvalid)
        layout();
    // Runs last, when the editor has its text and size, so a replayed selection applies to the
    // current text.
    doPendingActions();
}

void TextInput::createTextEditor()
{
    // The listeners come off before the old editor is removed and disposed, so events it sends
    // while going away do not reach this control. The member is cleared before the factory runs;
    // if that fails, no disposed editor is left behind.
    if (textEditor) {
        DisplayObject* old = textEditor->displayObject();
        old->removeEventListener("change", runtime::listener(this, &TextInput::textEditor_changeHandler));
        old->removeEventListener("enter", runtime::listener(this, &TextInput::textEditor_enterHandler));
        old->removeEventListener("focusIn", runtime::listener(this, &TextInput::textEditor_focusInHandler));
        old->removeEventListener("focusOut", runtime::listener(this, &TextInput::textEditor_focusOutHandler));
        removeChild(old, true);
        textEditor = nullptr;
    }
    const TextEditorFactory& factory = _textEditorFactory ? _textEditorFactory : defaultTextEditorFactory;
    runtime::Ref<core::ITextEditor> editor = factory ? factory() : nullptr;
    // One test covers a missing factory, a factory that returned null and an editor that is not a
    // display object. textEditor is set only after it passes.
    auto editorObject = std::dynamic_pointer_cast<DisplayObject>(editor);
    if (!editorObject)
        throw runtime::TypeError("Type Coercion failed: the text editor factory did not return an ITextEditor.", 1034);
    textEditor = std::move(editor);
    editorObject->addEventListener("change", runtime::listener(this, &TextInput::textEditor_changeHandler));
    editorObject->addEventListener("enter", runtime::listener(this, &TextInput::textEditor_enterHandler));
    editorObject->addEventListener("focusIn", runtime::listener(this, &TextInput::textEditor_focusInHandler));
    editorObject->addEventListener("focusOut", runtime::listener(this, &TextInput::textEditor_focusOutHandler));
    addChild(editorObject);
}

void TextInput::refreshTextEditorProperties()
{
    auto* target = textEditor->displayObject();
    // A copy: writing a property may run code that changes the proxy.
    const auto entries = textEditorProperties()->entries();
    for (const auto& [name, value] : entries) {
        // Editors from different factories offer different properties, so a name this one lacks is
        // skipped.
        if (!target->hasProperty(name))
            continue;
        // The size is worked out from the proxy's value each time, so repeated refreshes do not
        // multiply it twice: 14 at a scale factor of 2 gives 28 on every pass. NaN becomes 0, and
        // without a current engine the factor is 1.
        if (name == FONT_SIZE) {
            double size = value.toNumber();
            if (std::isnan(size))
                size = 0;
            const double scaleFactor = engine::core::Engine::current() ? engine::core::Engine::currentContentScaleFactor() : 1.0;
            target->setProperty(name, Value(size * scaleFactor));
        } else {
            target->setProperty(name, value);
        }
    }
}

void TextInput::refreshBackground()
{
    // The disabled skin wins over the focused one. A disabled control without a disabled skin
    // still shows the focused skin while its editor has focus, and otherwise the normal skin,
    // which may be null.
    const bool useDisabledBackground = !_isEnabled && _backgroundDisabledSkin;
    const bool useFocusBackground = _textEditorHasFocus && _backgroundFocusedSkin;
    currentBackground = _backgroundSkin.get();
    if (useDisabledBackground) {
        currentBackground = _backgroundDisabledSkin.get();
    } else if (useFocusBackground) {
        currentBackground = _backgroundFocusedSkin.get();
    } else {
        // An object that also serves as the normal skin is hidden here too. layout() makes it
        // visible again, and a draw that runs this method runs layout() as well.
        for (const Skin* skin : { &_backgroundFocusedSkin, &_backgroundDisabledSkin }) {
            if (*skin) {
                (*skin)->setVisible(false);
                (*skin)->setTouchable(false);
            }
        }
    }
    if (useDisabledBackground || useFocusBackground) {
        // Every skin but the chosen one goes, or a focused skin shown earlier would stay
        // over the disabled one.
        for (const Skin* skin : { &_backgroundSkin, &_backgroundFocusedSkin, &_backgroundDisabledSkin }) {
            if (*skin && skin->get() != currentBackground) {
                (*skin)->setVisible(false);
                (*skin)->setTouchable(false);
            }
        }
    }
    // The size is read before layout() stretches the skin; afterwards it would be the control's
    // own size.
    if (currentBackground) {
        // The first background measured is the control's natural size for good.
        if (std::isnan(_originalSkinWidth))
            _originalSkinWidth = currentBackground->width();
        if (std::isnan(_originalSkinHeight))
            _originalSkinHeight = currentBackground->height();
    }
}

// NaN marks a dimension nobody has set. With an explicit width of 200 and a first skin 40 high,
// the control becomes 200 by 40.
bool TextInput::autoSizeIfNeeded()
{
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    return setSizeInternal(needsWidth ? _originalSkinWidth : explicitWidth,
        needsHeight ? _originalSkinHeight : explicitHeight, false);
}

void TextInput::layout()
{
    // The background fills the whole control, while the editor is inset by the padding: a width of
    // 200 with 10 on each side leaves it 180.
    if (currentBackground) {
        currentBackground->setVisible(true);
        currentBackground->setTouchable(true);
        currentBackground->setWidth(actualWidth);
        currentBackground->setHeight(actualHeight);
    }
    textEditor->displayObject()->setX(_padding.left);
    textEditor->displayObject()->setY(_padding.top);
    textEditor->setWidth(actualWidth - _padding.left - _padding.right);
    textEditor->setHeight(actualHeight - _padding.top - _padding.bottom);
}

// --- touches --------------------------------------------------------------------------

void TextInput::restoreMouseCursor()
{
    // _oldMouseCursor has a value only while this control has its own cursor showing. Emptying it
    // makes further calls do nothing, so a cursor set later by someone else is left alone.
    if (runtime::ui::Mouse::supportsCursor() && _oldMouseCursor) {
        runtime::ui::Mouse::setCursor(*_oldMouseCursor);
        _oldMouseCursor.reset();
    }
}

void TextInput::touchHandler(engine::events::TouchEvent& event)
{
    // Forgetting the touch here keeps a press made before disabling from giving focus once the
    // control is enabled again.
    if (!_isEnabled) {
        _touchPointID = -1;
        return;
    }
    auto& touches = helperTouches();
    touches.clear();
    event.getTouches(this, {}, touches);
    if (touches.empty()) {
        // The pointer left the control.
        restoreMouseCursor();
        return;
    }
    // With no touch followed yet, the first one that began is taken and its id kept; -1 means
    // none.
    if (_touchPointID < 0) {
        for (const auto& touch : touches) {
            if (touch->phase() == TouchPhase::BEGAN) {
                _touchPointID = touch->id();
                break;
            }
            if (touch->phase() == TouchPhase::HOVER) {
                // Hover events repeat, so the cursor is saved only once. A second save would store
                // "ibeam" as the one to restore.
                if (runtime::ui::Mouse::supportsCursor() && !_oldMouseCursor) {
                    _oldMouseCursor = runtime::ui::Mouse::cursor();
                    runtime::ui::Mouse::setCursor("ibeam");
                }
                break;
            }
        }
    } else {
        engine::events::Touch* tracked = nullptr;
        for (const auto& touch : touches) {
            if (touch->id() == _touchPointID) {
                tracked = touch.get();
                break;
            }
        }
        // Focus comes on release inside the control, never on press.
        if (tracked && tracked->phase() == TouchPhase::ENDED) {
            _touchPointID = -1;
            runtime::geom::Point point = tracked->getLocation(this);
            if (!_textEditorHasFocus && textEditor && hitTest(point, true)) {
                // hitTest() needs the point in the control's coordinates, so it is moved into the
                // editor's only afterwards: a release at (30, 12) with left padding 10 and top
                // padding 5 reaches the editor as (20, 7).
                point.x -= _padding.left;
                point.y -= _padding.top;
                textEditor->setFocus(&point);
            }
        }
    }
    // The shared list is emptied so that it does not hold on to touches between events.
    touches.clear();
}

// --- editor events --------------------------------------------------------------------

void TextInput::textEditor_changeHandler(engine::events::Event&)
{
    if (textEditor)
        setText(textEditor->text());
}

void TextInput::textEditor_enterHandler(engine::events::Event&)
{
    dispatchEventWith(core::ToolkitEventType::ENTER);
}

void TextInput::textEditor_focusInHandler(engine::events::Event&)
{
    // Focus can also arrive without a tap, so a tap still being followed is dropped. The state
    // flag lets refreshBackground() choose the focused skin.
    _textEditorHasFocus = true;
    _touchPointID = -1;
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(core::ToolkitEventType::FOCUS_IN);
}

void TextInput::textEditor_focusOutHandler(engine::events::Event&)
{
    _textEditorHasFocus = false;
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(core::ToolkitEventType::FOCUS_OUT);
}

// --- named properties -----------------------------------------------------------------

const runtime::PropertyTable& TextInput::staticPropertyTable()
{
    using runtime::property;
    using T = TextInput;
    // A null or undefined text becomes an empty string instead of being converted to a word. The
    // casts are unchecked, so this table may only be used with a TextInput or a subclass.
    static const runtime::PropertyEntry entries[] = {
        { "text", [](runtime::Object& o) -> Value { return static_cast<T&>(o).text(); },
            [](runtime::Object& o, const Value& v) { static_cast<T&>(o).setText(v.isNullish() ? std::string() : v.toString()); } },
        property<&T::paddingTop, &T::setPaddingTop>("paddingTop"),
        property<&T::paddingRight, &T::setPaddingRight>("paddingRight"),
        property<&T::paddingBottom, &T::setPaddingBottom>("paddingBottom"),
        property<&T::paddingLeft, &T::setPaddingLeft>("paddingLeft"),
    };
    // Linking to the parent's table keeps the inherited properties reachable by name.
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
