#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::common::image {
class ResTextureImageBase;
}

namespace lumo::ui::displays::chongzhu {

class Icon;
class ProgressBar;

// Page "0600": forges the chosen piece in three stages, "修铸", "精制", "百炼", each adding a
// share of the main attribute and perhaps a second attribute; a stage opens once the one
// before is forged, and forging an earlier stage again (asked first) clears the later ones.
class ChongZhuPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhu::ChongZhuPage";
    static constexpr const char* ATLAS = "ui3_chongzhu";
    static constexpr int32_t STAGES = 3;

    // One forge stage: its name, pictures, bar maximum before the table says, material and
    // the question before forging it again over later stages.
    struct Stage {
        const char* name;
        const char* label;
        const char* up;
        const char* down;
        const char* ring;
        const char* disc;
        double firstMaximum;
        const char* material;
        int32_t materialId;
        const char* title;
        const char* explanation;
        const char* reforge;
    };
    static const std::array<Stage, STAGES> STAGE_TABLE;

    ChongZhuPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void onReply(const runtime::Value& data);
    void updateView();
    int32_t getEquipOpenMaxLevel() const;
    // The line of a forge attribute with its value; "" for an unknown key.
    static std::string getAttrStr(const std::string& attr, const runtime::Value& value);

    void selectStage(int32_t stage);
    void onBack();
    void onZhu() { selectStage(0); }
    void onZhi() { selectStage(1); }
    void onLian() { selectStage(2); }
    void onclickHandler();
    void requestChouZhu();

    int32_t type() const { return _type; }
    components::VQButton* stageButton(int32_t stage) const;
    components::VQButton* forgeButton() const { return _duanZaoBtn.get(); }
    components::VQButton* backButton() const { return _backBtn.get(); }
    engine::text::TextField* stageText(int32_t stage) const;
    ProgressBar* stageBar(int32_t stage) const;
    Icon* costIcon() const { return _tongYongIcon.get(); }
    Icon* heldIcon(int32_t stage) const;
    components::VQIconLabel* baseAttr() const { return _baseAttr.get(); }
    engine::display::Image* stageLabel(int32_t stage) const;
    lumo::common::image::ResTextureImageBase* equipIcon() const { return _equipIcon.get(); }
    engine::display::Image* equipRing() const { return _ring.get(); }
    double cellY() const;
    const runtime::Ref<engine::animation::Tween>& slide() const { return _tween; }

protected:
    void initialize() override;
    void touchListener(engine::events::TouchEvent& event);

private:
    struct Layout;
    template <int K>
    friend struct StageRows;
    // The stage records of the chosen piece in the stored bag; empty when it has none.
    std::vector<runtime::Ref<net::data::player::RecastData>> recasts() const;
    void moveEcquipCell(double y);
    void placeButtons(const std::vector<runtime::Ref<net::data::player::RecastData>>& records);
    void imgListFlatten();

    int32_t _type = 0;
    int32_t _poolid = 0;
    std::array<double, STAGES> _moveYArr {};
    std::array<components::layout::Handle<engine::display::Image>, STAGES> _labels;
    std::array<components::layout::Handle<ProgressBar>, STAGES> _bars;
    std::array<components::layout::Handle<engine::text::TextField>, STAGES> _attrTf;
    std::array<components::layout::Handle<components::VQButton>, STAGES> _stageBtns;
    std::array<components::layout::Handle<Icon>, STAGES> _heldIcons;
    components::layout::Handle<engine::display::Image> _sanSeBg;
    components::layout::Handle<engine::display::Sprite> _equipCell;
    components::layout::Handle<engine::display::Image> _ring;
    components::layout::Handle<lumo::common::image::ResTextureImageBase> _equipIcon;
    components::layout::Handle<components::VQIconLabel> _baseAttr;
    components::layout::Handle<engine::display::Sprite> _effectSp;
    components::layout::Handle<components::VQButton> _backBtn;
    components::layout::Handle<components::VQButton> _duanZaoBtn;
    components::layout::Handle<Icon> _tongYongIcon;
    runtime::Ref<skills::effects::EffectSet> _chongzhuEffect;
    runtime::Ref<engine::animation::Tween> _tween;
};

}
