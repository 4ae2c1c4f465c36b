#pragma once

#include <cstdint>

#include "lumo/ui/components/VQCell.h"

namespace lumo::ui::components {

// A face picture by face id on the head background.
class FaceCell : public VQCell {
public:
    FaceCell(int32_t faceId, int32_t poolId);

    std::string className() const override { return "lumo.ui.components::FaceCell"; }
};

}
