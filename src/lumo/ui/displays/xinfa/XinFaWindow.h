#pragma once

#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::xinfa {

// The aura list ("0104"): a tip over one row per aura the server lists, in its order; each
// row's upgrade button opens the upgrade window. The list is asked for when the page starts
// and redrawn whole on every delivery.
class XinFaWindow : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.xinfa::XinFaWindow";
    using Row = components::layout::Row<XinFaWindow>;
    static constexpr const char* TIP = "霸气能够提升所有出航船员的攻防血气\r通过消耗船员和灵魂可提升霸气";

    XinFaWindow();
    std::string className() const override { return NAME; }
    void createFromCache() override;
    void dispose() override;

    components::VQList* list() const { return _list.get(); }
    engine::text::TextField* tip() const { return _title.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct XinFaWindowParts;
    static const Row kLayout[];
    void onList(const runtime::Value& data);

    runtime::Value _data = runtime::Value::null();
    components::layout::Handle<engine::text::TextField> _title;
    components::layout::Handle<components::VQList> _list;
};

}
