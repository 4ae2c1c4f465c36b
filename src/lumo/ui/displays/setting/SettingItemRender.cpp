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
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;
using lumo::common::VQGameSetting;
using platforms::PlatformConstants;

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
    std::vector<std::string> types { TYPE_BGM, TYPE_SOUND, TYPE_PASSIVE_SKILL, TYPE_SYSTEM_NOTICE, TYPE_HELP };
    const int32_t channel = PlatformConstants::platformFlag;
    // Before the login reply there are no switches: every switch reads off.
    const auto& switches = game::GlobalVars::setting;
    auto on = [&](bool net::data::SwitchSetting::*flag) { return switches && (*switches).*flag; };
    if (PlatformConstants::usesOwnAccountForm(channel)) {
        types.push_back(TYPE_CHANGE_PASSWORD);
        types.push_back(TYPE_BINDING_EMAIL);
    }
    if (channel != PlatformConstants::PLATFORM_AppStore || on(&net::data::SwitchSetting::openCDKEY))
        types.push_back(TYPE_CD_KEY);
    if (on(&net::data::SwitchSetting::openInv))
        types.push_back(TYPE_INVPRIZE_KEY);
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

const std::vector<std::string>& SettingItemRender::getLayerNames()
{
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
    auto found = std::find_if(table.begin(), table.end(), [&](const TypeRow& r) { return _type == r.type; });
    return found == table.end() ? nullptr : &*found;
}

void SettingItemRender::createUI()
{
    const double u = Constants::uiScale();
    _bg = addStaticImageXY(_atlas, "item_bg", 0, 0, u, u);
    _renderWidth = _bg->width();
    _renderHeight = _bg->height();
    _bg->setTouchable(true);
    _bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &SettingItemRender::onTouchBg));
    addChildToLayer(_bg, LAYER_BG);
    const TypeRow* found = row();
    if (!found)
        return;
    _text = components::layout::text(_renderWidth, _renderHeight - 10 * u, found->label, lumo::common::VQUtil::getFontDPI(9), 0x442E13);
    _text->setMx(60);
    _text->setHAlign("left");
    _text->setVAlign("center");
    addChildToLayer(_text, LAYER_TEXT);
    if (found->setting == Switch::None)
        return;
    const bool on = isOn(found->setting);
    _btnOpen = makeSwitchFace("btn2", "btn_open", on);
    _btnOff = makeSwitchFace("btn1", "btn_close", !on);
    _btnOpen->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &SettingItemRender::onTriggerBtnOpen));
    _btnOff->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &SettingItemRender::onTriggerBtnOff));
}

runtime::Ref<components::VQButton> SettingItemRender::makeSwitchFace(const char* skin, const char* icon, bool visible)
{
    const double u = Constants::uiScale();
    const std::string s(skin), i(icon);
    auto face = components::layout::button(_atlas, s + "_upSkin", s + "_downSkin", i + "_upSkin", i + "_downSkin");
    face->setVisible(visible);
    face->setX(_bg->x() + _bg->width() - face->width() - 50 * u);
    face->setMy(17);
    addChildToLayer(face, LAYER_BTN);
    return face;
}

void SettingItemRender::onTriggerBtnOpen(engine::events::Event&)
{
    _btnOpen->setVisible(false);
    _btnOff->setVisible(true);
    turn(false);
}

void SettingItemRender::onTriggerBtnOff(engine::events::Event&)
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
    switch (row() ? row()->setting : Switch::None) {
    case Switch::Music:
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
    if (!touchFun)
        return;
    // The owner may dispose the list, and this row with it, from inside touchFun.
    auto self = selfRef();
    if (_tap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        touchFun(_type);
}

void SettingItemRender::dispose()
{
    // The pieces sit in the list's layers, not in the row.
    auto takeOff = [](const auto& piece) {
        if (piece)
            piece->removeFromParent(true);
    };
    takeOff(_bg);
    takeOff(_text);
    takeOff(_btnOpen);
    takeOff(_btnOff);
    touchFun = nullptr;
    LayerElementBase::dispose();
}

}
