#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// The information of one spirit shell: its name and level.
class RenDaoInfoPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoInfoPopWindow";

    RenDaoInfoPopWindow(runtime::Ref<RenDaoItem> item, std::string from, runtime::Value extra = runtime::Value::null());
    std::string className() const override { return NAME; }

    const runtime::Ref<RenDaoItem>& item() const { return _item; }
    const std::string& from() const { return _from; }

protected:
    void configUI() override;

private:
    runtime::Ref<RenDaoItem> _item;
    std::string _from;
    runtime::Value _extra;
};

}
