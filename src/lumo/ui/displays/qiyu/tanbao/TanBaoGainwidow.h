#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

// Everything won on the dice board so far, one line a prize, from the counts of the last
// gains reply.
class TanBaoGainwidow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoGainwidow";
    static constexpr const char* ATLAS = "ui2_tanbao_second";

    TanBaoGainwidow();
    std::string className() const override { return NAME; }

    void faceLoadComplete();
    void closeWindow() override;

    const components::layout::Handle<components::VQList>& list() const { return _list; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<TanBaoGainwidow> kLayout[];

    components::layout::Handle<components::VQList> _list;
};

}
