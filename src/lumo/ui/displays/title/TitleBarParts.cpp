/*
 * Free functions and small mixins that turn the data centre's player record and level row into
 * what the title bars display. The reading functions return null or 0 when the data centre or a
 * field is absent, so a bar can be filled before its data has arrived. The bars call showInfo and
 * showPurse from their showPlayer, while onTouch goes the other way and sends a query.
 */
#include "lumo/ui/displays/title/TitleBarParts.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/fonts/FontManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::title::titlebar {

using runtime::Value;

namespace {

std::string numberText(double value) { return Value(value).toString(); }

}

Value currentPlayerData()
{
    auto* data = components::VQToolkitControl::center().get();
    return data ? data->storedValue(ClientDataType::PLAYER_DATA) : Value::null();
}

// Anything other than an object is turned into null here, which maxOf then reads as 0 for each
// maximum.
Value levelRecord()
{
    auto* data = components::VQToolkitControl::center().get();
    return data && data->playerDat.isObject() ? data->playerDat : Value::null();
}

int32_t maxOf(const Value& levelRow, const char* key) { return levelRow.isObject() ? levelRow[key].toInt32() : 0; }

std::string goldText(double gold) { return numberText(gold); }

std::string silverText(double silver)
{
    // Strictly above: 1000000 is still written in full, while 1234567 becomes "123万", the
    // remainder being cut off rather than rounded.
    if (silver > 1000000)
        return numberText(std::floor(silver / 10000)) + "万";
    return numberText(silver);
}

void PurseLabels::showPurse(const net::data::player::PlayerData& player)
{
    if (_goldLabel)
        _goldLabel->setText(goldText(player.yuanbao));
    if (_silverLabel)
        _silverLabel->setText(silverText(player.yinbi));
}

void showInfo(BaseInfoView& info, const net::data::player::PlayerData& player, const Value& levelRow)
{
    // A record without a name shows an empty one.
    info.setTeamName(player.name.value_or(""));
    info.setLevel(player.level);
    info.setVip(player.vip);
    info.setExp(static_cast<uint32_t>(Value(player.weiwang).toInt32()), static_cast<uint32_t>(maxOf(levelRow, "weiwang")));
}

runtime::Ref<components::VQIconLabel> label(double width, int32_t fontSize, uint32_t color, const std::string& icon,
    const std::string& text)
{
    // Without a label font the label is made with an empty font name instead of failing.
    auto font = fonts::FontManager::labelFont();
    auto made = runtime::make<components::VQIconLabel>(width, fontSize, color, font ? font->name() : std::string());
    made->setIcon(icon, Value("ICON"));
    made->setText(text);
    return made;
}

runtime::Ref<engine::display::DisplayObject> makeInfo(components::VQToolkitControl& bar)
{
    return runtime::make<BaseInfoView>(bar.getAtlas("ui_title"));
}

void onTouch(components::VQToolkitControl& bar, engine::events::TouchEvent& event)
{
    // Looks the touch up against the whole stage, not the bar, so a finger lifted outside the bar
    // still counts. Off the stage there is nothing to look up against.
    if (!bar.stage() || !event.getTouch(bar.stage(), "ended"))
        return;
    auto* data = components::VQToolkitControl::center().get();
    if (!data || !data->infoPopData)
        return;
    // The atlas is handed over before the query goes out, so the manager already has it when the
    // answer comes.
    data->infoPopData->_atlas = bar.getAtlas("ui_title");
    data->infoPopData->requestTiliRecoverQuery();
}

}
