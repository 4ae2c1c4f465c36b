#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace lumo::ui::displays::rendao {

// A spirit shell as the shell views show it: its table record joined with the owned level.
class RenDaoItem : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.rendao::RenDaoItem"; }

    int32_t itemid = 0;
    int32_t level = 0;
    std::string name;
    // 0: one attribute (`attType`, `addAttribute`, `base`); otherwise the types of `attType`
    // joined by ";" with one entry each in `addAttributes` and `bases`.
    int32_t spiritType = 0;
    std::string attType;
    double addAttribute = 0;
    double base = 0;
    std::vector<double> addAttributes;
    std::vector<double> bases;
};

}
