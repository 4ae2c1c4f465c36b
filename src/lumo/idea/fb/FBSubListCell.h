#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {
class VQButton;
}

namespace lumo::idea::fb {

// One row of the missions page, drawn by its data's `state`: 1 the header with the dungeon's
// description, 2 a mission (monster head, name, fight button, stars), 4 the return row.
class FBSubListCell : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBSubListCell";
    static constexpr double MISSION_HEIGHT = 113;
    static constexpr const char* USED_UP = "今日挑战次数已用完，需要重置副本!";

    FBSubListCell();
    std::string className() const override { return NAME; }

    const runtime::Value& data() const { return _data; }
    // Ignored when it is the data shown or its `state` is 0.
    void setData(const runtime::Value& data);
    using VQToolkitControl::setData;
    toolkit::controls::ScrollContainer* owner() const;
    void setOwner(const runtime::Ref<toolkit::controls::ScrollContainer>& owner);
    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool value) { _isSelected = value; }
    double height() override;
    void setBtnEnabled(bool enabled);

    template <class T>
    using Handle = lumo::ui::components::layout::Handle<T>;
    const Handle<engine::display::Image>& background() const { return _bg; }
    const Handle<engine::display::DisplayObject>& icon() const { return _icon; }
    const Handle<engine::text::TextField>& title() const { return _title; }
    const Handle<lumo::ui::components::VQButton>& button() const { return _btn; }
    const Handle<engine::display::Image>& starImage() const { return _star; }
    // The fight button's skin: the used-up look once the day's fights are spent.
    const std::string& buttonSkin() const { return _skin; }

    void dispose() override;

private:
    using Row = lumo::ui::components::layout::Row<FBSubListCell>;
    static const Row kHeader[];
    static const Row kMission[];

    int32_t field(const char* key) const;
    void drawView();
    void drawBackground();
    void clearMission();
    void onFight();

    runtime::Value _data = runtime::Value::null();
    runtime::WeakRef<toolkit::controls::ScrollContainer> _owner;
    bool _isSelected = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    Handle<engine::display::Image> _bg;
    Handle<engine::display::DisplayObject> _icon;
    Handle<engine::text::TextField> _title;
    Handle<lumo::ui::components::VQButton> _btn;
    Handle<engine::display::Image> _star;
    std::string _skin;
};

}
