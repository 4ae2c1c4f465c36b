#pragma once

#include "lumo/ui/components/listRender/TaBenRowBase.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// A row of the engravings tab: an unset engraving can be ticked for the exchange (its uid
// then sits once in the skill manager's `tanbenToBeSoldIds`); a set one shows its mark.
class TaBenListRender : public TaBenRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::TaBenListRender";
    using OwnRow = layout::Row<TaBenListRender>;

    TaBenListRender() : TaBenRowBase(false) {}
    std::string className() const override { return NAME; }

    // The exchange tick, apart from the list's own selection.
    bool isselected() const { return _isSelected; }
    void setIsselected(bool selected);
    LeafCheckBox* check() const { return _check.get(); }
    engine::display::Image* keyingDone() const { return _keyingDone.get(); }

protected:
    runtime::Ref<engine::textures::TextureAtlas> partsAtlas() const override;
    void buildOwnParts(const layout::Options& options) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const OwnRow kOwn[];
    bool _isSelected = false;
    layout::Handle<LeafCheckBox> _check;
    layout::Handle<engine::display::Image> _keyingDone;
};

// A row of the fragments tab: the number owned and either the number still missing or the
// synthesis button, which asks for the engraving the fragments make.
class TaBenSuiPianListRender : public TaBenRowBase {
public:
    static constexpr const char* NAME = "lumo.ui.components.listRender::TaBenSuiPianListRender";
    using OwnRow = layout::Row<TaBenSuiPianListRender>;

    TaBenSuiPianListRender() : TaBenRowBase(true) {}
    std::string className() const override { return NAME; }

    void onHeChengHandler();
    VQButton* mergeButton() const { return _mergeBtn.get(); }
    engine::text::TextField* shortfallText() const { return _quantityTxt.get(); }

protected:
    runtime::Ref<engine::textures::TextureAtlas> partsAtlas() const override;
    double descWidth() const override { return 200; }
    std::string nameText() const override;
    std::string descText() const override;
    void buildOwnParts(const layout::Options& options) override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    friend struct FragmentRowParts;
    static const OwnRow kOwn[];
    layout::Handle<engine::text::TextField> _quantityTxt;
    layout::Handle<VQButton> _mergeBtn;
};

}
