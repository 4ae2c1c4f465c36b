#pragma once

#include <string>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::subTeam {

// One substitute's bonus: its name and how much of one attribute it adds to every fighter.
class MemberAttrListRender : public components::VQListRender {
public:
    explicit MemberAttrListRender(bool canTouch = false);
    std::string className() const override { return "lumo.ui.displays.subTeam::MemberAttrListRender"; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double width() override;
    double height() override;

    // The amount text of a member's attribute at a ratio; empty for another attribute or
    // without the member.
    static std::string amountText(const runtime::Value& attrType, double ratio, const runtime::Value& roleId);

    engine::text::TextField* nameTf() const { return _nameTf.get(); }
    engine::text::TextField* descTf() const { return _descTf.get(); }
    engine::text::TextField* atkTf() const { return _atkTf.get(); }

private:
    static const components::layout::Row<MemberAttrListRender> kLayout[];

    components::layout::Handle<engine::display::Image> _bgImg;
    components::layout::Handle<engine::text::TextField> _nameTf;
    components::layout::Handle<engine::text::TextField> _descTf;
    components::layout::Handle<engine::text::TextField> _atkTf;
};

// "属性加成": the bonus each substitute gives, one row per occupied position.
class SubTeamPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.subTeam::SubTeamPopWindow";
    SubTeamPopWindow();
    std::string className() const override { return NAME; }

    void onClick();

    components::VQList* list() const { return _list.get(); }
    components::VQButton* okBtn() const { return _btnOk.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Layout;
    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<components::VQList> _list;
};

}
