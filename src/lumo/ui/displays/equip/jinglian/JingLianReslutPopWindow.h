#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::equip::jinglian {

class EquipJingLianCell;

// The refine result ("精炼结果"): the piece at its new stage, the bonus every ten levels and
// the total attribute bonus before and after, as the reply gives them.
class JingLianReslutPopWindow : public pop::DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip.jinglian::JingLianReslutPopWindow";
    explicit JingLianReslutPopWindow(runtime::Value res);
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _itemData; }
    // The bonus every ten levels of the reply's kind and its piece's grade, in decimal ("0"
    // for other grades and for ids that are no equipment).
    std::string getAddValue() const;
    void closeWindow() override;

    const components::layout::Handle<components::VQButton>& okButton() const { return _btnOk; }
    const runtime::Ref<EquipJingLianCell>& itemIcon() const { return _itemIcon; }
    const components::layout::Handle<components::VQIconLabel>& addLabel() const { return _addLabel; }

protected:
    void initialize() override;
    void configUI() override;
    void faceLoadComplete();
    void onTrigger();
    runtime::Ref<components::VQIconLabel> getIconTxt(const std::string& text) const;

private:
    struct Layout;
    int32_t _poolid = 0;
    runtime::Value _itemData;
    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<components::VQIconLabel> _addLabel;
    runtime::Ref<EquipJingLianCell> _itemIcon;
};

}
