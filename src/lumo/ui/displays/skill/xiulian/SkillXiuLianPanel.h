#pragma once

#include <array>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"

namespace engine::display {
class Image;
}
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
class RoleDataManger;
class SkillDataManager;
}

namespace lumo::ui::displays::skill::xiulian {

// The skill bag's training tab: a strip of the products of the skill and engraving fusion
// recipes over a paged area of one page per recipe, kept on the same recipe.
class SkillXiuLianPanel : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill.xiulian::SkillXiuLianPanel";
    using Row = components::layout::Row<SkillXiuLianPanel>;

    // The six rules of the help window, in order.
    static const std::array<const char*, 6> HELP_ITEMS;

    SkillXiuLianPanel(runtime::Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
        runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight);
    std::string className() const override { return NAME; }

    void initData(int32_t index);
    // The recipes whose product is a skill or an engraving, by recipe id.
    runtime::Ref<toolkit::data::ListCollection> getHeadListData();
    // Rebuilds the page on view from fresh data (after a fusion).
    void refresh();
    void selectTargetRongHeRole(int32_t index);
    void list_scrollHandler(int32_t index);
    void showHelpWindow();
    void dispose() override;

    static std::string helpText();

    int32_t recordIndex() const { return _recordIndex; }
    components::VQList* headList() const { return _headList.get(); }
    components::VQLayerPageList* pages() const { return _rongHeListLayer.get(); }
    components::VQButton* helpButton() const { return _helpBtn.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct XiuLianPanelParts;
    static const Row kLayout[];
    void faceLoadComplete();

    runtime::Value _roleBagData;
    runtime::Ref<data::SkillDataManager> _skillHandler;
    runtime::Ref<data::EquipDataManager> _equipHandler;
    runtime::Ref<data::RoleDataManger> _handler;
    double _borderWidth;
    double _borderHeight;
    int32_t _poolId = -1;
    int32_t _recordIndex = 0;
    double _tempH = 0;
    runtime::Ref<engine::textures::TextureAtlas> _rongHeAtlas;
    components::layout::Handle<components::VQList> _headList;
    components::layout::Handle<components::VQLayerPageList> _rongHeListLayer;
    components::layout::Handle<engine::text::TextField> _descTf;
    components::layout::Handle<components::VQButton> _helpBtn;
};

}
