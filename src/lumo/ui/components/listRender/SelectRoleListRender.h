#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/listRender/SelectRowParts.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A crew member to pick: head, name, quality, level, bounty, a state word and a selection
// dot. The head opens the member's information; the rest of the row toggles the selection.
// Its row object is also filled by other pages that pick crew members.
class SelectRoleListRender : public PricedChoiceRow {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::SelectRoleListRender";

    SelectRoleListRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;

    void initSelected();
    void onFinishGuide() override;
    void nextGuide();

    // The state word of a row object and whether the dot drops to the state line.
    static std::string stateWord(const data::rows::CrewRow& row);

    engine::text::TextField* nameTxt() const { return _nameTxt.get(); }
    engine::text::TextField* stateTxt() const { return _stateTxt.get(); }
    VQIconLabel* levelLabel() const { return _levelLabel.get(); }
    VQIconLabel* priceTxt() const { return _priceTxt.get(); }
    PointRadioBox* check() const { return _check.get(); }
    RoleHeadCell* cell() const { return _cell.get(); }
    engine::display::Image* qualityIcon() const { return _qualityIcon.get(); }
    engine::text::TextField* qualityLabel() const { return _qualityLabel.get(); }
    engine::text::TextField* priceLabel() const { return _priceLabel.get(); }

protected:
    bool maySelect() override;
    int32_t guideStep() const override { return 7; }
    engine::display::DisplayObject* icon() const override;
    void openInfo() override;

private:
    struct Layout;
    void createUI() override;

    // The item as its row; null until a row is set.
    runtime::Ref<data::rows::CrewRow> _row;
    layout::Handle<RoleHeadCell> _cell;
};

}
