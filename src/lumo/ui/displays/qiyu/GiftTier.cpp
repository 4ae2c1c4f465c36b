#include "lumo/ui/displays/qiyu/GiftTier.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;

namespace {

constexpr double TIER_WIDTH = 100;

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
    if (n <= 0)
        return 0;
    return double(runtime::ecma::toInt32(Constants::StageWidth() / n - TIER_WIDTH * Constants::uiScale()));
}

double GiftTier::slotX(int32_t index, double slot) { return slot * 0.5 + index * (slot + TIER_WIDTH * Constants::uiScale()); }

void GiftTier::addClaimParts(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double x, double y)
{
    double u = Constants::uiScale();
    if ((_btn = components::layout::button(atlas, "get1"))) {
        if (auto disabled = components::layout::image(atlas, "get3"))
            _btn->setDisabledSkin(disabled);
        _btn->setScale(u);
        _btn->setX(x);
        _btn->setY(y);
        _btn->setVisible(false);
        addChild(_btn);
        listenForTaps(*_btn);
    }
    if ((_gettedImg = components::layout::image(atlas, "get4", true))) {
        _gettedImg->setScale(u);
        _gettedImg->setX(x);
        _gettedImg->setY(y);
        addChild(_gettedImg);
    }
}

void GiftTier::listenForTaps(engine::display::DisplayObject& piece)
{
    piece.addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &GiftTier::touchEventHandle));
}

void GiftTier::setBtnState(int32_t state)
{
    for (const auto& look : STATE_LOOKS) {
        if (look.state != state)
            continue;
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
    _tap.cancel();
    _btn = nullptr;
    _gettedImg = nullptr;
    VQToolkitControl::dispose();
}

void placeTier(engine::display::DisplayObjectContainer& owner, const runtime::Ref<GiftTier>& tier, bool isNew, double x, double y)
{
    if (isNew)
        owner.addChild(tier);
    tier->setX(x);
    tier->setY(y);
}

void releaseTier(GiftTier& tier) { tier.removeFromParent(true); }

}
