#pragma once

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"

namespace lumo::ui::components::listRender {

// A head of the fusion and training strips: a square of 110 units showing one piece, which the
// tile flattens; the tile takes taps.
class SquareHeadTile : public VQListRender {
public:
    double width() override;
    double height() override;
    void flatten() override;

protected:
    SquareHeadTile() : VQListRender(true) {}

    layout::Handle<engine::display::Sprite> _piece;
};

}
