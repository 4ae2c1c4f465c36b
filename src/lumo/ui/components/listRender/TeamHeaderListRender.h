#pragma once

#include "lumo/ui/components/listRender/HeadListRender.h"

namespace lumo::ui::components::listRender {

// A head of the crew page's strip: the strip's items and taps are the home strip's, with the
// titles entry, the substitute entry and the lock counted for the crew page's cards.
class TeamHeaderListRender : public HeadListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::TeamHeaderListRender";
    std::string className() const override { return NAME; }
};

}
