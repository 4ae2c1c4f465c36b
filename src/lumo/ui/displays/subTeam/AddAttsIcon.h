#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::subTeam {

// One gem of the substitute formation's chain with the line to the next gem; lit once a
// member stands in its position.
class AddAttsIcon : public engine::display::Sprite {
public:
    AddAttsIcon(runtime::Ref<engine::textures::TextureAtlas> atlas, std::string type, const std::string& unused = {});
    std::string className() const override { return "lumo.ui.displays.subTeam::AddAttsIcon"; }

    int32_t posIndex() const { return _posIndex; }
    void setPosIndex(int32_t value) { _posIndex = value; }
    bool lit() const { return _lit; }
    void setDoLight(bool value);
    // The line texture of a gem type; empty for "mp" (the last gem) and unknown types.
    static std::string findLineName(const std::string& type);
    const std::string& type() const { return _type; }
    engine::display::Image* icon() const { return _icon.get(); }
    engine::display::Image* line() const { return _line.get(); }

private:
    static const components::layout::Row<AddAttsIcon> kLayout[];

    int32_t _posIndex = 0;
    components::layout::Handle<engine::display::Image> _icon;
    components::layout::Handle<engine::display::Image> _line;
    std::string _type;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::string _lineName;
    bool _lit = false;
};

}
