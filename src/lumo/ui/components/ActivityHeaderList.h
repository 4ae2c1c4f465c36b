#pragma once

#include "lumo/ui/components/HeaderStripBase.h"

namespace lumo::ui::components {

// The activity hub's header strip: one coloured cell per activity; its arrows step the
// selection one cell at a time, and the selection switches the background music.
class ActivityHeaderList : public HeaderStripBase {
public:
    std::string className() const override { return "lumo.ui.components::ActivityHeaderList"; }

    // Ignored without a provider, for the selected index and outside the provider.
    void setSelectedItemIndex(int32_t value) override;
    void imgFlatten() override;
    // 130 design units of height, whatever the band measures.
    double height() override;

protected:
    Geometry listGeometry() override;
    double cellX(int32_t index, HeaderCellBase& cell) override;
    runtime::Ref<HeaderCellBase> makeCell(const runtime::Value& row) override;
    bool wiresArrows() const override { return true; }
};

}
