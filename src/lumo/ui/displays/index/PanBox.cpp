#include "lumo/ui/displays/index/PanBox.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::index {

using lumo::common::Constants;
using lumo::common::VQUtil;

const std::array<PanBox::Entry, 5> PanBox::ENTRIES { {
    { "weiling", "0104" },
    { "jineng", "0103" },
    { "lilian", "03" },
    { "zhuangbei", "0102" },
    { "chuanyuan", "0101" },
} };

// ---- PanButton

PanButton::PanButton(runtime::Ref<engine::display::Image> bgSkin, runtime::Ref<engine::display::Image> defaultSkin,
    runtime::Ref<engine::display::Image> selectedSkin, double rotation, TouchFun touchFun)
    : _bgSkin(std::move(bgSkin))
    , _defaultSkin(std::move(defaultSkin))
    , _selectedSkin(std::move(selectedSkin))
    , _touchFun(std::move(touchFun))
{
    addSkin(_bgSkin, true, true);
    addSkin(_defaultSkin, false, true);
    addSkin(_selectedSkin, false, false);
    setRotation(rotation);
    if (_bgSkin)
        _bgSkin->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &PanButton::onTouchHandler));
}

void PanButton::addSkin(const runtime::Ref<engine::display::Image>& skin, bool touchable, bool visible)
{
    if (!skin)
        return;
    skin->setScale(Constants::uiScale());
    // Halves rounded toward minus infinity: the skin is centred on the button's origin.
    skin->setX(-std::floor(runtime::ecma::toInt32(skin->width()) / 2.0));
    skin->setY(-std::floor(runtime::ecma::toInt32(skin->height()) / 2.0));
    skin->setTouchable(touchable);
    skin->setVisible(visible);
    addChild(skin);
}

void PanButton::setSelected(bool value)
{
    _selected = value;
    if (_selectedSkin)
        _selectedSkin->setVisible(value);
}

void PanButton::onTouchHandler(engine::events::TouchEvent& event)
{
    if (VQUtil::isTouchEnd(_bgSkin.get(), event) && _touchFun)
        _touchFun(*this);
}

void PanButton::dispose()
{
    for (auto* skin : { &_bgSkin, &_defaultSkin, &_selectedSkin }) {
        if (*skin)
            (*skin)->removeFromParent(true);
        *skin = nullptr;
    }
    _touchFun = nullptr;
    Sprite::dispose();
}

// ---- PanBox

PanBox::PanBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    : _radius(runtime::ecma::toInt32(443 * Constants::uiScale() * 0.5))
{
    const double u = Constants::uiScale();
    const runtime::Value source(atlas);
    for (int32_t i = 0; i < static_cast<int32_t>(ENTRIES.size()); ++i) {
        const double angle = -i * _gap * std::numbers::pi / 180;
        auto selection = VQUtil::getImage("selectedSkin", source);
        auto button = runtime::make<PanButton>(VQUtil::getImage("selectedSkin", source),
            VQUtil::getImage(ENTRIES[i].key, source), selection, 0,
            runtime::bind(this, &PanBox::onTouchPanButton));
        button->index = i;
        // The selection face is scaled by now: its half width comes off the radius.
        const int32_t r = runtime::ecma::toInt32(_radius - selection->width() * 0.5);
        button->setX(r * std::cos(angle));
        button->setY(r * std::sin(angle) - 310 * u + (i == 2 ? 20 : 60) * u);
        addChild(button);
    }
}

runtime::Ref<PanButton> PanBox::button(int32_t index)
{
    for (int32_t i = 0; i < numChildren(); ++i)
        if (auto button = std::dynamic_pointer_cast<PanButton>(getChildAt(i)); button && button->index == index)
            return button;
    return nullptr;
}

void PanBox::onTouchPanButton(PanButton& button)
{
    auto current = _seletedPanBtn.lock();
    if (current.get() == &button)
        return;
    if (current)
        current->setSelected(false);
    _seletedPanBtn = std::static_pointer_cast<PanButton>(button.selfRef());
    button.setSelected(true);
    onEffectEnd();
}

void PanBox::onAddToCache()
{
    if (auto current = _seletedPanBtn.lock())
        current->setSelected(false);
    _seletedPanBtn.reset();
}

void PanBox::onEffectEnd()
{
    auto current = _seletedPanBtn.lock();
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!current || current->index < 0 || current->index >= static_cast<int32_t>(ENTRIES.size()) || !hub || !hub->ui())
        return;
    hub->ui()->swapPage(ENTRIES[current->index].page);
}

void PanBox::dispose()
{
    _seletedPanBtn.reset();
    Sprite::dispose();
}

}
