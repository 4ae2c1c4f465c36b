/*
 * Declares a hub cell that keeps two server records, the display built from them and the counters
 * that tie the two together. The records outlive the display: releaseDisplay() empties the
 * handles, and a later draw fills them again. Layout lives in four static row tables, of which
 * kPrice is built only when draws are left, so its handles may be empty in a finished display. The
 * static helpers hold no state and can be used without a cell.
 */
#pragma once

#include <optional>
#include <vector>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/data/support/CelebrationSlot.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiyu {

class ZhaoCaiNumber;

// The hub's fortune-draw cell: gold drawn for gold while the carnival lasts, with the win
// ticker, the five rolling digits and the celebration.
class ZhaoCaiCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhaoCaiCell";
    static constexpr const char* ATLAS = "ui_zhaocai";
    static constexpr const char* NO_DRAWS = "报告船长，您的次数已经用完！";
    // Sizes both kDigits and the result of digitsOf(). Raising it also calls for more digitRow
    // entries in kDigits, since array elements without an initializer would be blank rows.
    static constexpr int32_t DIGITS = 5;
    // Applied when a new message is added, not when a query record arrives.
    static constexpr size_t MAX_MESSAGES = 10;
    static constexpr int32_t CELEBRATION = 15;

    ZhaoCaiCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;
    void resetCacheView() override;
    void dispose() override;

    // The player's gold changed; the hub calls it while the cell is current.
    void onPlayerDataChanged();

    // The countdown text of whole seconds.
    static std::string getTimeString(int32_t seconds);
    // Whole days, a started day counting as one.
    static int32_t daysLeft(int32_t seconds);
    // The digits a win shows, right-aligned with leading zeros; its last five when longer.
    static std::vector<int32_t> digitsOf(int32_t amount);

    int32_t leftTime() const { return _leftTime; }
    const std::vector<runtime::Ref<ZhaoCaiNumber>>& numberCells() const { return _numberCells; }
    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }
    const components::layout::Handle<engine::text::TextField>& timeField() const { return _timeFiled; }
    const components::layout::Handle<engine::text::TextField>& label() const { return _label; }
    const components::layout::Handle<engine::text::TextField>& desc() const { return _desc; }
    const components::layout::Handle<engine::text::TextField>& goldLine() const { return _yuanBaoField; }
    const components::layout::Handle<engine::text::TextField>& reqireField() const { return _reqireField; }
    // False when the price is hidden and also when it was never built.
    bool priceShown() const;
    bool celebrating() const { return bool(_celebration.effectSet()); }

protected:
    void initUI() override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<ZhaoCaiCell> kLayout[];
    static const components::layout::Row<ZhaoCaiCell> kPrice[];
    static const components::layout::Row<ZhaoCaiCell> kBottom[];
    static const components::layout::Row<ZhaoCaiCell> kDigits[DIGITS];
    // The position is a template parameter because the row's lambdas capture nothing and could not
    // use an ordinary argument.
    template <int32_t I>
    static components::layout::Row<ZhaoCaiCell> digitRow();

    void drawView();
    void updateView();
    void startMoveMSG();
    void updateText();
    void stepTicker();
    std::string getMsgString() const;
    void computeLeftTime();
    void onTrigger();
    void showPrice(bool visible);
    void startEffect();
    void numberEffectEnd();
    void oneEffectStopHandler();
    std::string goldText() const;

    // Shared with the data store: setData() writes new cost, count and times into it, and other
    // readers see them.
    runtime::Ref<net::data::huodong::ZhaoCaiRes> _zhaoCaiData;
    // Kept after the digits stop, since the result window is opened from it at the celebration's
    // end.
    runtime::Ref<net::data::huodong::ZhaoCaiResult> _zhaoCaiResult;
    // Seconds to the end of the activity, lowered by the tick and set anew by computeLeftTime().
    // It can fall below zero.
    int32_t _leftTime = 0;
    // Digits that have finished in the current roll; startEffect() sets it back to 0.
    int32_t _callBackCount = 0;
    int32_t _timeGap = 0;
    // Empty until the cell is drawn with at least one draw left.
    std::optional<components::layout::Built> _price;
    data::support::CelebrationSlot _celebration { this };
    std::vector<runtime::Ref<ZhaoCaiNumber>> _numberCells;
    // Set exactly while the display exists, and tested for that by setData(), drawView() and
    // startMoveMSG().
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::text::TextField> _timeFiled;
    components::layout::Handle<engine::text::TextField> _label;
    components::layout::Handle<engine::text::TextField> _desc;
    components::layout::Handle<toolkit::core::ToolkitControl> _descPanel;
    components::layout::Handle<engine::text::TextField> _yuanBaoField;
    // Belongs to the price row, so it can be null although the rest is drawn.
    components::layout::Handle<engine::text::TextField> _reqireField;
};

}
