#pragma once

#include "lumo/ui/displays/qiyu/GiftTier.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::qiyu {

// One spending tier of the rebate: the pack picture, the threshold in gold and the claim.
class GiftsCell : public GiftTier {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::GiftsCell";

    GiftsCell(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t spent);
    std::string className() const override { return NAME; }

    // Shows a tier with the spending kept; the tier already shown is left as it is.
    void setData(const runtime::Ref<net::data::huodong::ConsumeHuodongItem>& item);
    using GiftTier::setData;
    // The player's spending, read by the next tier given.
    void setAmount(int32_t spent) { _amount = spent; }
    // The tier's threshold; 0 without a tier.
    int32_t amount() const;
    // Locked below the threshold, else as fetched.
    static int32_t stateOf(const net::data::huodong::ConsumeHuodongItem& item, int32_t spent);

    const components::layout::Handle<engine::text::TextField>& thresholdTf() const { return _consumeAmountTf; }

protected:
    void claim() override;
    runtime::Value packItems() const override;

private:
    static const components::layout::Row<GiftsCell> kPack[];
    static const components::layout::Row<GiftsCell> kThreshold[];

    void creatUI(const runtime::Ref<engine::textures::TextureAtlas>& atlas);

    int32_t _amount = 0;
    runtime::Ref<net::data::huodong::ConsumeHuodongItem> _item;
    components::layout::Handle<engine::text::TextField> _consumeAmountTf;
};

}
