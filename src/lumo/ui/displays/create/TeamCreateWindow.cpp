#include "lumo/ui/displays/create/TeamCreateWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/TextInput.h"

namespace lumo::ui::displays::create {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;

namespace {

constexpr const char* kCreateAtlas = "ui_create";
constexpr uint32_t kTextColour = 0xFFFFFE;
constexpr login::FieldStyle kField { .skin = "inputSkin", .paddingTop = 12, .paddingLeft = 16, .color = 0xF28201, .fontPc = 7,
    .maxChars = TeamCreateWindow::MAX_CHARS };

runtime::Ref<engine::text::TextField> line(double mx, double my, double width, int32_t fontPc, const std::string& text)
{
    auto field = components::layout::text(VQUtil::numberDPITransPC(width), VQUtil::numberDPITransPC(30), text, VQUtil::getFontDPI(fontPc),
        kTextColour);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setMx(mx);
    field->setMy(my);
    return field;
}

std::string crewName()
{
    const auto& data = TeamCreateWindow::center();
    auto player = data ? data->player : nullptr;
    return player && player->name ? *player->name : std::string();
}

}

TeamCreateWindow::TeamCreateWindow(bool isRename) : VQPopupWindow(isRename), _isRename(isRename)
{
    _height = Constants::StageHeight - 400 * Constants::uiScale();
}

void TeamCreateWindow::initialize()
{
    addAtlas(kCreateAtlas);
    VQPopupWindow::initialize();
}

void TeamCreateWindow::configUI()
{
    VQPopupWindow::configUI();
    const double u = Constants::uiScale();
    auto atlas = getAtlas(kCreateAtlas);
    if (_isRename) {
        setTitle("战船更名");
    } else {
        auto heading = login::FormFactory::scaledImage(atlas, "text_chuangjianduiwu");
        heading->setMy(10);
        heading->setX((_width - heading->width()) / 2);
        addChild(heading);
    }
    auto hint = line(50, 114, 200, 9, "请输入新的船队名称。");
    auto label = line(40, 202, 40, 8, "船队名:");
    _randBtn = common::VQCommonUI::getButton(atlas, "btn_upSkin", "btn_downSkin");
    _input = login::FormFactory::textInput(kField, atlas);
    const double fieldWidth = _width - label->width() - _randBtn->width() - 20 * u;
    _input->setWidth(fieldWidth);
    _input->setMaxWidth(fieldWidth);
    _input->setMy(195);
    _input->setX(label->x() + label->textBounds().width);
    _randBtn->setX(_input->x() + _input->width());
    const double skinHeight = _input->height();
    _randBtn->setY(skinHeight > 1.2 * _randBtn->height() ? _input->y() + (skinHeight - 1.2 * _randBtn->height()) / 2 : _input->y());
    _createBtn = components::layout::button(GameUI::atlas_popupwindow, "btn_upSkin2", "btn_upSkin2_down", "text_ok", "text_ok_down");
    _createBtn->setX((_width - _createBtn->width()) / 2);
    _createBtn->setY(_height - _createBtn->height() - 100 * u);

    addChild(hint);
    addChild(label);
    addChild(_input);
    addChild(_randBtn);
    addChild(_createBtn);
    if (!_isRename && game::GlobalVars::setting && game::GlobalVars::setting->openInv) {
        addChild(line(50, 264, 200, 9, "请输入好友邀请码(可为空)。"));
        auto codeLabel = line(40, 318, 40, 8, "邀请码:");
        addChild(codeLabel);
        _codeinput = login::FormFactory::textInput(kField, atlas);
        _codeinput->setMy(310);
        _codeinput->setX(_input->x());
        addChild(_codeinput);
    }
    _randBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn(this, [this] { randHandler(); }));
    _createBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn(this, [this] { createHandler(); }));
    if (_isRename)
        _input->setText(crewName());
    else
        randHandler();
}

void TeamCreateWindow::randHandler()
{
    if (auto& client = game::GameClient::inst().client())
        client->modAccount()->requestRandomName("m");
    Loading::showLoading(10, "");
}

void TeamCreateWindow::onRandName(const std::string& name)
{
    if (stage() && atlasLoadComplete() && _input)
        _input->setText(name);
    Loading::hideLoading();
}

bool TeamCreateWindow::validateName(const std::string&)
{
    return true;
}

void TeamCreateWindow::createHandler()
{
    const std::string name = _input ? _input->text() : std::string();
    if (!validateName(name) || name.empty())
        return;
    auto& hub = GameHandle::getInstance();
    if (_isRename) {
        if (name == crewName()) {
            hub->addSystemNotice("请输入新的船队名称。");
            return;
        }
        if (auto& client = game::GameClient::inst().client())
            client->modPlayer()->requestPlayerRename(name);
    } else {
        hub->data()->playerCreateData->onCreatePlayer(name, _codeinput ? _codeinput->text() : std::string());
    }
    Loading::showLoading(10, "");
}

}
