/*
 * Shows the player block with gold and silver beside it, taking label widths and colour from
 * members that a derived bar can set. Those members are read while initUI builds the table, so
 * they have to be in place by then; a later change does not reach labels already made. Afterwards
 * showPlayer only rewrites texts.
 */
#include "lumo/ui/displays/title/TitleInfoUI2.h"

#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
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

using namespace components::layout::vocabulary;

// The silver row is positioned from the "gold" row by name, so renaming or removing gold also
// affects silver. Both labels start empty and get their first text from showPurse.
const components::layout::Row<TitleInfoUI2> TitleInfoUI2::kLayout[] = {
    infoRow<TitleInfoUI2>(),
    { .name = "gold", .kind = Kind::Custom, .x = share(0.5, 1, 10), .y = r(75),
        .bind = to<&TitleInfoUI2::_goldLabel>, .make = [](TitleInfoUI2& bar, const Ctx&) -> DisplayRef {
            return titlebar::label(bar._goldWidth, fonts::FontSize::NORMAL(), bar._labelColor, "gold", "");
        } },
    // 130 ratio units right of the gold.
    { .name = "silver", .kind = Kind::Custom, .x = alignLeft("gold", rw(130)), .y = r(75),
        .bind = to<&TitleInfoUI2::_silverLabel>, .make = [](TitleInfoUI2& bar, const Ctx&) -> DisplayRef {
            return titlebar::label(bar._silverWidth, fonts::FontSize::NORMAL(), bar._labelColor, "silver", "");
        } },
};

TitleInfoUI2::TitleInfoUI2() = default;

void TitleInfoUI2::buildLayout() { components::layout::build(*this, kLayout); }

void TitleInfoUI2::showPlayer(const runtime::Ref<PlayerData>& player)
{
    // Kept even when the bar is off the stage or not yet built; only the drawing is skipped.
    _data = player;
    if (!inStage || !_infoView)
        return;
    showPurse(*_data);
    // A null level row is acceptable here: the experience maximum then becomes 0.
    titlebar::showInfo(*_infoView, *_data, titlebar::levelRecord());
}

}
