#pragma once

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu {

// One piece of a skill's fragment row: the piece's picture by its number and the number owned.
class CanJuanBookCell2 : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanJuanBookCell2";
    using Row = components::layout::Row<CanJuanBookCell2>;

    // `data`: {count, id (the piece number as one character), skillId}.
    CanJuanBookCell2(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return NAME; }

    const runtime::Value& cellData() const { return _cellData; }

private:
    friend struct PieceParts;
    static const Row kLayout[];
    runtime::Value _cellData;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};

}
