#pragma once

#include "lumo/ui/displays/pop/QuantityPop.h"

namespace lumo::ui::displays::family::chuangguan {

// "分配道具": how many chests the chosen member gets, from 0 up to the cell's count. Confirm
// keeps the number for the picker; it sends nothing itself.
class FamilyFenPeiPop : public pop::QuantityPop {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyFenPeiPop";

    FamilyFenPeiPop();
    std::string className() const override { return NAME; }

    int32_t itemCount() const { return _itemCount; }

protected:
    std::string titleText() const override { return "分配道具"; }
    std::string descText() const override { return "您分配\"闯关宝箱\"的数量"; }
    bool allows(int32_t count) const override { return count <= _itemCount; }
    int32_t most() const override { return _itemCount; }
    double okX(double okWidth) const override;
    void confirm() override;

private:
    int32_t _itemCount = 0;
};

}
