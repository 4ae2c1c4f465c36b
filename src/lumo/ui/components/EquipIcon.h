#pragma once

#include <cstdint>

#include "lumo/ui/components/VQCell.h"

namespace lumo::ui::components {

// A piece of equipment with its grade background and frame; a fragment adds the fragment
// mark in the top left corner.
class EquipIcon : public VQCell {
public:
    EquipIcon(int32_t equipId, int32_t poolId, bool fragment = false);

    std::string className() const override { return "lumo.ui.components::EquipIcon"; }

    runtime::Ref<engine::display::Image> fragmentMark() const { return _mask; }
    double width() override;
    double height() override;

private:
    static const layout::Row<EquipIcon> kFragment[];

    layout::Handle<engine::display::Image> _mask;
};

}
