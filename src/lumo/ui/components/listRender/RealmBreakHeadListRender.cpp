/*
 * Draws a soul's head tile and lets a tap pick or drop it. The current pick is read through
 * PageHooks::realmSoulPick each time, both for the mask and for the tap, so the tiles hold no copy
 * that could disagree with the page.
 */
#include "lumo/ui/components/listRender/RealmBreakHeadListRender.h"

#include "lumo/common/Debug.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/rows/CrewRow.h"

namespace lumo::ui::components::listRender {

using runtime::Value;

namespace {

constexpr SoulHeadTile::Settings REALM_TILE { .width = 100, .nameY = 105, .badgeColor = 0xFFFFFE, .badgeBold = false,
    .badgeOnHead = true, .soulMark = false, .lockMasked = false };

// The pick is kept as text; ids compare as numbers.
bool samePick(const Value& pick, const Value& soulId)
{
    // A pick of "12" matches soul_id 12. Missing values are ruled out first, so no pick and no
    // soul never count as a match.
    return !pick.isNullish() && !soulId.isNullish() && pick.toNumber() == soulId.toNumber();
}

}

RealmBreakHeadListRender::RealmBreakHeadListRender() : SoulHeadTile(REALM_TILE)
{
}

bool RealmBreakHeadListRender::masked() const
{
    Value pick = Value::null();
    return _row && PageHooks::realmSoulPick && PageHooks::realmSoulPick(pick) && samePick(pick, Value(_row->soul_id));
}

void RealmBreakHeadListRender::onTouch(engine::events::TouchEvent& event)
{
    VQListRender::onTouch(event);
    Value pick = Value::null();
    bool onStage = PageHooks::realmSoulPick && PageHooks::realmSoulPick(pick);
    const Value soulId = _row ? Value(_row->soul_id) : Value();
    Value next;
    // A tap on the picked soul clears the pick, and a tap with nothing picked stores this soul's
    // id as text.
    if (samePick(pick, soulId)) {
        next = Value::null();
    } else if (pick.isNullish()) {
        next = Value(soulId.isNullish() ? std::string() : soulId.toString());
    } else {
        if (const auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(ONE_PICKED);
        // Leaves both the existing pick and this tile's button as they were.
        return;
    }
    // Flips the button between hidden and shown, with an alpha of 0.5 counting as hidden.
    if (_row && _row->isSoul && _btn)
        _btn->setAlpha(_btn->alpha() > 0.5 ? 0 : 1);
    redraw();
    if (onStage && PageHooks::pickRealmSoul)
        PageHooks::pickRealmSoul(next);
    else
        lumo::common::Debug::qeTrace("realm soul head: no break-through page to keep the pick");
}

}
