#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// One shell in detail: its cell, name, grade and level, and the bonus at its level. The two
// buttons follow the opening mode: "team" (a worn shell), "duihuan" (the exchange list, with
// `jingqi` and `atlas` in `extra`), "weihuode" (a shell not owned) or "" (the shell lists).
class RenDaoInfoPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoInfoPopWindow";
    using Row = components::layout::Row<RenDaoInfoPopWindow>;

    RenDaoInfoPopWindow(runtime::Ref<RenDaoItem> item, std::string from, runtime::Value extra = runtime::Value::null());
    std::string className() const override { return NAME; }

    const runtime::Ref<RenDaoItem>& item() const { return _item; }
    const std::string& from() const { return _from; }
    components::VQButton* leftButton() const { return _btnShengJi.get(); }
    components::VQButton* rightButton() const { return _btnClose.get(); }
    components::VQIconLabel* bonus(size_t i) const { return i == 0 ? _actIcon.get() : _actIcon2.get(); }
    components::VQIconLabel* gradeLabel() const { return _aptIcon.get(); }

    void onLeft();
    void onRight();

protected:
    void initialize() override;
    void configUI() override;

private:
    friend struct InfoParts;
    static const Row kLayout[];
    static const Row kPrice[];
    void okfunHandler() {}

    int32_t _poolid = -1;
    runtime::Ref<RenDaoItem> _item;
    std::string _from;
    runtime::Value _extra;
    components::layout::Handle<components::VQIconLabel> _aptIcon;
    components::layout::Handle<components::VQIconLabel> _actIcon;
    components::layout::Handle<components::VQIconLabel> _actIcon2;
    components::layout::Handle<components::VQButton> _btnClose;
    components::layout::Handle<components::VQButton> _btnShengJi;
};

}
