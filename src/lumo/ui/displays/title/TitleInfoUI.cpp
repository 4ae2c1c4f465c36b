#include "lumo/ui/displays/title/TitleInfoUI.h"

#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/display/Scale3Image.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using net::data::player::PlayerData;

TitleInfoUI::TitleInfoUI() { on(ClientDataType::PLAYER_DATA, &TitleInfoUI::showPlayer); }

void TitleInfoUI::initialize()
{
    setTouchable(true);
    VQToolkitControl::initialize();
    addAtlas("ui_title");
    loadAtlas();
}

void TitleInfoUI::initUI()
{
    VQToolkitControl::initUI();
    auto atlas = getAtlas("ui_title");
    _infoView = runtime::make<BaseInfoView>(atlas);
    addChild(_infoView);
    double u = Constants::uiScale();
    double W = Constants::RationScreenWidth;
    int32_t fs = fonts::FontSize::getFontSizeFromPC(5);
    struct Row {
        runtime::Ref<components::VQIconLabel>* label;
        const char* icon;
        const char* text;
        double firstRegion, secondRegion, backingWidth, backingX, my, labelMx;
    };
    const Row rows[] = {
        { &_goldLabel, "gold", "0", 5, 80, 160 * W - 39 * u, 350 * W + 39 * u, 90, 350 },
        { &_silverLabel, "silver", "0", 5, 10, 160 * W - 39 * u, 350 * W + 39 * u, 125, 350 },
        { &_strengthLabel, "strength", "0/30", 5, 10, 90 * W, 510 * W + 39 * u, 90, 510 },
        { &_breathLabel, "breath", "0/12", 5, 10, 90 * W, 510 * W + 39 * u, 125, 510 },
    };
    for (const Row& row : rows) {
        auto backing = lumo::common::VQUtil::getScale3Image("propBg", runtime::Value(atlas), row.firstRegion, row.secondRegion);
        backing->setScaleY(u);
        backing->setWidth(row.backingWidth);
        backing->setX(row.backingX);
        backing->setMy(row.my + 1);
        addChild(backing);
        *row.label = titlebar::label(300 * u, fs, 0xFFFFFE, row.icon, row.text);
        (*row.label)->setMx(row.labelMx);
        (*row.label)->setMy(row.my);
        addChild(*row.label);
    }
    setData(ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData());
    addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TitleInfoUI::onTouch));
}

void TitleInfoUI::reAddToStage() { setData(ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData()); }

void TitleInfoUI::showPlayer(const runtime::Ref<PlayerData>& player)
{
    _data = player;
    if (!inStage || !_infoView)
        return;
    runtime::Value levelRow = titlebar::levelRecord();
    titlebar::showInfo(*_infoView, *_data, levelRow);
    _strengthLabel->setText(std::to_string(_data->tili) + "/" + std::to_string(titlebar::maxOf(levelRow, "max_tili")));
    _breathLabel->setText(std::to_string(_data->yuanqi) + "/" + std::to_string(titlebar::maxOf(levelRow, "max_yuanqi")));
    _goldLabel->setText(titlebar::goldText(_data->yuanbao));
    _silverLabel->setText(titlebar::silverText(_data->yinbi));
}

void TitleInfoUI::onTouch(engine::events::TouchEvent& event) { titlebar::onTouch(*this, event); }

void TitleInfoUI::dispose()
{
    removeEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TitleInfoUI::onTouch));
    _data = nullptr;
    VQToolkitControl::dispose();
}

}
