#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/ChoicePage.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::equip {

// Page "0207": picks the piece one crew member is to wear in one slot (the managers hold the
// member and the slot), listing the owned pieces of that slot's kind but the one chosen
// before, sends the change and returns to the crew page without waiting.
class EquipSelectPage : public components::ChoicePage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip::EquipSelectPage";
    static constexpr const char* ATLAS = "ui_selectlist";
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    EquipSelectPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void onBag(const runtime::Value& bag);
    void onOk();
    void onRank();
    void onSelect();
    void showGuideView();
    void onFinishGuide();

    bool isOrder() const { return _isOrder; }

protected:
    void initialize() override;

private:
    struct Layout;
    void showRows();
    // The uid of the selected row, "" when none.
    std::string selectedUid() const;

    int32_t _poolid = 0;
};

}
