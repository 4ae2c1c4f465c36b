#pragma once

#include "lumo/ui/common/layerScrollController/FrameBuiltItemList.h"

namespace lumo::ui::displays::setting {

// The help view of the settings page: the help entries, one built per frame, in a
// vertically scrolling column.
class HelpPage : public common::layerScrollController::FrameBuiltItemList {
public:
    using FrameBuiltItemList::FrameBuiltItemList;
    std::string className() const override { return "lumo.ui.displays.setting::HelpPage"; }

protected:
    runtime::ValueArray items() const override;
    runtime::Ref<common::layerScrollController::LayerElementBase> buildElement(int32_t index) override;
    double bottomGap() const override;
};

}
