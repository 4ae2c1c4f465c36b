#include "toolkit/text/StageTextField.h"

#include <array>

#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace toolkit::text {

using runtime::Value;
using runtime::text::TextField;
using runtime::text::TextFormat;

namespace {
const std::string EMPTY;
const Value NO_RESTRICT;
}

StageTextField::StageTextField(const Value& initOptions)
{
    initialize(initOptions);
}

StageTextField::~StageTextField()
{
    if (_textField)
        _textField->removeAllEventListeners();
    dispose();
}

void StageTextField::initialize(const Value& initOptions)
{
    _textField = runtime::make<TextField>();
    _textField->setType("input");
    const bool multiline = initOptions.isObject() && initOptions.has("multiline") && initOptions["multiline"].isBool()
        && initOptions["multiline"].asBool();
    _textField->setMultiline(multiline);
    for (const char* type : { runtime::events::Event::CHANGE, runtime::events::FocusEvent::FOCUS_IN,
             runtime::events::FocusEvent::FOCUS_OUT, runtime::events::KeyboardEvent::KEY_DOWN,
             runtime::events::KeyboardEvent::KEY_UP })
        _textField->addEventListener(type, runtime::listener(this, &StageTextField::textField_eventHandler));
    _textFormat = runtime::make<TextFormat>(nullptr, 11, 0x000000u, false, false, false);
    _textField->setDefaultTextFormat(_textFormat);
}

void StageTextField::textField_eventHandler(runtime::events::Event* event)
{
    if (!event)
        return;
    // Dispatched anew from here, so listeners see this entry as the target; a key's
    // cancellation travels back to the field's event.
    if (auto* key = dynamic_cast<runtime::events::KeyboardEvent*>(event)) {
        runtime::events::KeyboardEvent copy(key->type(), key->charCode(), key->keyCode(), key->keyLocation(),
            key->ctrlKey(), key->altKey(), key->shiftKey(), key->bubbles(), key->cancelable());
        dispatchEvent(copy);
        if (copy.isDefaultPrevented())
            key->preventDefault();
        return;
    }
    if (auto* focus = dynamic_cast<runtime::events::FocusEvent*>(event)) {
        runtime::events::FocusEvent copy(focus->type(), focus->bubbles(), focus->cancelable(), focus->relatedObject());
        dispatchEvent(copy);
        return;
    }
    runtime::events::Event copy(event->type(), event->bubbles(), event->cancelable());
    dispatchEvent(copy);
}

void StageTextField::applyFormat()
{
    _textField->setDefaultTextFormat(_textFormat);
    _textField->setTextFormat(_textFormat);
}

uint32_t StageTextField::color() const { return _textFormat ? _textFormat->color().toUint32() : 0; }

void StageTextField::setColor(uint32_t value)
{
    if (!_textFormat || _textFormat->color().strictEquals(Value(value)))
        return;
    _textFormat->setColor(value);
    applyFormat();
}

bool StageTextField::displayAsPassword() const { return _textField && _textField->displayAsPassword(); }

void StageTextField::setDisplayAsPassword(bool value)
{
    if (_textField)
        _textField->setDisplayAsPassword(value);
}

bool StageTextField::editable() const { return _textField && _textField->type() == "input"; }

void StageTextField::setEditable(bool value)
{
    if (_textField)
        _textField->setType(value ? "input" : "dynamic");
}

std::string StageTextField::fontFamily() const
{
    return _textFormat && _textFormat->font().isString() ? _textFormat->font().asString() : std::string();
}

void StageTextField::setFontFamily(std::string value)
{
    if (!_textFormat || fontFamily() == value)
        return;
    _textFormat->setFont(value.empty() ? Value(nullptr) : Value(std::move(value)));
    applyFormat();
}

std::string StageTextField::fontPosture() const
{
    return _textFormat && _textFormat->italic().toBoolean() ? "italic" : "normal";
}

void StageTextField::setFontPosture(std::string value)
{
    const bool italic = value == "italic";
    if (!_textFormat || _textFormat->italic().toBoolean() == italic)
        return;
    _textFormat->setItalic(italic);
    applyFormat();
}

int32_t StageTextField::fontSize() const { return _textFormat ? _textFormat->size().toInt32() : 0; }

void StageTextField::setFontSize(int32_t value)
{
    if (!_textFormat || fontSize() == value)
        return;
    _textFormat->setSize(value);
    applyFormat();
}

std::string StageTextField::fontWeight() const
{
    return _textFormat && _textFormat->bold().toBoolean() ? "bold" : "normal";
}

void StageTextField::setFontWeight(std::string value)
{
    const bool bold = value == "bold";
    if (!_textFormat || _textFormat->bold().toBoolean() == bold)
        return;
    _textFormat->setBold(bold);
    applyFormat();
}

int32_t StageTextField::maxChars() const { return _textField ? _textField->maxChars() : 0; }

void StageTextField::setMaxChars(int32_t value)
{
    if (_textField)
        _textField->setMaxChars(value);
}

bool StageTextField::multiline() const { return _textField && _textField->multiline(); }

const Value& StageTextField::restrict() const { return _textField ? _textField->restrict() : NO_RESTRICT; }

void StageTextField::setRestrict(Value value)
{
    if (_textField)
        _textField->setRestrict(std::move(value));
}

int32_t StageTextField::selectionActiveIndex() const { return _textField ? _textField->selectionBeginIndex() : 0; }

int32_t StageTextField::selectionAnchorIndex() const { return _textField ? _textField->selectionEndIndex() : 0; }

runtime::display::Stage* StageTextField::stage() const { return _textField ? _textField->stage() : nullptr; }

void StageTextField::setStage(runtime::display::Stage* value)
{
    if (!_textField || stage() == value)
        return;
    if (runtime::display::Stage* current = stage()) {
        // A field off the stage must not keep the keyboard.
        if (current->focus() == _textField.get())
            current->setFocus(nullptr);
        if (_textField->parent())
            _textField->parent()->removeChild(_textField);
    }
    if (value)
        value->addChild(_textField);
    dispatchCompleteIfPossible();
}

const std::string& StageTextField::text() const { return _textField ? _textField->text() : EMPTY; }

void StageTextField::setText(std::string value)
{
    if (_textField)
        _textField->setText(std::move(value));
}

void StageTextField::setTextAlign(std::string value)
{
    if (_textAlign == value)
        return;
    _textAlign = std::move(value);
    if (!_textFormat)
        return;
    _textFormat->setAlign(_textAlign == "start" ? "left" : _textAlign == "end" ? "right" : _textAlign);
    applyFormat();
}

void StageTextField::setViewPort(const runtime::geom::Rectangle& value)
{
    if (!(value.width >= 0) || !(value.height >= 0))
        throw runtime::RangeError("The Rectangle value is not valid.");
    _viewPort = value;
    if (_textField) {
        _textField->setX(value.x);
        _textField->setY(value.y);
        _textField->setWidth(value.width);
        _textField->setHeight(value.height);
    }
    dispatchCompleteIfPossible();
}

bool StageTextField::visible() const { return _textField && _textField->visible(); }

void StageTextField::setVisible(bool value)
{
    if (_textField)
        _textField->setVisible(value);
}

void StageTextField::dispatchCompleteIfPossible()
{
    if (!stage() || _viewPort.isEmpty()) {
        _isComplete = false;
        return;
    }
    _isComplete = true;
    runtime::events::Event complete(runtime::events::Event::COMPLETE);
    dispatchEvent(complete);
}

void StageTextField::assignFocus()
{
    if (_textField && _textField->parent())
        if (runtime::display::Stage* current = _textField->stage())
            current->setFocus(_textField.get());
}

void StageTextField::drawViewPortToBitmapData(runtime::display::BitmapData* bitmap)
{
    if (!bitmap)
        throw runtime::Error("The bitmap is null.");
    if (bitmap->width() != runtime::ecma::toInt32(_viewPort.width)
        || bitmap->height() != runtime::ecma::toInt32(_viewPort.height))
        throw runtime::ArgumentError("The bitmap's width or height is different from view port's width or height.");
    if (_textField)
        bitmap->draw(*_textField);
}

void StageTextField::selectRange(int32_t anchorIndex, int32_t activeIndex)
{
    if (_textField)
        _textField->setSelection(anchorIndex, activeIndex);
}

void StageTextField::dispose()
{
    setStage(nullptr);
    _textField = nullptr;
    _textFormat = nullptr;
}

const runtime::PropertyTable& StageTextField::staticPropertyTable()
{
    using runtime::property;
    using S = StageTextField;
    static const std::array entries {
        property<&S::autoCapitalize, &S::setAutoCapitalize>("autoCapitalize"),
        property<&S::autoCorrect, &S::setAutoCorrect>("autoCorrect"),
        property<&S::color, &S::setColor>("color"),
        property<&S::displayAsPassword, &S::setDisplayAsPassword>("displayAsPassword"),
        property<&S::editable, &S::setEditable>("editable"),
        property<&S::fontFamily, &S::setFontFamily>("fontFamily"),
        property<&S::fontPosture, &S::setFontPosture>("fontPosture"),
        property<&S::fontSize, &S::setFontSize>("fontSize"),
        property<&S::fontWeight, &S::setFontWeight>("fontWeight"),
        property<&S::locale, &S::setLocale>("locale"),
        property<&S::maxChars, &S::setMaxChars>("maxChars"),
        property<&S::multiline>("multiline"),
        property<&S::restrict, &S::setRestrict>("restrict"),
        property<&S::returnKeyLabel, &S::setReturnKeyLabel>("returnKeyLabel"),
        property<&S::selectionActiveIndex>("selectionActiveIndex"),
        property<&S::selectionAnchorIndex>("selectionAnchorIndex"),
        property<&S::softKeyboardType, &S::setSoftKeyboardType>("softKeyboardType"),
        property<&S::text, &S::setText>("text"),
        property<&S::textAlign, &S::setTextAlign>("textAlign"),
        property<&S::visible, &S::setVisible>("visible"),
    };
    static const runtime::PropertyTable table { &EventDispatcher::staticPropertyTable(), entries };
    return table;
}

}
