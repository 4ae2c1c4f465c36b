#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::pop {

// How much more to recharge for the month card; pay opens the recharge window.
class MonthCardPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::MonthCardPopWindow";

    // `data` is the month-card record (its `consume`: gold recharged so far), `type` the
    // card's value in yuan, `need` the gold still to recharge.
    MonthCardPopWindow(runtime::Value data, int32_t type, int32_t need);
    std::string className() const override { return NAME; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& payButton() const { return _okBtn; }
    const Handle<components::VQButton>& exitButton() const { return _exitBtn; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }

protected:
    void configUI() override;
    virtual void onPay();

private:
    static const components::layout::Row<MonthCardPopWindow> kLayout[];

    Handle<engine::text::TextField> _desc;
    Handle<components::VQButton> _okBtn;
    Handle<components::VQButton> _exitBtn;
    runtime::Value _data;
    int32_t _type;
    int32_t _need;
};

}
