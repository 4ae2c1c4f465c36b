#pragma once

#include <cstdint>
#include <optional>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The hub's meal cell: the cook serves at noon (12 to 13 o'clock) and in the evening (18 to
// 19 o'clock), and eating restores stamina. The server keeps the state; the cell shows the
// last reply's, read at the reply's time in the device's time zone.
class LaMianCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::LaMianCell";
    static constexpr const char* ATLAS = "ui_lamian";

    // Meal statuses.
    enum Status : int32_t { NOT_YET = 0, OPEN = 1, EATEN = 2, MISSED = 3, EATEN_AFTER = 4 };
    struct Meal {
        int32_t startHour;
        int32_t endHour;
        const char* text;
    };
    static constexpr Meal NOON { 12, 13, "正午\r(12点-13点)" };
    static constexpr Meal EVENING { 18, 19, "黄昏\r(18点-19点)" };

    LaMianCell();
    std::string className() const override { return NAME; }

    static int32_t getTimeStatus(int32_t hour, int32_t startHour, int32_t endHour, bool eaten);
    // The board's line for a meal in that status, and its colour.
    static std::string statusText(int32_t status, const char* mealText);
    static uint32_t statusColor(int32_t status);


    int32_t noonStatus() const { return _noonStatus; }
    int32_t eveningStatus() const { return _eveningStatus; }
    bool canEat() const { return _noonStatus == OPEN || _eveningStatus == OPEN; }
    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }
    const components::layout::Handle<engine::text::TextField>& noonField() const { return _noon; }
    const components::layout::Handle<engine::text::TextField>& eveningField() const { return _evening; }
    const components::layout::Handle<engine::text::TextField>& speech() const { return _speech; }
    // The state pieces drawn now, by name.
    runtime::Ref<engine::display::DisplayObject> piece(std::string_view name) const;

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<LaMianCell> kScene[];
    static const components::layout::Row<LaMianCell> kState[];

    void updateView();
    void clearViews();
    void onTouchHandler();

    runtime::Ref<net::data::huodong::ChiJiRes> _data;
    int32_t _noonStatus = NOT_YET;
    int32_t _eveningStatus = NOT_YET;
    // The pieces every redraw replaces.
    std::optional<components::layout::Built> _clearViews;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::text::TextField> _noon;
    components::layout::Handle<engine::text::TextField> _evening;
    components::layout::Handle<engine::text::TextField> _speech;
};

}
