/*
 * Extends the toolkit button with scaling, an icon, a text, a click sound and a size read from its
 * skin. The skin setters and the icon setters pass their value through scaled before the base sees
 * it. Selection swaps skins inside invalidate, with _tempSkin holding the normal one meanwhile,
 * and state changes pass through setCurrentState, where the sound is played. Width and height
 * follow the current skin, so a skin has to be set before anything is laid out by them.
 */
#include "lumo/ui/components/VQButton.h"

#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using lumo::common::Constants;

namespace {

// Every skin and icon is drawn at the interface scale.
const toolkit::controls::Button::DisplayObjectRef& scaled(const toolkit::controls::Button::DisplayObjectRef& value)
{
    // The scale is set, not multiplied, so a skin that passes through here again, as in a
    // selection swap, does not keep growing.
    if (value)
        value->setScale(Constants::uiScale());
    return value;
}

}

void VQButton::setDefaultSkin(const DisplayObjectRef& value) { Button::setDefaultSkin(scaled(value)); }

void VQButton::setDownSkin(const DisplayObjectRef& value) { Button::setDownSkin(scaled(value)); }

void VQButton::setDisabledSkin(const DisplayObjectRef& value) { Button::setDisabledSkin(scaled(value)); }

void VQButton::setSelectedUpSkin(const DisplayObjectRef& value) { Button::setSelectedUpSkin(scaled(value)); }

void VQButton::setSelectedDownSkin(const DisplayObjectRef& value) { Button::setSelectedDownSkin(scaled(value)); }

void VQButton::setSelectedHoverSkin(const DisplayObjectRef& value) { Button::setSelectedHoverSkin(scaled(value)); }

void VQButton::setDefaultIcon(const DisplayObjectRef& value) { Button::setDefaultIcon(scaled(value)); }

void VQButton::setDownIcon(const DisplayObjectRef& value)
{
    Button::setDownIcon(scaled(value));
    if (value)
        value->setTouchable(false);
}

void VQButton::setIcon(const DisplayObjectRef& value)
{
    // The earlier icon is only taken off the button, not disposed.
    if (_icon)
        removeChild(_icon.get(), false);
    if (!value)
        return;
    _icon = value;
    Button::setDefaultIcon(scaled(value));
    value->setTouchable(false);
}

void VQButton::setText(const std::string& value)
{
    if (_txt) {
        _txt->setText(value);
        return;
    }
    // The field gets the button's size at this moment, cut to whole pixels, and later texts reuse
    // it. A button with no default or down skin measures 0 by 0, so set the skin before the first
    // text.
    _txt = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(width()), runtime::ecma::toInt32(height()), value,
        "Verdana", fonts::FontSize::H2(), 0xFFFFFE, true);
    addChild(_txt);
}

std::string VQButton::text() const
{
    return _txt ? std::string(_txt->text()) : std::string();
}

void VQButton::setTextColor(uint32_t value)
{
    if (_txt)
        _txt->setColor(value);
}

void VQButton::validateSize()
{
    if (auto skin = defaultSkin()) {
        setWidth(skin->width());
        setHeight(skin->height());
    }
}

double VQButton::skinSize(bool horizontal)
{
    // The down skin stands in when there is no default one. A skin 150 wide on a button with
    // scaleX 0.5 gives 75.
    DisplayObjectRef skin = defaultSkin() ? defaultSkin() : downSkin();
    if (!skin)
        return 0;
    return horizontal ? skin->width() * scaleX() : skin->height() * scaleY();
}

double VQButton::width()
{
    return skinSize(true);
}

double VQButton::height()
{
    return skinSize(false);
}

void VQButton::invalidate(std::string_view flag)
{
    Button::invalidate(flag);
    if (flag != INVALIDATION_FLAG_SELECTED)
        return;
    if (isSelected()) {
        // The normal skin must be saved before the next line replaces it, or deselecting would
        // have nothing to put back.
        _tempSkin = defaultSkin();
        setDefaultSkin(downSkin());
    } else {
        setDefaultSkin(_tempSkin);
        _tempSkin = nullptr;
    }
}

void VQButton::setCurrentState(std::string_view value)
{
    // Stopping here when the state is unchanged keeps a held button from clicking again.
    if (value == currentState())
        return;
    bool down = value == STATE_DOWN;
    Button::setCurrentState(value);
    // The state is read back after the base has run, so there is no click if the button did not go
    // down.
    if (down && hasSound && currentState() == STATE_DOWN)
        lumo::common::sound::SoundPlayer::getInstance().play("btnclick");
}

void VQButton::touchHandler(engine::events::TouchEvent& event)
{
    // A control beneath the loading indicator takes no tap: the request it would send is
    // already on its way.
    if (common::Loading::blocks(*this)) {
        // A press begun before the indicator appeared is given up: its touch is forgotten and the
        // button returns to its up look.
        _touchPointID = -1;
        if (currentState() == STATE_DOWN)
            Button::setCurrentState(STATE_UP);
        return;
    }
    Button::touchHandler(event);
}

void VQButton::dispose()
{
    // On a selected button this is the normal skin, which defaultSkin() no longer returns, so it
    // has to be released separately.
    if (_tempSkin) {
        _tempSkin->dispose();
        _tempSkin = nullptr;
    }
    if (auto skin = defaultSkin()) {
        skin->dispose();
        Button::setDefaultSkin(nullptr);
    }
    if (auto skin = downSkin()) {
        skin->dispose();
        Button::setDownSkin(nullptr);
    }
    if (_icon) {
        _icon->dispose();
        _icon = nullptr;
    }
    if (_txt) {
        _txt->removeFromParent(true);
        _txt = nullptr;
    }
    Button::dispose();
}

double bottomMenu::BtnBottomMenuItem::width()
{
    // This item ignores its skin: a stage 720 wide gives 120, and the height is a fixed 100 scaled
    // units.
    return Constants::StageWidth() / 6.0;
}

double bottomMenu::BtnBottomMenuItem::height()
{
    return Constants::uiScale() * 100;
}

}
