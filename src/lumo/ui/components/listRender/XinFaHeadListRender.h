#pragma once

#include "lumo/ui/components/listRender/SoulHeadTile.h"

namespace lumo::ui::components::listRender {

// A material head of the aura upgrade window: a crew member, or a soul with the units held in
// its badge. Each tap uses one unit (a member is one); a used-up head is masked and takes no
// more taps. The used state lives in the item (`count` −1), so a recycled tile shows it again.
class XinFaHeadListRender : public SoulHeadTile {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::XinFaHeadListRender";
    static constexpr int64_t USED_UP = -1;

    XinFaHeadListRender();
    std::string className() const override { return NAME; }

protected:
    bool masked() const override;
    bool badged() const override;
    void onTouch(engine::events::TouchEvent& event) override;
};

}
