#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::net::data::banghui {
class BangEvents;
}
namespace lumo::ui::components {
class VQButton;
class VQList;
}

namespace lumo::ui::displays::family::chuangguan {

// "分配记录": the guild's chest distributions as record rows.
class FamilyZhanLiPinJILuPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyZhanLiPinJILuPopWindow";

    explicit FamilyZhanLiPinJILuPopWindow(runtime::Ref<net::data::banghui::BangEvents> events);
    std::string className() const override { return NAME; }

    void onClick();
    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _btnOk; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyZhanLiPinJILuPopWindow> kLayout[];

    runtime::Ref<net::data::banghui::BangEvents> _evtInfos;
    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<components::VQList> _list;
};

}
