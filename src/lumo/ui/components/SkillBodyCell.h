#pragma once

#include <cstdint>

#include "lumo/ui/components/BodyCellBase.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/Forward.h"

namespace lumo::ui::components {

// A skill's large card: background, picture, tilted name plate with the name picture and
// the grade icon; the pictures load through the cell's own texture pool.
class SkillBodyCell : public BodyCellBase<SkillBodyCell> {
public:
    explicit SkillBodyCell(int32_t skillId);

    std::string className() const override { return "lumo.ui.components::SkillBodyCell"; }

    const runtime::Value& skillDat() const { return _record; }


protected:
    void initialize() override;

private:
    friend class BodyCellBase<SkillBodyCell>;
    // The background's row names its atlas.
    runtime::Ref<engine::textures::TextureAtlas> backgroundAtlas() { return nullptr; }

    static const layout::Row<SkillBodyCell> kBackground[];
    static const layout::Row<SkillBodyCell> kLayout[];

    int32_t _skillId;
    layout::Handle<engine::display::Image> _bg;
};

extern template class BodyCellBase<SkillBodyCell>;

}
