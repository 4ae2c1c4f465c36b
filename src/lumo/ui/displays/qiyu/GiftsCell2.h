#pragma once

#include "lumo/ui/displays/qiyu/GiftTier.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::qiyu {

// One invitation tier: its pack picture, what is still missing, and its claim.
class GiftsCell2 : public GiftTier {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::GiftsCell2";

    GiftsCell2(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t giftNum);
    std::string className() const override { return NAME; }

    void setData(const runtime::Ref<net::data::huodong::InvPrizeItem>& item);
    using GiftTier::setData;
    // The tier's count reached; 0 without a tier.
    int32_t amount() const;
    // The state a tier shows: locked below its target, else as fetched.
    static int32_t stateOf(const net::data::huodong::InvPrizeItem& item);

    const components::layout::Handle<engine::display::Image>& tipImg() const { return _tipImg; }
    const components::layout::Handle<engine::display::Image>& numImg() const { return _numImg; }
    const runtime::Ref<net::data::huodong::InvPrizeItem>& item() const { return _item; }

protected:
    void claim() override;
    runtime::Value packItems() const override;

private:
    static const components::layout::Row<GiftsCell2> kPack[];
    static const components::layout::Row<GiftsCell2> kTip[];

    void clearTip();
    // What the tier still misses.
    int32_t missing() const;
    double buttonY(const components::layout::Ctx& c) const;

    int32_t _giftNum;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::huodong::InvPrizeItem> _item;
    components::layout::Handle<engine::display::Image> _tipImg;
    components::layout::Handle<engine::display::Image> _numImg;
};

}
