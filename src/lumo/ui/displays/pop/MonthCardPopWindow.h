#pragma once

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// How much more to recharge for the month card; pay opens the recharge window.
class MonthCardPopWindow : public components::PromptWindow<components::VQPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::MonthCardPopWindow";

    // `data` is the month-card record (its `consume`: gold recharged so far), `type` the
    // card's value in yuan, `need` the gold still to recharge.
    MonthCardPopWindow(runtime::Value data, int32_t type, int32_t need);
    std::string className() const override { return NAME; }

protected:
    void configUI() override;
    virtual void onPay();

private:
    static const components::layout::Row<MonthCardPopWindow> kLayout[];

    runtime::Value _data;
    int32_t _type;
    int32_t _need;
};

}
