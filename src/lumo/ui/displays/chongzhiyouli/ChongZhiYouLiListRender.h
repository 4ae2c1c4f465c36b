#pragma once

#include <vector>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chongzhiyouli {

class PrizeDataInfo;

// One row of the rebate window: the period, a section title, a tier with its threshold,
// claim button and rewards, or the description.
class ChongZhiYouLiListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhiyouli::ChongZhiYouLiListRender";
    // A claim blocks the row's button this long.
    static constexpr double CLAIM_GUARD_MS = 1000;

    ChongZhiYouLiListRender() : VQListRender(false) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double height() override;
    double width() override;
    void dispose() override;

    void drawView();
    void removeDisplay();
    void onLingQu();
    // The claim guard lapses.
    void sendedTrue() { sended = false; }
    const runtime::Ref<PrizeDataInfo>& czData() const { return _czData; }
    const std::vector<components::layout::Handle<qiandao::ItemIcon>>& rewardIcons() const { return _items; }

    // The claim button's skins: {default, down, disabled} and whether it takes taps.
    struct ButtonLook {
        const char* up;
        const char* down;
        const char* disabled;
        bool enabled;
    };
    static ButtonLook buttonLook(bool isTotal, int32_t lingJiang, bool reached);

    bool sended = false;
    components::layout::Handle<engine::display::DisplayObject> descTfBg2, timeBg, _descTfBgImg, _bg, _descSp;
    components::layout::Handle<engine::text::TextField> timeTxt2, timeTxt, timeTxt22, _titleTfTxt, _timeTxt3;
    components::layout::Handle<components::VQButton> _btn;

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    void drawTier();
    static const components::layout::Row<ChongZhiYouLiListRender> kPrizeRow[];

    runtime::Ref<PrizeDataInfo> _czData;
    components::layout::Built _built;
    std::vector<components::layout::Handle<qiandao::ItemIcon>> _items;
};

}
