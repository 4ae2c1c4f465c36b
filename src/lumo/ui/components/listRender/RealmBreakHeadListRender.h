#pragma once

#include "lumo/ui/components/listRender/SoulHeadTile.h"

namespace lumo::ui::components::listRender {

// A high-grade soul on the break-through page's realm tab: a tap on its mask picks it for the
// next practice, or drops it when it is the one picked; another soul while one is picked is
// refused. The pick lives in the page (`PageHooks::realmSoulPick`), so at most one is picked.
class RealmBreakHeadListRender : public SoulHeadTile {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::RealmBreakHeadListRender";
    static constexpr const char* ONE_PICKED = "当前已经选中一个队员魂魄";

    RealmBreakHeadListRender();
    std::string className() const override { return NAME; }

protected:
    bool masked() const override;
    bool badged() const override { return true; }
    void onTouch(engine::events::TouchEvent& event) override;
};

}
