#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"

namespace engine::text {
class TextField;
}
namespace lumo::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace lumo::ui::components {
class VQButton;
}

namespace lumo::ui::displays::bag {

// What an opened box gave: a congratulation line naming the first item, one row per item and
// OK; the ten-box form lists ten boxes at once under a taller skin.
class BaoXiangInfoWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::BaoXiangInfoWindow";

    // `data` is the opening result (`LibaoData`).
    BaoXiangInfoWindow(runtime::Value data, bool isTenTimes);
    std::string className() const override { return NAME; }

    const runtime::Value& data() const { return _data; }
    bool isTenTimes() const { return _isTenTimes; }
    // The congratulation line for a result.
    static std::string lineFor(const runtime::Value& data, bool isTenTimes);

    engine::text::TextField* label() const { return _label.get(); }
    components::VQButton* okButton() const { return _okBtn.get(); }
    common::layerScrollController::LayerScrollContainer* content() const { return _content.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    void drawList();
    void onOk();

    runtime::Value _data;
    bool _isTenTimes;
    int32_t _poolId = -1;
    components::layout::Handle<engine::display::DisplayObject> _skin;
    components::layout::Handle<engine::text::TextField> _label;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _content;
};

}
