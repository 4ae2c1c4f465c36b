/*
 * Shows one chapter as a skin picture, a transparent touch strip and a title, all rebuilt when the
 * item changes. A change of selection swaps the skin alone and recolours the title, leaving the
 * strip in place. The item's state decides whether the chapter is locked, and a locked one ignores
 * both selection and taps. A tap clears the chosen missions first and then moves the list's
 * selection and scroll position.
 */
#include "lumo/ui/components/listRender/WarSelectRender.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using lumo::common::Constants;

namespace {

// The two skins by selection, whole names (no concatenation on each change).
constexpr const char* kSkinOff = "qe_ui_btn_warskin1";
constexpr const char* kSkinOn = "qe_ui_btn_warskin2";
constexpr const char* kLockedSkin = "qe_ui_btn_warskin3";
constexpr double kStripHeight = 80;
constexpr double kStripLift = 17;

}

WarSelectRender::WarSelectRender() : VQListRender(true) {}

bool WarSelectRender::locked() const { return _data.isObject() && _data["state"].toInt32() == 3; }

void WarSelectRender::makeSkin(const std::string& name, bool touchable)
{
    // With no atlas _bg stays as it was, so callers clear it first and test it afterwards.
    if (!_atlas)
        return;
    _bg = lumo::common::VQUtil::getImage(name, runtime::Value(_atlas), touchable);
    _bg->setScale(Constants::uiScale());
    // Index 0 keeps a swapped skin beneath the strip and the title.
    addChildAt(_bg, 0);
}

void WarSelectRender::setData(const runtime::Value& value)
{
    if (value.strictEquals(_data))
        return;
    while (numChildren() > 0)
        removeChildAt(0, true);
    _bg = nullptr;
    _txt = nullptr;
    _strip = nullptr;
    _data = value;
    if (!value.isObject())
        return;
    // An item without an atlas of its own goes on using the one from an earlier item.
    if (auto atlas = value["atlas"].as<engine::textures::TextureAtlas>())
        _atlas = atlas;
    if (!_atlas)
        return;
    const double s = Constants::uiScale();
    // Locked wins over selected.
    makeSkin(locked() ? kLockedSkin : (_isSelected ? kSkinOn : kSkinOff), false);
    if (!_bg)
        return;
    auto strip = runtime::make<engine::display::Quad>(_bg->width(), kStripHeight * s, 0);
    strip->setAlpha(0);
    // At scale 1 a skin 200 high puts the strip at 200 - 80 - 17 = 103, so it covers 103 to 183.
    strip->setY(_bg->height() - strip->height() - kStripLift * s);
    addChild(strip);
    _strip = strip;
    const int32_t state = value["state"].toInt32();
    _txt = runtime::make<engine::text::TextField>(runtime::ecma::toInt32(_bg->width()),
        runtime::ecma::toInt32(_bg->height() - 40 * s), value["title"].isString() ? value["title"].toString() : "",
        "Verdana", fonts::FontSize::getFontSizeFromPC(7), state == 1 || state == 2 ? OPEN_COLOR : LOCKED_COLOR, true);
    _txt->setHAlign("center");
    _txt->setVAlign("bottom");
    _txt->setTouchable(false);
    addChild(_txt);
    flatten();
}

void WarSelectRender::setIsSelected(bool value)
{
    // Without a skin the call goes through even for an unchanged value, so the skin gets another
    // try.
    if ((value == _isSelected && _bg) || locked())
        return;
    _isSelected = value;
    if (_bg)
        _bg->removeFromParent(true);
    _bg = nullptr;
    makeSkin(value ? kSkinOn : kSkinOff, false);
    if (_txt)
        _txt->setColor(OPEN_COLOR);
    flatten();
}

double WarSelectRender::width() { return _bg ? _bg->width() : 200 * Constants::uiScale(); }

void WarSelectRender::onTouch(engine::events::TouchEvent& event)
{
    if (locked())
        return;
    event.stopPropagation();
    if (const auto& data = center(); data && data->warData) {
        // -1 stands for no mission; both are cleared even when the row has no list.
        data->warData->selectMission = -1;
        data->warData->selectExtendMission = -1;
    }
    auto* list = owner();
    if (!list)
        return;
    list->setSelectedIndex(_index);
    // With a width of 200, chapter 3 scrolls to 400, where chapter 2 begins; chapters 0 and 1
    // scroll to 0.
    list->setHorizontalScrollPosition(_index >= 2 ? (_index - 1) * width() : 0);
}

void WarSelectRender::dispose()
{
    if (_bg)
        _bg->removeFromParent(true);
    if (_txt)
        _txt->removeFromParent(true);
    _bg = nullptr;
    _txt = nullptr;
    _atlas = nullptr;
    VQListRender::dispose();
}

}
