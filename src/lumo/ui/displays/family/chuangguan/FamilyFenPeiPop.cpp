/*
 * Limits the chest count to the family data's baoxiangNum and, on confirm, writes a count above
 * zero to fenpeiNum; otherwise it shows a notice and leaves fenpeiNum unchanged, and the window
 * closes either way.
 */
#include "lumo/ui/displays/family/chuangguan/FamilyFenPeiPop.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"

namespace lumo::ui::displays::family::chuangguan {

FamilyFenPeiPop::FamilyFenPeiPop() : QuantityPop(runtime::Value::newObject())
{
    auto* family = familyData();
    // Read once at construction; without family data the limit is 0.
    _itemCount = family ? family->baoxiangNum : 0;
    _count = 0;
}

// Mirrored about the window's middle with the cancel button, 65 ratio units from the left.
double FamilyFenPeiPop::okX(double okWidth) const { return _width - 65 * ::lumo::common::Constants::RationScreenWidth - okWidth; }

void FamilyFenPeiPop::confirm()
{
    const int32_t n = shownCount();
    auto* family = familyData();
    if (n > 0) {
        if (family)
            family->fenpeiNum = n;
    } else {
        systemNotice("分配宝箱的数量要大于0！");
    }
    closeWindow();
}

}
