#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/SelectRowParts.h"

namespace lumo::ui::displays::family::chuangguan {

// A guild member to hand chests to: name, level, contribution and a radio mark. Only the mark
// takes taps; becoming the list's selection opens the quantity pop-up.
class FamilySelectMemberRender : public components::listRender::ChoiceRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilySelectMemberRender";

    FamilySelectMemberRender();
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    double width() override;

    const components::layout::Handle<components::PointRadioBox>& check() const { return _check; }
    std::string nameText() const;
    engine::text::TextField* levelField() const { return _levelTf.get(); }
    engine::text::TextField* contributionField() const { return _gongxianTf.get(); }

protected:
    void onTouch(engine::events::TouchEvent& e) override;
    void selectionChanged(bool selected) override;

private:
    static const components::layout::Row<FamilySelectMemberRender> kLayout[];

    void createUI() override;

    components::layout::Handle<engine::text::TextField> _gongxianTf, _levelTf;
};

}
