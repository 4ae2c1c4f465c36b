#pragma once

#include <optional>

#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::components::listRender {

// The atlas a list's rows draw from: the one its page keeps on the list.
runtime::Ref<engine::textures::TextureAtlas> rowAtlas(const VQListRender& row);

namespace skillrow {

// The panel's place: centred in the band above the row's strip "bg".
double aboveStrip(const layout::Ctx& c);
// Whether a skill row's item shows a grade mark: its aptitude is 1 to 4.
bool graded(const runtime::Value& item);
// A black caption of the skill rows, w by h design units, not touchable.
runtime::Ref<engine::display::DisplayObject> text(const layout::Ctx& c, double w, double h, const char* content, int32_t size,
    const char* align = "left");

}

// What the skill rows share: their fixed parts are built once the list's atlas can be reached
// (an item that came earlier is then drawn), and an item's own parts are remade for each item.
class SkillRowBase : public VQListRender {
public:
    void setOwner(toolkit::controls::List* value) override;
    double height() override;
    void dispose() override;

    engine::text::TextField* nameText() const { return _nameTxt.get(); }
    engine::text::TextField* stateText() const { return _stateTxt.get(); }
    VQIconLabel* attLabel() const { return _attLabel.get(); }
    VQIconLabel* priceLabel() const { return _priceTxt.get(); }

protected:
    SkillRowBase() : VQListRender(false) {}
    void initialize() override;

    // The row's fixed parts, made once.
    virtual layout::Built buildFixedParts(const layout::Options& options) = 0;
    // False while the list's atlas cannot be reached.
    bool buildFixed();
    // Takes the last item's own parts off the row.
    void dropItemParts();
    // Options for the item's parts: the list's atlas, the fixed parts readable.
    layout::Options itemOptions() const;
    void keepItemParts(layout::Built built) { _item = std::move(built); }
    void tapPart(engine::events::TouchEvent& event) { touchEventHandle(event); }
    // Shows an item: the last item's parts go, the fixed parts are built once the atlas can be
    // reached, the name, worth and attribute (its type's icon, when it has a type, and the
    // text) are filled, then the row's own texts and item parts (`showItemParts`).
    void showSkill(const runtime::Value& data);
    // The row's own texts of the item and its item table, built with `itemOptions()`.
    virtual layout::Built showItemParts(const data::rows::SkillRow&) { return {}; }

    // The pieces the skill and crew rows name alike; each row's table binds those it has.
    layout::Handle<engine::text::TextField> _nameTxt;
    layout::Handle<engine::text::TextField> _stateTxt;
    layout::Handle<VQIconLabel> _attLabel;
    layout::Handle<VQIconLabel> _priceTxt;

private:
    void redrawOnceBuilt();

    std::optional<layout::Built> _fixed;
    layout::Built _item;
};

}
