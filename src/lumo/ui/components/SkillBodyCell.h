#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::common::image {
class RISkillIcon;
class RISkillName;
}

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
    int32_t _skillId;
    runtime::Value _skillDat;
    runtime::Ref<engine::display::Image> _bg;
    int32_t _poolid;
    runtime::Ref<lumo::common::image::RISkillIcon> _body;
    runtime::Ref<lumo::common::image::RISkillName> _name;
    runtime::Ref<engine::display::Image> _aptIcon;
    runtime::Ref<engine::display::Image> _nameSkin;
};

}
