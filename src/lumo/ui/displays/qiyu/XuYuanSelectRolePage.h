#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPage.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// Page "0402": the crew members a prayer may be for; ok sends the choice and returns to the hub
// without waiting for the answer.
class XuYuanSelectRolePage : public ActivityPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XuYuanSelectRolePage";
    static constexpr const char* ATLAS = "ui_selectlist";

    XuYuanSelectRolePage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;

    components::VQList* list() const { return _list.get(); }
    components::VQButton* okBtn() const { return _okBtn.get(); }

private:
    static const components::layout::Row<XuYuanSelectRolePage> kLayout[];

    void onBag(const runtime::Value& bag);
    void touchOkBtnHandle();
    void faceLoadComplete();

    runtime::Value _data;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQList> _list;
};

}
