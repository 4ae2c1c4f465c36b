#pragma once

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// The success of a gift code, with a button to the bag.
class CDKeyResult : public components::MessageWindow<components::VQPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CDKeyResult";
    static constexpr const char* MESSAGE = "船长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看";

    CDKeyResult();
    std::string className() const override { return NAME; }

protected:
    void configUI() override;
    virtual void onView();

private:
    static const components::layout::Row<CDKeyResult> kLayout[];
};

}
