#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::components {
class VQButton;
}

namespace lumo::idea::activity::monthsign {

class MonthSignData;

// The month as a calendar: sign today, re-sign earlier days (seven free, then for gold) and
// receive the packs for 7, 14 and 21 signed days and for the whole month. Each reply replaces
// it with a window of the server's record; until then it updates its own view at once.
class MonthSignWindow : public ui::components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.idea.activity.monthsign::MonthSignWindow";
    static constexpr const char* ATLAS = "ui3_sign";
    static constexpr uint32_t COLOR_PAST = 0xA0A0A0;
    static constexpr uint32_t COLOR_FUTURE = 0xAF7D04;
    static constexpr uint32_t COLOR_PRESENT = 0xC42E30;
    static constexpr int32_t FREE_RESIGNS = 7;
    static constexpr int32_t RESIGN_PRICE = 40;

    explicit MonthSignWindow(runtime::Ref<MonthSignData> data);
    std::string className() const override { return NAME; }

    // The gold the next re-sign costs after `pdaynum` re-signs this month; 0 while free.
    static int32_t resignCost(int32_t pdaynum);
    static uint32_t dayColor(int32_t day, int32_t today);
    std::string statusText() const;

    // A tap on the day's button, or on the pack of that many signed days.
    void onDay(int32_t day);
    void onPack(int32_t index);
    template <int Day>
    void onDayAt()
    {
        onDay(Day);
    }
    template <int Index>
    void onPackAt()
    {
        onPack(Index);
    }
    void sign();
    void supplementSign(int32_t day);
    void receive(int32_t type);

    const std::vector<runtime::Ref<ui::components::VQButton>>& btns() const { return _btns; }
    const std::vector<runtime::Ref<ui::components::VQButton>>& packBtns() const { return _packBtns; }
    const runtime::Ref<MonthSignData>& data() const { return _data; }
    bool signedOn(int32_t day) const;
    // Whether the month's record lists the day and all days before it.
    bool listsDays(int32_t days) const;
    bool packReceived(int32_t index) const;
    const ui::components::layout::Handle<engine::text::TextField>& desc() const { return _desc; }

protected:
    void initialize() override;
    void configUI() override;

private:
    static const ui::components::layout::Row<MonthSignWindow> kLayout[];

    // The day is signed here at once; the server's reply comes as a new window.
    void localUpdate(int32_t day);

    runtime::Ref<MonthSignData> _data;
    runtime::Value _signInfo;
    runtime::Value _reward;
    std::array<int32_t, 4> _rewards {};
    std::vector<runtime::Ref<ui::components::VQButton>> _btns;
    std::vector<runtime::Ref<ui::components::VQButton>> _packBtns;
    ui::components::layout::Handle<engine::display::Image> _contentBg;
    ui::components::layout::Handle<engine::text::TextField> _desc;
};

}
