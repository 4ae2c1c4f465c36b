#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::baoshi {

// The merge tab: the gems owned, one row per kind and level, in the server's order until the
// sort button puts the highest levels first.
class GemLevelUpPanel : public engine::display::Sprite {
public:
    explicit GemLevelUpPanel(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.baoshi::GemLevelUpPanel"; }

    void showList(const runtime::Value& bag);
    void paixuListener();
    void dispose() override;

    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<components::VQButton>& sortButton() const { return _btn; }

private:
    struct Layout;
    void imgListFlatten();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    int32_t _poolid = -1;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _btn;
};

}
