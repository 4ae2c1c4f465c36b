#pragma once

#include <string>

#include "lumo/ui/displays/equip/EquipInfoBase.h"

namespace lumo::ui::displays::equip {

// The information window of one piece: picture, strengthen level, attribute with the refine
// bonus and mark, description and value. Its left button changes a worn piece (mode 0),
// closes (1 and 3) or accepts a gained one (2); modes 0 and 1 also lead to strengthening.
class EquipInfoPanel : public EquipInfoBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipInfoPanel";

    EquipInfoPanel(runtime::Ref<net::data::player::EquipData> item, int32_t mode = 0, std::string title = {});
    std::string className() const override { return NAME; }

    const runtime::Ref<net::data::player::EquipData>& item() const { return equip(); }
    runtime::Value selectionRecord() const override;
    // The attribute shown: the strengthened attribute truncated, then the refine bonus added
    // and truncated again.
    int32_t shownAttr() const;

protected:
    components::layout::Built buildContent(const components::layout::Built& block) override;

private:
    static const components::layout::Row<EquipInfoPanel> kContent[];
};

}
