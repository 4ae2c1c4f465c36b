#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::luoxu {

// A world-boss ranking: the last battle's ("上次战况") or, for the summary of the battle that
// just ended, its damage ranking ("伤害排行").
class LuoXuPaiHangWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuPaiHangWindow";
    static constexpr const char* SUMMARY = "WorldBossSummary";
    static constexpr const char* ATLAS = "ui2_qiheng_rank";

    explicit LuoXuPaiHangWindow(std::string type = {});
    std::string className() const override { return NAME; }

    const std::string& type() const { return _type; }
    const components::layout::Handle<components::VQList>& list() const { return _list; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<LuoXuPaiHangWindow> kLayout[];

    std::string _type;
    components::layout::Handle<components::VQList> _list;
};

}
