/*
 * Draws an enemy's row on top of the common friend row and varies its label and button by the
 * record's type. One table, read through kindOf, decides both, so the label set in addParts and
 * the button given by rowButton cannot disagree. The button either asks the server for a fight or
 * swaps the page, while a tap on the row opens the enemy window.
 */
#include "lumo/ui/displays/friend/EnemyItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/friend/EnemyInfoWindow.h"
#include "lumo/ui/data/support/Requests.h"

namespace lumo::ui::displays::friend_ {

using components::layout::alignLeft;
using components::layout::below;
using components::layout::Ctx;
using components::layout::int32;
using components::layout::Kind;
using components::layout::share;
using components::layout::to;
using lumo::common::VQUtil;
using net::data::player::FriendInfo;

namespace {

using Act = void (EnYuanItemRenderer::*)();

// The last row is the fallback that kindOf returns, so new kinds go before it. The casts store
// members of this class as base-class member pointers, which is valid only while they are called
// on an object that really is an EnemyItemRenderer.
const EnemyItemRenderer::EnemyKind kEnemyKinds[] = {
    { FriendInfo::OTHER, "", { "qe_ui_btn_pk_reattack", "qe_ui_btn_pk_reattack1", static_cast<Act>(&EnemyItemRenderer::fightBack) } },
    { FriendInfo::ARENA, "竞技仇人", { "btn_jingji_upSkin", "btn_jingji_downSkin", static_cast<Act>(&EnemyItemRenderer::openArena) } },
    // Any other kind: a button without icon that does nothing.
    { 0, "", { nullptr, nullptr, static_cast<Act>(&EnemyItemRenderer::nothing) } },
};

int32_t enemyLabelSize() { return VQUtil::getFontDPI(7); }

}

// The label hangs under the part named "badge", which this table does not build; it is found among
// the parts passed as earlier in addParts.
const components::layout::Row<EnemyItemRenderer> EnemyItemRenderer::kLabel[] = {
    { .name = "kind", .kind = Kind::Text, .size = enemyLabelSize, .color = 0x964432, .hAlign = "left", .vAlign = "top",
        .width = int32(share(0.3)),
        .height = [](const Ctx&) { return double(VQUtil::getFontDPI(20)); },
        .x = alignLeft("badge"), .y = below("badge", 5),
        .bind = to<&EnemyItemRenderer::_textType> },
};

const EnemyItemRenderer::EnemyKind& EnemyItemRenderer::kindOf(int32_t type)
{
    for (const EnemyKind& kind : kEnemyKinds) {
        if (kind.type == type)
            return kind;
    }
    // A type that matches no row still gets a valid entry, so callers can use the reference
    // without a check.
    return kEnemyKinds[std::size(kEnemyKinds) - 1];
}

EnemyItemRenderer::EnemyItemRenderer() { _enemyLook = true; }

// The enemy row has its own background whatever it is given.
void EnemyItemRenderer::createUI(const char*)
{
    EnYuanItemRenderer::createUI("friend_item_cellSkin2");
}

void EnemyItemRenderer::addParts()
{
    // Without the level icon no label is built and _textType stays empty, which is why the text
    // below is set behind its own check.
    if (!_levelIcon)
        return;
    components::layout::build(*this, kLabel, { .atlas = _atlas, .earlier = &_parts });
    if (_textType)
        _textType->setText(kindOf(_friendData->type).label);
}

const EnYuanItemRenderer::RowButton* EnemyItemRenderer::rowButton() const
{
    // A row without a record has no kind, and null then stands for no button. The pointer
    // otherwise leads into the static table, so the caller does not own it.
    return _friendData ? &kindOf(_friendData->type).button : nullptr;
}

void EnemyItemRenderer::fightBack()
{
    if (!_friendData)
        return;
    // "0109" is the friends page; it is noted as the fight's starting page before the request goes
    // out.
    center()->warData->fightFromPage = "0109";
    data::support::send([&](net::client::VQClient& client) { client.modArena()->requestFight(_friendData->server_id, _friendData->player_id); });
}

void EnemyItemRenderer::openArena() { hub()->ui()->swapPage("05"); }

void EnemyItemRenderer::nothing() {}

void EnemyItemRenderer::onTouch(engine::events::TouchEvent& event)
{
    // The tap is handled here for good, so it does not bubble on to the row's ancestors.
    event.stopPropagation();
    if (_friendData)
        common::VQPopUpManager::addPopUp(runtime::make<EnemyInfoWindow>(_friendData));
}

}
