#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/team/CrewMemberWindow.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// Experience transfer ("01010103"): the selected member (the target) on the left, the member
// that gives its experience and goes (the source, chosen on "01010104") on the right; with a
// source, the stone used and the target's level after the transfer.
class DiscipleTransPage : public CrewMemberWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DiscipleTransPage";
    using Row = components::layout::Row<DiscipleTransPage>;

    DiscipleTransPage();
    std::string className() const override { return NAME; }
    void dispose() override;

    // The source's whole experience: Exp[level − 1].exp_acc × its role's multiplier + its exp.
    // A missing "Exp" row or "Role" record makes its term 0 (logged).
    static int32_t contribution(const runtime::Value& source);
    // The target's level once it holds `maxExp` × ratio / 100 more: the first "Exp" index whose
    // accumulated experience reaches the total, or the first index the table lacks.
    static int32_t previewLevel(const runtime::Value& target, int32_t maxExp, double ratio);
    // The transfer share of a stone, 0 when its record or ratio is missing (logged).
    static double stoneRatio(int32_t itemId);

    // Another stone: its icon and name, and the preview with its ratio.
    void setSelectJuanZhou(int32_t itemId);

    void onTransfer();
    void onClose() override;

    int32_t maxExp() const { return _maxExp; }
    engine::text::TextField* levelTo() const { return _levelTo.get(); }
    engine::text::TextField* itemName() const { return _itemName.get(); }
    components::VQIconLabel* expLabel() const { return _expLabel.get(); }
    components::ItemIcon* itemCell() const { return _itemCell.get(); }
    engine::display::DisplayObject* sourceCell() const { return _cellRight.get(); }
    engine::text::TextField* rightDesc() const { return _rightDesc.get(); }
    components::VQButton* transferButton() const { return _transBtn.get(); }

protected:
    void initUI() override;

private:
    friend struct TransParts;
    static const Row kLayout[];
    static const Row kFilledSide[];
    static const Row kEmptySide[];
    static const Row kPreview[];
    static const Row kStone[];
    void buildSide(const runtime::Value& role, int32_t side);
    void onSourceTouch(engine::events::TouchEvent& event);
    void onStoneTouch(engine::events::TouchEvent& event);
    void imgFlatten() override;

    int32_t _maxExp = 0;
    int32_t _side = 0;
    int32_t _stone = 0;
    runtime::Value _sideRole = runtime::Value::null();
    components::layout::Handle<components::VQButton> _transBtn;
    components::layout::Handle<engine::display::DisplayObject> _cellLeft;
    components::layout::Handle<engine::display::DisplayObject> _cellRight;
    components::layout::Handle<engine::text::TextField> _rightDesc;
    components::layout::Handle<engine::display::Image> _previewBg;
    // The preview table, which the stone chosen later stands by.
    components::layout::Built _preview;
    components::layout::Handle<components::ItemIcon> _itemCell;
    components::layout::Handle<engine::text::TextField> _itemName;
    components::layout::Handle<engine::text::TextField> _levelTo;
    components::layout::Handle<components::VQIconLabel> _expLabel;
};

}
