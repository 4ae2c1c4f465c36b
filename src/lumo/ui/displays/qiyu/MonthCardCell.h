/*
 * Declares an activity cell that keeps the last month-card record apart from the pieces that show
 * it. setData brings the record in and drawing works from the stored copy of the reference. The
 * handles are bound when initUI builds the layout table and cleared by releaseDisplay, so they can
 * be empty while the record is still there, and code using them must check.
 */
#pragma once

#include <optional>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiyu {

// The hub's month-card cell: the month's recharge on a bar to 500, the two cards to buy while
// none is held, and the daily claim of the card held.
class MonthCardCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::MonthCardCell";
    static constexpr const char* ATLAS = "ui3_monthcard";
    // Equal to what the dearer card needs, so a full bar means either card can be bought.
    static constexpr int32_t BAR_MAXIMUM = 500;

    MonthCardCell();
    std::string className() const override { return NAME; }

    // Overriding one overload would hide the base class's others by name, which is why the using
    // declaration follows it.
    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    // The time line of a record's seconds left.
    static std::string timeText(int32_t remain);
    // The gold a card needs recharged in the month.
    static int32_t needOf(int32_t card);

    // Null until the first query record arrives; each later one replaces it.
    const runtime::Ref<net::data::huodong::MonthCardHuodongQueryRes>& record() const { return _data; }
    const components::layout::Handle<engine::text::TextField>& timeTf() const { return _timeTf; }
    const components::layout::Handle<engine::text::TextField>& consumeAmountTf() const { return _consumeAmountTf; }
    const components::layout::Handle<toolkit::controls::ProgressBar>& progressBar() const { return _progressBar; }
    const components::layout::Handle<components::VQButton>& buyBtn30() const { return _30buyBtn; }
    const components::layout::Handle<components::VQButton>& buyBtn50() const { return _50buyBtn; }
    const components::layout::Handle<components::VQButton>& getBtn() const { return _getBtn; }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<MonthCardCell> kLayout[];

    // Does nothing until there is both a record and a built table.
    void updateView();
    void showBuyPage(bool visible);
    void showGainPage(bool visible);
    void touchEventHandle(engine::events::TouchEvent& event);
    // Reached only through touchEventHandle, once the tracker has reported a tap.
    void onTouch(engine::events::TouchEvent& event);
    // Needs a record; onTouch makes sure of it.
    void buy(int32_t card);

    runtime::Ref<net::data::huodong::MonthCardHuodongQueryRes> _data;
    // Shared by the three buttons, and cancelled when the display is released.
    components::TapTracker _tap { components::TapTracker::LIST_ROW };
    components::layout::Handle<engine::text::TextField> _timeTf;
    components::layout::Handle<engine::text::TextField> _consumeAmountTf;
    components::layout::Handle<toolkit::controls::ProgressBar> _progressBar;
    components::layout::Handle<components::VQButton> _30buyBtn;
    components::layout::Handle<components::VQButton> _50buyBtn;
    components::layout::Handle<components::VQButton> _getBtn;
};

}
