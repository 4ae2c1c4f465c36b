#include "lumo/ui/displays/title/TitleInfoUI3.h"

#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using net::data::player::PlayerData;

TitleInfoUI3::TitleInfoUI3() { on(ClientDataType::PLAYER_DATA, &TitleInfoUI3::showPlayer); }

void TitleInfoUI3::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_title");
    loadAtlas();
}

void TitleInfoUI3::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    int32_t fs = fonts::FontSize::NORMAL();
    _goldLabel = titlebar::label(300, fs, 0x000000, "gold", "");
    _goldLabel->setX(40 * u);
    _goldLabel->setMy(75);
    addChild(_goldLabel);
    _silverLabel = titlebar::label(300, fs, 0x000000, "silver", "");
    _silverLabel->setX(_goldLabel->x() + 150 * u);
    _silverLabel->setMy(75);
    addChild(_silverLabel);
    addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TitleInfoUI3::onTouch));
    setData(ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData());
}

void TitleInfoUI3::reAddToStage() { setData(ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData()); }

void TitleInfoUI3::showPlayer(const runtime::Ref<PlayerData>& player)
{
    _data = player;
    if (!inStage || !_goldLabel)
        return;
    _goldLabel->setText(titlebar::goldText(_data->yuanbao));
    _silverLabel->setText(titlebar::silverText(_data->yinbi));
}

void TitleInfoUI3::onTouch(engine::events::TouchEvent& event) { titlebar::onTouch(*this, event); }

}
