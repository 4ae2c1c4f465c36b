#include "lumo/ui/displays/title/TitleInfoUI2.h"

#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using net::data::player::PlayerData;

TitleInfoUI2::TitleInfoUI2() { on(ClientDataType::PLAYER_DATA, &TitleInfoUI2::showPlayer); }

void TitleInfoUI2::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_title");
    loadAtlas();
}

void TitleInfoUI2::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    _infoView = runtime::make<BaseInfoView>(getAtlas("ui_title"));
    _infoView->setMy(-20);
    addChild(_infoView);
    int32_t fs = fonts::FontSize::NORMAL();
    _goldLabel = titlebar::label(_goldWidth, fs, _labelColor, "gold", "");
    _goldLabel->setX(Constants::StageWidth() * 0.5 + 10 * u);
    _goldLabel->setMy(75);
    addChild(_goldLabel);
    _silverLabel = titlebar::label(_silverWidth, fs, _labelColor, "silver", "");
    _silverLabel->setMx(_goldLabel->mx() + 130);
    _silverLabel->setMy(75);
    addChild(_silverLabel);
    addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TitleInfoUI2::onTouch));
    setData(ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData());
}

void TitleInfoUI2::reAddToStage() { setData(ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData()); }

void TitleInfoUI2::showPlayer(const runtime::Ref<PlayerData>& player)
{
    _data = player;
    if (!inStage || !_infoView)
        return;
    _goldLabel->setText(titlebar::goldText(_data->yuanbao));
    _silverLabel->setText(titlebar::silverText(_data->yinbi));
    titlebar::showInfo(*_infoView, *_data, titlebar::levelRecord());
}

void TitleInfoUI2::onTouch(engine::events::TouchEvent& event) { titlebar::onTouch(*this, event); }

}
