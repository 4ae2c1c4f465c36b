#pragma once

#include <vector>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

class ChuanGongBagRender;

// The transfer stone pop-up: one row per transfer stone the tables know, each with its owned
// count, kept up to date by the bag manager while the pop-up is open.
class ChuanGongPopWindow : public pop::DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::ChuanGongPopWindow";

    ChuanGongPopWindow();
    std::string className() const override { return NAME; }

    // "BagData": each row's count from the bag's first item of its stone's id.
    void setData(const std::string& key, const runtime::Value& data) override;
    void dispose() override;

    const std::vector<runtime::Ref<ChuanGongBagRender>>& cells() const { return _cells; }

protected:
    void initialize() override;
    void configUI() override;

private:
    static const components::layout::Row<ChuanGongPopWindow> kLayout[];

    void createBagList();
    void imgFlatten() {}

    int32_t _poolid = -1;
    std::vector<runtime::Ref<ChuanGongBagRender>> _cells;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
};

}
