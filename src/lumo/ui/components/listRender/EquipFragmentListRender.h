/*
 * Declares a list row whose widgets are described by two static layout tables and held in handles,
 * one per widget. The accessors give out those handles by const reference, so a caller can reach a
 * widget but can't rebind the row's handle to another one.
 */
#pragma once

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A fragment row of the equipment page: the piece's icon under the fragment mask, its name
// and grade, the fragments held, and what is still missing or, once complete, the merge
// button.
class EquipFragmentListRender : public VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::EquipFragmentListRender";

    EquipFragmentListRender();
    std::string className() const override { return NAME; }

    double height() override;
    // Overriding one overload hides the base's others, so the using-declaration below makes them
    // callable on this type again.
    void setData(const runtime::Value& value) override;
    using VQListRender::setData;

    template <class T>
    using Handle = layout::Handle<T>;
    // A handle starts out empty, so test it before using the widget.
    const Handle<engine::text::TextField>& nameField() const { return _nameTxt; }
    const Handle<engine::text::TextField>& stateField() const { return _stateTxt; }
    const Handle<engine::text::TextField>& countField() const { return _countTxt; }
    const Handle<VQButton>& mergeButton() const { return _btn; }
    const Handle<EquipIcon>& cell() const { return _cell; }

protected:
    void initialize() override;
    void createUI();
    void onTouch(engine::events::TouchEvent& event) override;

private:
    // One copy of each table serves all rows of this type. The bounds are left open here, so code
    // that needs a table's size has to follow its definition.
    static const layout::Row<EquipFragmentListRender> kLayout[];
    static const layout::Row<EquipFragmentListRender> kItem[];

    bool _uiCrated = false;
    Handle<engine::display::Image> _bg;
    Handle<EquipIcon> _cell;
    Handle<engine::text::TextField> _nameTxt;
    Handle<engine::text::TextField> _stateTxt;
    Handle<engine::text::TextField> _countTxt;
    Handle<engine::display::Image> _qualityIcon;
    Handle<VQButton> _btn;
};

}
