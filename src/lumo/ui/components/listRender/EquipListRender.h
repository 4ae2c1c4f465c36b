#pragma once

#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A piece row of the equipment page with the buttons that take the piece to strengthening,
// refining, gem inlay or forging; which show follows the tab (`index`) on the operation
// tabs.
class EquipListRender : public EquipRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::EquipListRender";
    // Refining is offered from this player level, for grades up to this code.
    static constexpr int32_t LEVEL = 18;
    static constexpr int32_t PINJIE = 2;

    // Each button: the view the manager prepares from the selection, then the page.
    enum class Prepare { None, JingLian, XiangQian, ChongZhu };
    struct Operation {
        const char* page;
        Prepare prepare;
    };
    static const Operation STRENGTHEN, JINGLIAN, XIANGQIAN, CHONGZHU;

    EquipListRender();
    std::string className() const override { return NAME; }

    void showJingLianBtn();

    const Handle<VQButton>& strengthButton() const { return _strengthBtn; }
    const Handle<VQButton>& xiangQianButton() const { return _xiangQianBtn; }
    const Handle<VQButton>& jinglianButton() const { return _jinglianBtn; }
    const Handle<VQButton>& duanzaoButton() const { return _duanzaoBtn; }

protected:
    void buildOwn() override;
    void fillOwn() override;
    void placeRefineMark(engine::display::Image& mark) override;
    void openInfo() override;

    void onStrengthen();
    void onJingLian();
    void onXiangQian();
    void onDuanZao();

private:
    static const layout::Row<EquipListRender> kButtons[];
    void leaveFor(const Operation& operation);

    Handle<VQButton> _strengthBtn;
    Handle<VQButton> _xiangQianBtn;
    Handle<VQButton> _jinglianBtn;
    Handle<VQButton> _duanzaoBtn;
};

}
