#pragma once

#include <functional>
#include <vector>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One reward tier of the rebate and invitation cells: a pack picture that previews the pack,
// and the claim button or the claimed mark of the tier's state. A tap is a touch that ends
// less than 10 pixels sideways from where it began; moving further cancels it.
class GiftTier : public components::VQToolkitControl {
public:
    static constexpr int32_t LOCKED = -1;
    static constexpr int32_t READY = 0;
    static constexpr int32_t CLAIMED = 1;

    // -1 disabled button, 0 enabled button, 1 claimed mark; any other state changes nothing.
    void setBtnState(int32_t state);
    int32_t btnState() const { return _state; }
    double width() override;
    void dispose() override;

    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }
    const components::layout::Handle<engine::display::Image>& gettedImg() const { return _gettedImg; }

    // The width of each tier's slot when n tiers share the stage; and a tier's x in it.
    static double slotWidth(int32_t n);
    static double slotX(int32_t index, double slot);

    // Places one tier per record along a row at `y`, reusing the tiers already made, making
    // new ones on `owner` and releasing those past the records.
    template <class Tier>
    static void layoutTiers(engine::display::DisplayObjectContainer& owner, std::vector<runtime::Ref<Tier>>& tiers,
        size_t count, double y, const std::function<runtime::Ref<Tier>(int32_t)>& make,
        const std::function<void(Tier&, size_t)>& fill);

protected:
    GiftTier();

    // Builds the claim button and the claimed mark at (x, y) in design units.
    void addClaimParts(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double x, double y);
    // The tier's taps: on the claim button a claim, on anything else the pack's preview.
    void touchEventHandle(engine::events::TouchEvent& event);
    virtual void claim() = 0;
    // The tier's pack, as items the pack window lists.
    virtual runtime::Value packItems() const = 0;
    template <class List>
    static runtime::Value packOf(const List& prizes)
    {
        runtime::Value items = runtime::Value::newArray();
        for (const auto& prize : prizes) {
            if (prize)
                items.push(runtime::Value(prize));
        }
        return items;
    }

    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::display::Image> _gettedImg;

private:
    static const components::layout::Row<GiftTier> kClaim[];
    static double claimX(const components::layout::Ctx& c);
    static double claimY(const components::layout::Ctx& c);

    void onTouch(engine::events::TouchEvent& event);

    int32_t _state = 2;
    double _claimX = 0, _claimY = 0;
    components::TapTracker _tap { components::TapTracker::LIST_ROW };
};

void placeTier(engine::display::DisplayObjectContainer& owner, const runtime::Ref<GiftTier>& tier, bool isNew, double x, double y);
void releaseTier(GiftTier& tier);

template <class Tier>
void GiftTier::layoutTiers(engine::display::DisplayObjectContainer& owner, std::vector<runtime::Ref<Tier>>& tiers, size_t count,
    double y, const std::function<runtime::Ref<Tier>(int32_t)>& make, const std::function<void(Tier&, size_t)>& fill)
{
    double slot = slotWidth(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        bool isNew = i >= tiers.size();
        if (isNew)
            tiers.push_back(make(static_cast<int32_t>(i)));
        fill(*tiers[i], i);
        placeTier(owner, tiers[i], isNew, slotX(static_cast<int32_t>(i), slot), y);
    }
    while (tiers.size() > count) {
        releaseTier(*tiers.back());
        tiers.pop_back();
    }
}

}
