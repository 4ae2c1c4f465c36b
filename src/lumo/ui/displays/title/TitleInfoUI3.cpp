/*
 * Lays out a gold label and a silver label and fills them from the player's data. The base bar
 * reaches buildLayout and showPlayer through its friendship; the first binds the labels, the
 * second keeps the player and writes the purse once the bar is on stage.
 */
#include "lumo/ui/displays/title/TitleInfoUI3.h"

#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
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

using namespace components::layout::vocabulary;

// The silver row takes its x from the row named "gold", so gold has to stay ahead of it and keep
// its name.
const components::layout::Row<TitleInfoUI3> TitleInfoUI3::kLayout[] = {
    { .name = "gold", .kind = Kind::Custom, .x = 40, .y = r(75), .bind = to<&TitleInfoUI3::_goldLabel>,
        .make = [](TitleInfoUI3&, const Ctx&) -> DisplayRef {
            return titlebar::label(300, fonts::FontSize::NORMAL(), 0x000000, "gold", "");
        } },
    { .name = "silver", .kind = Kind::Custom, .x = alignLeft("gold", 150), .y = r(75),
        .bind = to<&TitleInfoUI3::_silverLabel>, .make = [](TitleInfoUI3&, const Ctx&) -> DisplayRef {
            return titlebar::label(300, fonts::FontSize::NORMAL(), 0x000000, "silver", "");
        } },
};

TitleInfoUI3::TitleInfoUI3() = default;

void TitleInfoUI3::buildLayout() { components::layout::build(*this, kLayout); }

void TitleInfoUI3::showPlayer(const runtime::Ref<PlayerData>& player)
{
    // Kept even when the bar is off stage; only the drawing waits for inStage.
    _data = player;
    if (inStage)
        showPurse(*_data);
}

}
