/*
 * Runs a text entry on top of a private TextField. Content setters pass straight to the field,
 * while font and colour setters store their value and rebuild one format through applyFormat.
 * Stage and view port changes end in readyCheck, which posts the completion event to the main
 * loop, and the field's own events come back through forward, which sends copies from the entry.
 * dispose drops the field, so the public methods that reach it check it first.
 */
#include "runtime/text/StageText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/TextField.h"

namespace runtime::text {

namespace {
// The getters return references, so once the field is gone they need objects that outlive the
// call.
const std::string EMPTY;
const Value NO_RESTRICT;
}

// The options are read once: multiline has no setter afterwards. The field stays at zero size
// until setViewPort places it.
StageText::StageText(const Ref<StageTextInitOptions>& initOptions)
    : mField(make<TextField>()), mMultiline(initOptions && initOptions->multiline())
{
    mField->setType("input");
    mField->setMultiline(mMultiline);
    mField->setWordWrap(mMultiline);
    mField->setWidth(0);
    mField->setHeight(0);
    for (const char* type : { events::Event::CHANGE, events::FocusEvent::FOCUS_IN, events::FocusEvent::FOCUS_OUT,
             events::KeyboardEvent::KEY_DOWN, events::KeyboardEvent::KEY_UP })
        mField->addEventListener(type, Listener(this, &StageText::forward));
    applyFormat();
}

StageText::~StageText()
{
    // Leaving the stage here must not reach this entry's listeners any more.
    if (mField) {
        mField->removeAllEventListeners();
        leaveStage();
    }
}

const std::string& StageText::text() const { return mField ? mField->text() : EMPTY; }

void StageText::setText(std::string value)
{
    if (mField)
        mField->setText(std::move(value));
}

bool StageText::visible() const { return mField && mField->visible(); }

void StageText::setVisible(bool value)
{
    if (mField)
        mField->setVisible(value);
}

display::Stage* StageText::stage() const { return mField ? mField->stage() : nullptr; }

void StageText::setStage(display::Stage* stage)
{
    // Setting the same stage again returns early, so it neither re-adds the field nor announces
    // readiness a second time.
    if (!mField || stage == this->stage())
        return;
    leaveStage();
    if (stage)
        stage->addChild(mField);
    readyCheck();
}

// Needs a live field, which its callers check. Focus is cleared before the removal, so the stage
// is not left focused on a field it no longer holds.
void StageText::leaveStage()
{
    display::Stage* current = mField->stage();
    if (!current)
        return;
    if (current->focus() == mField.get())
        current->setFocus(nullptr);
    current->removeChild(mField);
}

void StageText::setViewPort(const geom::Rectangle& rect)
{
    // Written as a negated comparison so that NaN is rejected too. Nothing is stored until the
    // check passes, so a bad rectangle leaves the old view port in place.
    if (!(rect.width >= 0) || !(rect.height >= 0))
        throw RangeError("The Rectangle value is not valid.");
    mViewPort = rect;
    placeField();
    readyCheck();
}

double StageText::textOffset() const
{
    // A single line sits in the middle of its view port, as native entries show it.
    if (mMultiline)
        return 0;
    // With a loaded face a line is as tall as its font size: size 12 in a view port 40 high gives
    // 12 + 4 = 16, and floor((40 - 16) / 2) = 12. A view port shorter than the line gives 0.
    double line = TextEngine::instance().lineHeight(mFontSize) + 4;
    return std::max(0.0, std::floor((mViewPort.height - line) / 2));
}

void StageText::placeField()
{
    if (!mField)
        return;
    double offset = textOffset();
    mField->setX(mViewPort.x);
    mField->setY(mViewPort.y + offset);
    mField->setWidth(mViewPort.width);
    // The height shrinks by the offset, so the field still ends at the view port's bottom edge.
    mField->setHeight(mViewPort.height - offset);
}

void StageText::readyCheck()
{
    // Each time the entry becomes ready it says so, from the loop.
    uint32_t generation = ++mReadyGeneration;
    if (!stage() || mViewPort.isEmpty())
        return;
    MainLoop::instance().post(runtime::bind(this, [this, generation] {
        // State is checked again because the stage or view port may have changed between the post
        // and this run.
        if (generation != mReadyGeneration || !stage() || mViewPort.isEmpty())
            return;
        events::Event complete(events::Event::COMPLETE);
        dispatchEvent(complete);
    }));
}

bool StageText::editable() const { return mField && mField->type() == "input"; }

void StageText::setEditable(bool value)
{
    if (mField)
        mField->setType(value ? "input" : "dynamic");
}

void StageText::setColor(uint32_t value)
{
    // Keeps the low 24 bits, so 0xFF123456 is stored as 0x123456.
    mColor = value & 0xFFFFFF;
    applyFormat();
}

bool StageText::displayAsPassword() const { return mField && mField->displayAsPassword(); }

void StageText::setDisplayAsPassword(bool value)
{
    if (mField)
        mField->setDisplayAsPassword(value);
}

void StageText::setFontFamily(std::string value)
{
    mFontFamily = std::move(value);
    applyFormat();
}

void StageText::setFontPosture(std::string value)
{
    mFontPosture = std::move(value);
    applyFormat();
}

void StageText::setFontSize(int32_t value)
{
    mFontSize = value;
    applyFormat();
    // The vertical offset of a single line depends on the font size, so the field has to be placed
    // again.
    placeField();
}

void StageText::setFontWeight(std::string value)
{
    mFontWeight = std::move(value);
    applyFormat();
}

int32_t StageText::maxChars() const { return mField ? mField->maxChars() : 0; }

void StageText::setMaxChars(int32_t value)
{
    if (mField)
        mField->setMaxChars(value);
}

const Value& StageText::restrict() const { return mField ? mField->restrict() : NO_RESTRICT; }

void StageText::setRestrict(Value value)
{
    if (mField)
        mField->setRestrict(std::move(value));
}

void StageText::setTextAlign(std::string value)
{
    mTextAlign = std::move(value);
    applyFormat();
}

// Rebuilds the whole format from the stored members, so each font, colour or alignment setter must
// store its value before calling this.
void StageText::applyFormat()
{
    if (!mField)
        return;
    // "start" becomes "left" and "end" becomes "right"; other values pass through unchanged.
    std::string align = mTextAlign == "start" ? "left" : mTextAlign == "end" ? "right" : mTextAlign;
    auto format = make<TextFormat>(mFontFamily.empty() ? Value(nullptr) : Value(mFontFamily), Value(mFontSize),
        Value(mColor), Value(mFontWeight == "bold"), Value(mFontPosture == "italic"), Value(false), Value(nullptr),
        Value(nullptr), Value(align));
    mField->setDefaultTextFormat(format);
    // The default format is set in any case; text already in the field gets the format through a
    // separate call.
    if (mField->length() > 0)
        mField->setTextFormat(format);
}

int32_t StageText::selectionAnchorIndex() const { return mField ? mField->selectionBeginIndex() : 0; }

int32_t StageText::selectionActiveIndex() const { return mField ? mField->caretIndex() : 0; }

void StageText::selectRange(int32_t anchorIndex, int32_t activeIndex)
{
    if (mField)
        mField->setSelection(anchorIndex, activeIndex);
}

void StageText::assignFocus()
{
    if (display::Stage* current = stage())
        current->setFocus(mField.get());
}

void StageText::drawViewPortToBitmapData(display::BitmapData* bitmap)
{
    if (!bitmap)
        throw Error("The bitmap is null.");
    // The casts drop fractions, so a view port 100.7 wide asks for a bitmap 100 wide.
    if (bitmap->width() != static_cast<int>(mViewPort.width) || bitmap->height() != static_cast<int>(mViewPort.height))
        throw ArgumentError("The bitmap's width or height is different from view port's width or height.");
    // Uses the same offset as placeField, so the text lands at the height it has on the stage.
    // After dispose the size checks still apply, but nothing is drawn.
    if (mField)
        mField->renderTo(bitmap->pixels(), bitmap->width(), bitmap->height(), bitmap->width(), 0, textOffset());
}

void StageText::dispose()
{
    if (!mField)
        return;
    // The stage is left while the listeners are still attached, so an event the field sends on
    // leaving is still forwarded; the destructor does this in the opposite order.
    setStage(nullptr);
    mField->removeAllEventListeners();
    mField = nullptr;
}

// Sends a fresh copy from the entry for each event of the field. The key and focus cases come
// first because the plain copy at the end carries just the type and would lose their details.
void StageText::forward(events::Event* event)
{
    if (!event)
        return;
    if (auto* key = dynamic_cast<events::KeyboardEvent*>(event)) {
        events::KeyboardEvent copy(key->type(), key->charCode(), key->keyCode(), key->keyLocation(), key->ctrlKey(),
            key->altKey(), key->shiftKey(), false, true);
        dispatchEvent(copy);
        // The listeners saw the copy, so a cancelled default has to be carried back to the
        // original event.
        if (copy.isDefaultPrevented())
            key->preventDefault();
        // A native entry takes its keys itself: they never reach the stage's handlers, which
        // would otherwise suppress the entry's editing keys.
        key->stopPropagation();
        return;
    }
    if (auto* focus = dynamic_cast<events::FocusEvent*>(event)) {
        events::FocusEvent copy(focus->type(), false, false, focus->relatedObject());
        dispatchEvent(copy);
        return;
    }
    events::Event copy(event->type());
    dispatchEvent(copy);
}

const PropertyTable& StageText::staticPropertyTable()
{
    static const std::array entries {
        property<&StageText::text, &StageText::setText>("text"),
        property<&StageText::visible, &StageText::setVisible>("visible"),
        property<&StageText::editable, &StageText::setEditable>("editable"),
        property<&StageText::autoCapitalize, &StageText::setAutoCapitalize>("autoCapitalize"),
        property<&StageText::autoCorrect, &StageText::setAutoCorrect>("autoCorrect"),
        property<&StageText::color, &StageText::setColor>("color"),
        property<&StageText::displayAsPassword, &StageText::setDisplayAsPassword>("displayAsPassword"),
        property<&StageText::fontFamily, &StageText::setFontFamily>("fontFamily"),
        property<&StageText::fontPosture, &StageText::setFontPosture>("fontPosture"),
        property<&StageText::fontSize, &StageText::setFontSize>("fontSize"),
        property<&StageText::fontWeight, &StageText::setFontWeight>("fontWeight"),
        property<&StageText::locale, &StageText::setLocale>("locale"),
        property<&StageText::maxChars, &StageText::setMaxChars>("maxChars"),
        property<&StageText::restrict, &StageText::setRestrict>("restrict"),
        property<&StageText::returnKeyLabel, &StageText::setReturnKeyLabel>("returnKeyLabel"),
        property<&StageText::softKeyboardType, &StageText::setSoftKeyboardType>("softKeyboardType"),
        property<&StageText::textAlign, &StageText::setTextAlign>("textAlign"),
        property<&StageText::multiline>("multiline"),
    };
    // The table is built on the base class's table and on entries, both of which are static.
    // multiline is listed with a getter alone.
    static const PropertyTable table { &EventDispatcher::staticPropertyTable(), entries };
    return table;
}

}
