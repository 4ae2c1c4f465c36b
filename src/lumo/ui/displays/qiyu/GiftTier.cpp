/*
 * Holds what reward tiers share: their spacing along the stage, the look of each claim state and
 * the handling of taps. A derived tier calls addClaimParts to get its button and mark, and
 * setBtnState to choose between them. A finished tap on the button ends in the derived claim(),
 * and a tap elsewhere opens a window listing packItems(). placeTier and releaseTier serve the
 * layoutTiers template, which adds, moves and removes tiers as the record count changes.
 */
#include "lumo/ui/displays/qiyu/GiftTier.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

constexpr double TIER_WIDTH = 100;

// How one state looks: whether the button shows, whether it is enabled, and whether the claimed
// mark shows.
struct StateLook {
    int32_t state;
    bool button;
    bool enabled;
    bool mark;
};
constexpr StateLook STATE_LOOKS[] = {
    { GiftTier::LOCKED, true, false, false },
    { GiftTier::READY, true, true, false },
    { GiftTier::CLAIMED, false, false, true },
};

}

GiftTier::GiftTier() = default;

double GiftTier::width() { return TIER_WIDTH * Constants::uiScale(); }

double GiftTier::slotWidth(int32_t n)
{
    // layoutTiers asks for a slot even when it has no tiers, so zero must not reach the division.
    if (n <= 0)
        return 0;
    // The gap that goes with each tier, cut to a whole number: a stage of 640 with 4 tiers at
    // scale 1 gives 640 / 4 - 100 = 60. With 8 tiers it is -20, and the tiers overlap.
    return double(runtime::ecma::toInt32(Constants::StageWidth() / n - TIER_WIDTH * Constants::uiScale()));
}

// Half a gap stands before the first tier. With a slot of 60 at scale 1, tier 0 is at 30 and tier
// 1 at 30 + 160 = 190.
double GiftTier::slotX(int32_t index, double slot) { return slot * 0.5 + index * (slot + TIER_WIDTH * Constants::uiScale()); }

double GiftTier::claimX(const Ctx& c) { return c.owner<GiftTier>()._claimX * c.u; }
double GiftTier::claimY(const Ctx& c) { return c.owner<GiftTier>()._claimY * c.u; }

const components::layout::Row<GiftTier> GiftTier::kClaim[] = {
    { .name = "claim", .kind = Kind::Button, .region = "get1", .disabled = "get3", .scale = 1,
        .x = claimX, .y = claimY, .hidden = true, .touch = &GiftTier::touchEventHandle, .bind = to<&GiftTier::_btn> },
    { .name = "claimed", .region = "get4", .x = claimX, .y = claimY, .touchable = true, .bind = to<&GiftTier::_gettedImg> },
};

void GiftTier::addClaimParts(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double x, double y)
{
    // Stored before the build, because claimX and claimY read them while the table is laid out.
    _claimX = x;
    _claimY = y;
    components::layout::build(*this, kClaim, { .atlas = atlas });
}

void GiftTier::setBtnState(int32_t state)
{
    for (const auto& look : STATE_LOOKS) {
        if (look.state != state)
            continue;
        // Reached only for a state in the table, so an unknown one leaves both the stored state
        // and the look alone.
        _state = state;
        if (_btn) {
            _btn->setVisible(look.button);
            _btn->setIsEnabled(look.enabled);
        }
        if (_gettedImg)
            _gettedImg->setVisible(look.mark);
        return;
    }
}

void GiftTier::touchEventHandle(engine::events::TouchEvent& event)
{
    if (_tap.track(event, components::TapTracker::touchOnCurrentTarget(event)))
        onTouch(event);
}

void GiftTier::onTouch(engine::events::TouchEvent& event)
{
    // A tap on the button ends here even when it is disabled, so it does not open the preview.
    if (_btn && event.currentTarget() == _btn.get()) {
        // A disabled button takes no touches.
        if (_btn->isEnabled())
            claim();
        return;
    }
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(runtime::make<bag::LiBaoInfoWindow>(packItems(), "libao"), true);
}

void GiftTier::dispose()
{
    // Drops a touch still being tracked before the control is disposed of.
    _tap.cancel();
    VQToolkitControl::dispose();
}

void placeTier(engine::display::DisplayObjectContainer& owner, const runtime::Ref<GiftTier>& tier, bool isNew, double x, double y)
{
    // A reused tier is already a child of the owner and only needs its new place.
    if (isNew)
        owner.addChild(tier);
    tier->setX(x);
    tier->setY(y);
}

// The caller drops its own reference only after this, so the tier is still alive during the call.
void releaseTier(GiftTier& tier) { tier.removeFromParent(true); }

}
