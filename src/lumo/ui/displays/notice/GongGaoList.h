#pragma once

#include "lumo/ui/common/layerScrollController/FrameBuiltItemList.h"

namespace lumo::ui::displays::notice {

// The announcement window's list: today's announcements of the notice data manager, one card
// built per frame, stacked in list order.
class GongGaoList : public common::layerScrollController::FrameBuiltItemList {
public:
    using FrameBuiltItemList::FrameBuiltItemList;
    std::string className() const override { return "lumo.ui.displays.notice::GongGaoList"; }

protected:
    runtime::ValueArray items() const override;
    runtime::Ref<common::layerScrollController::LayerElementBase> buildElement(int32_t index) override;
    double bottomGap() const override;

private:
    double _nextY = 0;
};

}
