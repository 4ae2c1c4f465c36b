#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::caiquan {

// The bout's outcome after its animation: a win or draw shows the prize paid, a loss the
// stake taken, both read from the pair as it stood at the throw.
class CaiQuanResultWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanResultWindow";
    static constexpr const char* ATLAS = "ui_caiquan_pop";
    static constexpr const char* WIN_TEXT = "嚯嚯，运气不错嘛！这些就归你了！";
    static constexpr const char* LOSE_TEXT = "东西我就拿走了哦！哈哈哈...";

    CaiQuanResultWindow(bool isWin, int32_t poolId);
    std::string className() const override { return NAME; }

    // Only the item icon: the cell calls it when an icon texture arrives.
    void flatten() override;

    bool isWin() const { return isWin_; }
    // The item and count shown: the prize times the payout, or the stake; 0 and 0 without a bet.
    std::pair<int32_t, int32_t> shownItem() const;
    const components::layout::Handle<engine::text::TextField>& itemName() const { return itemName_; }
    const components::layout::Handle<components::VQCell>& icon() const { return icon_; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<CaiQuanResultWindow> kLayout[];

    void onOk() { closeWindow(); }

    bool isWin_;
    components::layout::Handle<engine::text::TextField> itemName_;
    components::layout::Handle<components::VQCell> icon_;
};

}
