#pragma once

#include "lumo/ui/components/listRender/CrewRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// An owned crew member on the cultivation page's crew tab: name, grade, level, bounty and
// line-up state; the head opens the member's details, the buttons lead to training and to
// experience transfer (only while the member is below three times the player's level).
class DiscipleListRender : public CrewRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::DiscipleListRender";
    using Row = layout::Row<DiscipleListRender>;

    DiscipleListRender() : CrewRowBase(10, true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;

    // Transfer may be offered to a member of that level under a player of that level.
    static bool canTransfer(int32_t memberLevel, int32_t playerLevel) { return memberLevel < playerLevel * 3; }

    void onFoster();
    void onTransform();

    VQButton* fosterButton() const { return _fosterBtn.get(); }
    VQButton* transformButton() const { return _transformBtn.get(); }

protected:
    layout::Built buildFixedParts(const layout::Options& options) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const Row kFixed[];
    static const Row kItem[];
    // The item becomes the selected member (without the page's atlas).
    bool selectItem();

    layout::Handle<VQButton> _fosterBtn;
    layout::Handle<VQButton> _transformBtn;
};

}
