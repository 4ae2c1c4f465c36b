/*
 * Declares the list row in which one piece of equipment is chosen, built on PricedChoiceRow. The
 * attribute label, the piece's icon and the refine mark are held here, while the other handles the
 * accessors return come from the base classes. The icon() and openInfo() overrides supply the
 * parts that differ by kind of row.
 */
#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/listRender/SelectRowParts.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A piece to put on a crew member: icon, name, grade, refine mark, level, attribute, value,
// its wearer and a selection dot. The icon opens the piece's information; the dot toggles
// the list's one selection.
class EquipSelectListRender : public PricedChoiceRow {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::EquipSelectListRender";
    static constexpr const char* WORN_BY = "已装备给";

    EquipSelectListRender();
    std::string className() const override { return NAME; }

    // An override hides the base's other overloads of the same name, so the using-declaration
    // after it keeps them callable on this type.
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    void flatten() override;
    void dispose() override;

    void onFinishGuide() override;
    void nextGuide();

    template <class T>
    using Handle = layout::Handle<T>;
    // The accessors return references to the row's own handles, so a result must not outlive the
    // row.
    const Handle<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const Handle<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const Handle<VQIconLabel>& levelLabel() const { return _levelLabel; }
    const Handle<VQIconLabel>& attLabel() const { return _attLabel; }
    const Handle<VQIconLabel>& priceTxt() const { return _priceTxt; }
    const Handle<PointRadioBox>& check() const { return _check; }
    const Handle<EquipIcon>& cell() const { return _cell; }
    const Handle<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const Handle<engine::display::Image>& jinglianIcon() const { return _jinglianIcon; }

protected:
    int32_t guideStep() const override { return 15; }
    engine::display::DisplayObject* icon() const override;
    void openInfo() override;

private:
    // Nested so that its definition can name the private handles below.
    struct Layout;
    void createUI() override;

    Handle<VQIconLabel> _attLabel;
    Handle<EquipIcon> _cell;
    Handle<engine::display::Image> _jinglianIcon;
};

}
