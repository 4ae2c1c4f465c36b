#pragma once

#include <string>

#include "lumo/ui/components/SkillCellBase.h"

namespace lumo::ui::components {

// A skill whose grade the caller gives as a letter ("A" to "D"; another letter gives grade 0).
class SkillIcon2 : public SkillCellBase {
public:
    SkillIcon2(int32_t skillId, int32_t poolId, double scaleValue = 1, const std::string& grade = "");

    std::string className() const override { return "lumo.ui.components::SkillIcon2"; }

    int32_t apt() const { return _apt; }

protected:
    // For cells that set their own fields before the data is built.
    struct Deferred {};
    SkillIcon2(Deferred, int32_t skillId, double scaleValue, const std::string& grade);
    void buildNow(int32_t poolId) { build(poolId, _apt); }

private:
    int32_t _apt;
};

}
