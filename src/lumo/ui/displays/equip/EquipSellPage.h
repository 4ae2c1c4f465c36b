#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::equip {

class EquipSellElementRender;

// Page "02010203": ticks any number of pieces of the kind the equipment page shows and sells
// them in one request, asking first when a ticked piece is of grade A or better; it goes back
// to the equipment page either way.
class EquipSellPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipSellPage";
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* CONFIRM_TITLE = "出售装备";
    static constexpr const char* CONFIRM_TEXT = "船长，是否出售高级装备！";
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    EquipSellPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void onBag(const runtime::Value& bag);
    void createBagList();
    void onTrigger();
    void sureToSell();
    void faceLoadComplete() {}

    const std::vector<runtime::Ref<EquipSellElementRender>>& cells() const { return _cells; }
    components::VQButton* okBtn() const { return _okBtn.get(); }
    common::layerScrollController::LayerScrollContainer* container() const { return _layerScrollContainer.get(); }

protected:
    void initialize() override;

private:
    struct Layout;
    void dropList();
    // The uids of the ticked elements in list order; stops at the first of grade A or better
    // when `highGrade` is given, setting it.
    runtime::Value tickedUids(bool* highGrade) const;
    void sell(const runtime::Value& uids);

    int32_t _poolid = 0;
    runtime::Value _data = runtime::Value::null();
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<runtime::Ref<EquipSellElementRender>> _cells;
};

}
