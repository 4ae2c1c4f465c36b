#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/Forward.h"

namespace lumo::ui::components {

// A skill's large card: background, picture, tilted name plate with the name picture and
// the grade icon; the pictures load through the cell's own texture pool.
class SkillBodyCell : public VQToolkitControl {
public:
    explicit SkillBodyCell(int32_t skillId);

    std::string className() const override { return "lumo.ui.components::SkillBodyCell"; }

    double poolid() const { return _poolid; }
    const runtime::Value& skillDat() const { return _skillDat; }

    void initUI() override;
    void dispose() override;
    // The pool's completion: lays out what depends on the pictures' sizes.
    virtual void imgLoaded();

protected:
    void initialize() override;

private:
    static const layout::Row<SkillBodyCell> kBackground[];
    static const layout::Row<SkillBodyCell> kLayout[];

    int32_t _skillId;
    runtime::Value _skillDat;
    int32_t _poolid;
    layout::Handle<engine::display::Image> _bg;
    // What the card made, placed again when its pictures arrive.
    layout::Built _built;
};

}
