#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::net::data::battle {
class BattleResult;
}

namespace lumo::ui::displays::qiyu {

// The pop-up at the end of a lost trial run.
class XueZhanResultCell : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanResultCell";
    std::string className() const override { return NAME; }

    explicit XueZhanResultCell(runtime::Ref<net::data::battle::BattleResult> data)
        : VQPopupWindow(true)
        , _data(std::move(data))
    {
    }
    const runtime::Ref<net::data::battle::BattleResult>& data() const { return _data; }

private:
    runtime::Ref<net::data::battle::BattleResult> _data;
};

}
