#pragma once

#include <string>

#include "lumo/ui/components/SkillIcon2.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::components {

// An engraving or engraving fragment: a graded skill icon with the engraving mask, the
// attribute mark of its code (top right, or top left) and, for a fragment, the fragment mark.
class TaBenIcon : public SkillIcon2 {
public:
    TaBenIcon(int32_t skillId, int32_t poolId, double scaleValue = 1, const std::string& grade = "",
        const std::string& type = "", bool isFragment = false, const std::string& iconPosition = "right");

    std::string className() const override { return "lumo.ui.components::TaBenIcon"; }

    const layout::Handle<engine::display::Image>& keyingMask() const { return _keyingMask; }
    const layout::Handle<engine::display::Image>& typeIcon() const { return _typeIcon; }
    const layout::Handle<engine::display::Image>& fragmentIcon() const { return _fragmentIcon; }

protected:
    double gradeFrameOffsetY() const override;
    void addPieces() override;

private:
    std::string _type;
    static const layout::Row<TaBenIcon> kPieces[];
    layout::Handle<engine::display::Image> _keyingMask;
    layout::Handle<engine::display::Image> _typeIcon;
    layout::Handle<engine::display::Image> _fragmentIcon;
    bool _isFragment;
    std::string _iconPosition;
};

}
