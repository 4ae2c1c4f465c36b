#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/listRender/SkillRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// An aura of the aura list: the kind's pictures, its bonus now, the spirit power held against
// what the level needs, the level, and the upgrade button, which chooses the aura for the
// upgrade window. A kind outside the four shows no kind pictures; a missing number shows empty.
class XinFaListRender : public SkillRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::XinFaListRender";
    using Row = layout::Row<XinFaListRender>;
    // The icon names of the kinds by type number.
    static constexpr const char* TYPE_NAMES[] = { "hp", "mp", "attack", "define" };

    XinFaListRender() = default;
    std::string className() const override { return NAME; }

    // The icon name of kind `type`; empty outside the four.
    static std::string getTypeName(int32_t type);
    // "soul/soulMax" of a row item, a missing number empty.
    static std::string soulText(const runtime::Value& item);

    void setData(const runtime::Value& data) override;
    using VQListRender::setData;
    double height() override;
    // Stores the row in the aura manager's `selectXinFa` and opens the upgrade window.
    void choose();

    engine::text::TextField* soulField() const { return _soulTxt.get(); }
    engine::text::TextField* nowField() const { return _nowTxt.get(); }
    VQIconLabel* levelLabel() const { return _levelTxt.get(); }
    VQButton* upgradeButton() const { return _upgradeBtn.get(); }
    engine::display::Image* kindPicture() const { return _cell.get(); }
    engine::display::Image* typeIcon() const { return _typeIcon.get(); }

protected:
    layout::Built buildFixedParts(const layout::Options& options) override;

private:
    friend struct XinFaRowParts;
    static const Row kFixed[];
    static const Row kItem[];

    layout::Handle<engine::display::Image> _bg;
    layout::Handle<VQIconLabel> _levelTxt;
    layout::Handle<engine::text::TextField> _soulTxt;
    layout::Handle<engine::text::TextField> _nowTxt;
    layout::Handle<VQButton> _upgradeBtn;
    layout::Handle<engine::display::Image> _cell;
    layout::Handle<engine::display::Image> _nameIcon;
    layout::Handle<engine::display::Image> _typeIcon;
};

}
