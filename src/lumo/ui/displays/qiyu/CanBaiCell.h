#pragma once

#include <optional>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The hub's ship-care cell: one care a day; consecutive days light a row of flags, one per
// day of the care cycle.
class CanBaiCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanBaiCell";
    static constexpr const char* ATLAS = "ui_canbai";

    CanBaiCell();
    std::string className() const override { return NAME; }

    // The count line under the button.
    static std::string countText(int32_t days, int32_t cycle);
    // The days of the cycle of a care activity; 0 when the table has no such activity.
    static int32_t cycleDays(int32_t id);
    // A flag stage's pictures: its flag ("" for none shown) and its background.
    struct Stage {
        std::string flag;
        std::string bg;
        bool visible;
    };
    static Stage stageOf(int32_t stage, int32_t days, int32_t cycle);

    bool can() const { return _can; }
    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }
    const components::layout::Handle<engine::text::TextField>& desc() const { return _desc; }
    const components::layout::Handle<engine::display::Sprite>& progressSprite() const { return _progressSprite; }
    const components::layout::Handle<engine::display::Image>& num() const { return _num; }

protected:
    void initialize() override;
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<CanBaiCell> kLayout[];
    static const components::layout::Row<CanBaiCell> kNumber[];
    static const components::layout::Row<CanBaiCell> kFlag[];
    // The stage being drawn, and where it goes on the bar.
    Stage stage() const;
    static bool lastStage(const components::layout::Ctx& c);
    static double onBar(const components::layout::Ctx& c);

    void onTrigger();
    void drawFlags(int32_t days, int32_t cycle);

    bool _can = false;
    int32_t _cycle = 0;
    int32_t _days = 0;
    int32_t _stage = 0;
    double _flagX = 0;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::text::TextField> _desc;
    components::layout::Handle<engine::display::Image> _bottom;
    components::layout::Handle<engine::display::Sprite> _progressSprite;
    components::layout::Handle<engine::display::Image> _num;
};

}
