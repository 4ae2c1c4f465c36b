/*
 * Fills a bar with the player block and two "current/maximum" labels, one counting the members of
 * the stored team and one showing yuanqi. The base class calls buildLayout once from initUI and
 * showPlayer for each record; the maxima come from the level row and the member count from the
 * team record, both read afresh each time.
 */
#include "lumo/ui/displays/title/TitleInfoPk.h"

#include "lumo/ui/components/layout/Builder.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::title {

using net::data::player::PlayerData;

namespace {

// 0 when no team record is stored or the record holds no team.
size_t lineUpSize()
{
    auto team = TitleInfoPk::stored(ClientDataType::TEAM_RES);
    return team && team->team ? team->team->members.size() : 0;
}

}

// A value of another kind under "playerData" is traced once by the route and never cast.
TitleInfoPk::TitleInfoPk(int32_t bgType) : TitleBar(bgType) {}

using namespace components::layout::vocabulary;

const components::layout::Row<TitleInfoPk> TitleInfoPk::kLayout[] = {
    infoRow<TitleInfoPk>(),
    { .name = "zhen", .kind = Kind::Custom, .x = rw(385), .y = r(80), .bind = to<&TitleInfoPk::_zhenLabel>,
        .make = [](TitleInfoPk&, const Ctx&) -> DisplayRef {
            // Placeholder text, replaced by the first showPlayer that passes its checks.
            return titlebar::label(200, fonts::FontSize::NORMAL(), 0x000000, "zhen", "0/0");
        } },
    { .name = "breath", .kind = Kind::Custom, .x = rw(500), .y = r(80), .bind = to<&TitleInfoPk::_breathLabel>,
        .make = [](TitleInfoPk&, const Ctx&) -> DisplayRef {
            return titlebar::label(200, fonts::FontSize::NORMAL(), 0x000000, "breath", "");
        } },
};

void TitleInfoPk::buildLayout() { components::layout::build(*this, kLayout); }

void TitleInfoPk::showPlayer(const runtime::Ref<PlayerData>& player)
{
    // Returns before _data is assigned, so a record that arrives too early is not kept; the bar is
    // given the stored one again on its return to the stage.
    if (!atlasLoadComplete() || !inStage || !_infoView)
        return;
    _data = player;
    runtime::Value levelRow = titlebar::levelRecord();
    titlebar::showInfo(*_infoView, *_data, levelRow);
    // Three members under a team_limit of 5 read "3/5", or "3/0" without a level row. Neither
    // label is tested for null: they come from the same table as _infoView, whose check above
    // stands for all three.
    _zhenLabel->setText(std::to_string(lineUpSize()) + "/" + std::to_string(titlebar::maxOf(levelRow, "team_limit")));
    _breathLabel->setText(std::to_string(_data->yuanqi) + "/" + std::to_string(titlebar::maxOf(levelRow, "max_yuanqi")));
}

}
