#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQListRender.h"

namespace lumo::ui::displays::rendao {

class RenDaoCell;
class RenDaoItem;

// One row of the level-up material list: up to four shells, each picked or dropped by a tap.
// The picks live in the manager's lists and in the records, so a recycled row dims them again.
class RenDaoShengJiListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoShengJiListRender";

    RenDaoShengJiListRender();
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    // Redraws the row, even for the same value.
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    void dispose() override;

    // Position of the uid among the picks; -1 when it is not picked or nothing is.
    static int32_t isUse(const std::string& uid);
    // Picks or drops the cell's shell and tells the level-up page.
    void toggle(RenDaoCell& cell);

    const std::vector<runtime::Ref<RenDaoCell>>& cells() const { return _vecItem; }

protected:
    void owner_scrollHandler() override;
    void removedFromStageHandler() override;

private:
    void clearCells();
    void selectHandler(engine::events::TouchEvent& event);

    std::vector<runtime::Ref<RenDaoCell>> _vecItem;
    // Any release taps unless the touch slid sideways or the list scrolled beneath it.
    components::TapTracker _cellTap { components::TapTracker::Limits { 10, components::TapTracker::NEVER } };
};

}
