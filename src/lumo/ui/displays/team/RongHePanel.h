#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"

namespace engine::text {
class TextField;
}
namespace toolkit::data {
class ListCollection;
}
namespace lumo::ui::components {
class VQButton;
class VQLayerPageList;
class VQList;
}
namespace lumo::ui::data {
class EquipDataManager;
class SkillDataManager;
}

namespace lumo::ui::displays::team {

// The cultivation page's fusion tab: a strip of the fusion targets' heads over a paged area
// of one page per target, the strip following the page on view, and the help.
class RongHePanel : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RongHePanel";
    using Row = components::layout::Row<RongHePanel>;
    static constexpr const char* FLOW = "选择需要进修的船员→点击进修按钮→选择被传承的船员→点击进修并确认";

    RongHePanel(runtime::Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
        runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight);
    std::string className() const override { return NAME; }

    // The "Fuse" records whose target the game configuration or the server lists, by record
    // key numerically; `poolId` goes into each.
    static runtime::Ref<toolkit::data::ListCollection> headListData(int32_t poolId);
    void initData();
    void selectTargetRongHeRole(int32_t index);
    void list_scrollHandler(int32_t index);
    void showHelpWindow();
    void dispose() override;

    components::VQList* headList() const { return _headList.get(); }
    components::VQLayerPageList* pages() const { return _rongHeListLayer.get(); }
    components::VQButton* helpButton() const { return _helpBtn.get(); }
    double pagesHeight() const { return _tempH; }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct RongHePanelParts;
    static const Row kLayout[];
    void faceLoadComplete();

    runtime::Value _roleBagData;
    runtime::Ref<data::SkillDataManager> _skillHandler;
    runtime::Ref<data::EquipDataManager> _equipHandler;
    double _borderWidth;
    double _borderHeight;
    int32_t _poolId = -1;
    double _tempH = 0;
    runtime::Ref<engine::textures::TextureAtlas> _rongHeAtlas;
    components::layout::Handle<components::VQList> _headList;
    components::layout::Handle<components::VQLayerPageList> _rongHeListLayer;
    components::layout::Handle<components::VQButton> _helpBtn;
};

}
