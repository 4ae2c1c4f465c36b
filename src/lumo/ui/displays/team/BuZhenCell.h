/*
 * Declares a list row that keeps its own look and member data but reports taps to its owner
 * through two callbacks. The owner makes it with create(), sets selectFun and changeFun, then
 * calls setRowData(); selection and button visibility are set from outside.
 */
#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// One member's row of the formation page: head, name, grade and level, highlighted while
// selected; the exchange button shows on the other rows.
class BuZhenCell : public components::VQToolkitControl {
public:
    explicit BuZhenCell(runtime::Ref<engine::textures::TextureAtlas> atlas);
    static runtime::Ref<BuZhenCell> create(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.team::BuZhenCell"; }

    bool select() const { return _isSelected; }
    // Swaps the background image only when the state really changes.
    void setSelect(bool value);
    bool btnVisible() const;
    void setBtnVisible(bool value);
    const runtime::Value& data() const { return _data; }
    // Takes an object with role_id, name, level, apt, index and poolid. A value strictly equal to
    // the present one is ignored, so changing fields inside the same object does not refresh the
    // row.
    void setRowData(const runtime::Value& value);
    double height() override;

    void selectFunHandler(engine::events::TouchEvent& event);
    void onExchange();
    void dispose() override;

    // Both may be empty, in which case the tap has no effect; dispose() clears them.
    std::function<void(BuZhenCell&)> selectFun;
    std::function<void(BuZhenCell&)> changeFun;

    components::VQButton* exchangeBtn() const { return _btn.get(); }
    components::RoleHeadCell* head() const { return _cell.get(); }
    engine::text::TextField* nameTxt() const { return _nameTxt.get(); }
    engine::display::DisplayObject* background() const { return _bg.get(); }

private:
    struct Layout;
    runtime::Ref<engine::display::DisplayObject> makeBackground(bool selected);

    bool _isSelected = false;
    int32_t _index = -1;
    // Replaced at each change of selection, so a pointer from background() should not be kept.
    components::layout::Handle<engine::display::DisplayObject> _bg;
    components::layout::Handle<components::RoleHeadCell> _cell;
    components::layout::Handle<engine::text::TextField> _nameTxt;
    components::layout::Handle<engine::display::Image> _qualityLabel;
    components::layout::Handle<engine::display::Image> _qualityIcon;
    components::layout::Handle<components::VQIconLabel> _levelLabel;
    components::layout::Handle<components::VQButton> _btn;
    // Null until the first setRowData(); two rows trade members by trading this value.
    runtime::Value _data = runtime::Value::null();
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
