/*
 * Decides which settings rows exist, builds each one and carries its taps to the right place. The
 * type string is the key throughout: it selects the table entry that gives the label and the
 * switch, and it is what the owner receives on a tap. Switch faces write straight to the stored
 * game settings, while a tap on the background goes through the tap tracker to touchFun. The
 * pieces live in layers of the surrounding list, so the row has to remove them itself when
 * disposed.
 */
#include "lumo/ui/displays/setting/SettingItemRender.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;
using lumo::common::VQGameSetting;
using platforms::PlatformConstants;
using namespace components::layout::vocabulary;

// The table is built once and never changed, so the pointers row() hands out stay valid for the
// whole run. A type needs an entry here to get a label; Switch::None marks a row without an on/off
// control.
const std::vector<SettingItemRender::TypeRow>& SettingItemRender::typeTable()
{
    static const std::vector<TypeRow> table = {
        { TYPE_BGM, "音乐", Switch::Music },
        { TYPE_SOUND, "游戏音效", Switch::ClickSound },
        { TYPE_PASSIVE_SKILL, "被动技能显示", Switch::PassiveSkill },
        { TYPE_HUODONG, "活动", Switch::None },
        { TYPE_HELP, "帮助", Switch::None },
        { TYPE_ABOUT, "关于", Switch::None },
        { TYPE_CHANGE_PASSWORD, "修改密码", Switch::None },
        { TYPE_USER_CENTER, "用户中心", Switch::None },
        { TYPE_SYSTEM_NOTICE, "游戏公告", Switch::None },
        { TYPE_CD_KEY, "礼包兑换码", Switch::None },
        { TYPE_INVPRIZE_KEY, "邀请码", Switch::None },
        { TYPE_SWITCH_ACCOUNT, "切换账号", Switch::None },
        { TYPE_BBS, "玩家论坛", Switch::None },
        { TYPE_FEEDBACK, "意见反馈", Switch::None },
        { TYPE_BINDING_EMAIL, "绑定邮箱", Switch::None },
    };
    return table;
}

std::vector<std::string> SettingItemRender::GetTypes()
{
    // These five are offered on every channel; the conditional ones follow in the order of the
    // checks below, which is also the order on screen.
    std::vector<std::string> types { TYPE_BGM, TYPE_SOUND, TYPE_PASSIVE_SKILL, TYPE_SYSTEM_NOTICE, TYPE_HELP };
    const int32_t channel = PlatformConstants::platformFlag;
    // Before the login reply there are no switches: every switch reads off.
    const auto& switches = game::GlobalVars::setting;
    // Takes a pointer to a flag member, so the null check on the switches is written once for all
    // the flags.
    auto on = [&](bool net::data::SwitchSetting::*flag) { return switches && (*switches).*flag; };
    if (PlatformConstants::usesOwnAccountForm(channel)) {
        types.push_back(TYPE_CHANGE_PASSWORD);
        types.push_back(TYPE_BINDING_EMAIL);
    }
    // Other channels get the gift code row unconditionally; the App Store channel needs the
    // server's flag. Before login, that channel therefore shows no such row while the others do.
    if (channel != PlatformConstants::PLATFORM_AppStore || on(&net::data::SwitchSetting::openCDKEY))
        types.push_back(TYPE_CD_KEY);
    if (on(&net::data::SwitchSetting::openInv))
        types.push_back(TYPE_INVPRIZE_KEY);
    // The remaining account and forum rows appear only if the platform bridge asks for them.
    auto& bridge = platforms::PlatformConfig::platform();
    if (bridge->needUserCenterMenu())
        types.push_back(TYPE_USER_CENTER);
    if (bridge->needSwitchAccountMenu())
        types.push_back(TYPE_SWITCH_ACCOUNT);
    if (bridge->needBBSMenu())
        types.push_back(TYPE_BBS);
    if (on(&net::data::SwitchSetting::openFeedback))
        types.push_back(TYPE_FEEDBACK);
    return types;
}

bool SettingItemRender::isOn(Switch setting)
{
    auto& settings = VQGameSetting::getInstance();
    switch (setting) {
    case Switch::Music:
        // Music is stored as a mute flag, the reverse of the other two settings: muted true reads
        // as off here, and turn() inverts it again when writing.
        return !settings.bgm_mute();
    case Switch::ClickSound:
        return settings.clickSoundOpen();
    case Switch::PassiveSkill:
        return settings.clickBuffOpen();
    case Switch::None:
        break;
    }
    return false;
}

SettingItemRender::SettingItemRender(std::string type, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _type(std::move(type)), _atlas(std::move(atlas))
{
}

namespace {

// Layout conditions run during the build, when the row's type is already set, and look it up
// through the owner.
const SettingItemRender::TypeRow* typeOf(const Ctx& c) { return c.owner<SettingItemRender>().row(); }

bool typed(const Ctx& c) { return typeOf(c) != nullptr; }
// The null check comes first, so an unknown type counts as having no switch.
bool switched(const Ctx& c) { return typeOf(c) && typeOf(c)->setting != SettingItemRender::Switch::None; }

}

// A row of a known type carries its label; a row of a switch also both faces of the switch,
// the one showing the setting's state visible, 20 units in from the row's right end: at 50
// the longest label ran into it.
const components::layout::Row<SettingItemRender> SettingItemRender::kLayout[] = {
    { .name = "bg", .region = "item_bg", .layer = LAYER_BG, .touchable = true, .touch = &SettingItemRender::onTouchBg,
        .bind = to<&SettingItemRender::_bg> },
    { .name = "label", .kind = Kind::Text, .size = [](const Ctx&) { return double(lumo::common::VQUtil::getFontDPI(9)); },
        .color = 0x442E13, .hAlign = "left", .vAlign = "center", .width = widthOf("bg"),
        .height = heightOf("bg", -10), .x = rw(60), .layer = LAYER_TEXT, .when = typed,
        .touchable = true, .bind = to<&SettingItemRender::_text> },
    { .name = "open", .kind = Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin", .icon = "btn_open_upSkin",
        .downIcon = "btn_open_downSkin", .x = alignRight("bg", -20), .y = r(17), .layer = LAYER_BTN, .when = switched,
        .tap = &SettingItemRender::onTriggerBtnOpen, .bind = to<&SettingItemRender::_btnOpen> },
    { .name = "off", .kind = Kind::Button, .region = "btn1_upSkin", .down = "btn1_downSkin", .icon = "btn_close_upSkin",
        .downIcon = "btn_close_downSkin", .x = alignRight("bg", -20), .y = r(17), .layer = LAYER_BTN, .when = switched,
        .tap = &SettingItemRender::onTriggerBtnOff, .bind = to<&SettingItemRender::_btnOff> },
};

const std::vector<std::string>& SettingItemRender::getLayerNames()
{
    // The button layer is named even for rows without a switch, so all rows report the same set of
    // layers.
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_BTN, LAYER_TEXT };
    return _vecLayerNames;
}

void SettingItemRender::setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value)
{
    LayerElementBase::setLayerScrollContainer(value);
    // A drag that scrolls the list is no tap of the row it ends on.
    _tap.dropOnScrollOf(value.get());
}

const SettingItemRender::TypeRow* SettingItemRender::row() const
{
    auto& table = typeTable();
    // The left side is a std::string, so this compares the characters and not the addresses of the
    // constants.
    auto found = std::find_if(table.begin(), table.end(), [&](const TypeRow& r) { return _type == r.type; });
    return found == table.end() ? nullptr : &*found;
}

void SettingItemRender::createUI()
{
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    // The list page spaces rows by this height, so it must be known before the row is positioned.
    if (_bg) {
        _renderWidth = _bg->width();
        _renderHeight = _bg->height();
    }
    const TypeRow* found = row();
    // A type missing from the table leaves a bare background with no label.
    if (_text && found)
        _text->setText(found->label);
    // Both faces exist only where the layout's switched condition held, which means the type was
    // found; that is why found is used here without its own null check.
    if (_btnOpen && _btnOff) {
        const bool on = isOn(found->setting);
        _btnOpen->setVisible(on);
        _btnOff->setVisible(!on);
    }
}

void SettingItemRender::onTriggerBtnOpen()
{
    // This face is visible while the setting is on, so tapping it means switching off: the other
    // face appears and false is stored.
    _btnOpen->setVisible(false);
    _btnOff->setVisible(true);
    turn(false);
}

void SettingItemRender::onTriggerBtnOff()
{
    _btnOpen->setVisible(true);
    _btnOff->setVisible(false);
    turn(true);
}

// Sets the value the face now shows rather than flipping the stored one, so face and setting
// cannot drift apart.
void SettingItemRender::turn(bool on)
{
    auto& settings = VQGameSetting::getInstance();
    // An unknown type is treated like a row without a switch, and nothing is written.
    switch (row() ? row()->setting : Switch::None) {
    case Switch::Music:
        // Turning music on stores a mute of false.
        settings.setBgm_mute(!on);
        break;
    case Switch::ClickSound:
        settings.setClickSoundOpen(on);
        break;
    case Switch::PassiveSkill:
        settings.setClickBuffOpen(on);
        break;
    case Switch::None:
        break;
    }
}

void SettingItemRender::onTouchBg(engine::events::TouchEvent& event)
{
    // Without a listener the touch is not tracked at all.
    if (!touchFun)
        return;
    // The owner may dispose the list, and this row with it, from inside touchFun.
    auto self = selfRef();
    // The tracker sees each touch event and answers true only when they add up to a tap; the
    // event's current target tells it whether the touch is still on the row.
    if (_tap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        touchFun(_type);
}

void SettingItemRender::dispose()
{
    // The pieces sit in the list's layers, not in the row.
    auto takeOff = [](const auto& piece) {
        // Handles can be empty: a help row, for example, never had the two switch buttons.
        if (piece)
            piece->removeFromParent(true);
    };
    takeOff(_bg);
    takeOff(_text);
    takeOff(_btnOpen);
    takeOff(_btnOff);
    // With the callback gone, onTouchBg returns at once, so a disposed row reports no further
    // taps.
    touchFun = nullptr;
    LayerElementBase::dispose();
}

}
