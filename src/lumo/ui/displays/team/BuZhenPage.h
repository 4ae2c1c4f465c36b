#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

class BuZhenCell;

// Page "0201": the fighting order, one row per member. Selecting a row shows the exchange
// button on the others; an exchange swaps the two rows' members. Confirm sends the order when
// it differs from the stored one; otherwise, and on cancel, the crew page opens again.
class BuZhenPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::BuZhenPage";
    static constexpr double ROW_PITCH = 106;

    explicit BuZhenPage(int32_t bgType = 0);
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& value) override;
    void cellSelectHandler(BuZhenCell& row);
    void cellPosChangeHandler(BuZhenCell& row);
    void onOk();
    void onCancel();
    void imgListFlatten();
    void dispose() override;

    // The order the rows show, as role ids.
    std::vector<int32_t> shownOrder() const;
    const std::vector<runtime::Ref<BuZhenCell>>& cells() const { return _cells; }
    components::VQButton* okBtn() const { return _okBtn.get(); }
    components::VQButton* cancelBtn() const { return _cancelBtn.get(); }

protected:
    void initialize() override;

private:
    struct Layout;
    void backToCrew();

    int32_t _poolid = -1;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQButton> _cancelBtn;
    components::layout::Handle<engine::display::DisplayObject> _bg;
    std::vector<runtime::Ref<BuZhenCell>> _cells;
    runtime::Ref<data::TeamDataManager> _handle;
    runtime::Ref<net::data::player::TeamRes> _data;
    runtime::Value _rolesDat = runtime::Value::null();
    components::layout::Handle<BuZhenCell> _selectCell;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
