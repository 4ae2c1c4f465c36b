#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Object.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

// A row of a list the player picks one item from (a piece of equipment, a crew member, a guild
// member): its backing, name and selection dot, built once its atlas is in; a tap toggles the
// list's one selection, and a selection the row refuses leaves the dot as it was.
class ChoiceRowBase : public VQListRender {
public:
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    void dispose() override;

    // The dot of a row's table (`.make = choiceCheck`): drawn from the row's atlas, its touches
    // the row's.
    template <class Row>
    static runtime::Ref<engine::display::DisplayObject> choiceCheck(Row& row, const layout::Ctx&)
    {
        return row.makeCheck();
    }

protected:
    using VQListRender::VQListRender;

    void initialize() override;
    // Builds the row's table once, when its atlas is in.
    virtual void createUI() = 0;
    // Whether the row may become the selection; a refusal says why to the player.
    virtual bool maySelect() { return true; }
    // After the dot follows the selection.
    virtual void selectionChanged(bool) {}
    void toggleSelection();
    runtime::Ref<engine::display::DisplayObject> makeCheck();
    // The rows the choice rows' tables share (PricedChoiceRows.h).
    template <class Owner>
    struct Rows;

    bool _isSelected = false;
    bool uiCreated = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    layout::Handle<engine::display::Image> _bg;
    layout::Handle<engine::text::TextField> _nameTxt;
    layout::Handle<PointRadioBox> _check;
};

// A choice row with the item's quality, level, price and state lines, its icon (a tap on it
// opens the item's information) and the tutorial's pointer on the first row.
class PricedChoiceRow : public ChoiceRowBase {
public:
    void setIndex(int32_t value) override;
    double width() override;
    void showGuideView();

protected:
    using ChoiceRowBase::ChoiceRowBase;

    void onTouch(engine::events::TouchEvent& e) override;
    virtual int32_t guideStep() const = 0;
    virtual void onFinishGuide() = 0;
    // The item's icon, whose tap opens the item's information.
    virtual engine::display::DisplayObject* icon() const = 0;
    virtual void openInfo() = 0;
    // The row's name, price, level and state lines; the dot under the last shown.
    void showTexts(const std::string& name, int32_t price, int32_t level, const std::string& state);
    // A level or price caption of the rows' common font.
    static runtime::Ref<engine::display::DisplayObject> valueLabel(const char* icon, const runtime::Value& source);

    layout::Handle<engine::text::TextField> _qualityLabel;
    layout::Handle<VQIconLabel> _levelLabel;
    layout::Handle<engine::text::TextField> _priceLabel;
    layout::Handle<VQIconLabel> _priceTxt;
    layout::Handle<engine::text::TextField> _stateTxt;
    layout::Handle<engine::display::Image> _qualityIcon;
};

}

// What the choice rows share past their tables.
namespace lumo::ui::components::listRender::selectrow {

// The row's name, price and level, and its state line; the check mark stands 40 units under
// the state line, or under the level while the state is empty.
void showTexts(engine::text::TextField* name, VQIconLabel* price, VQIconLabel* level, engine::text::TextField* state,
    PointRadioBox* check, const std::string& nameText, int32_t priceValue, int32_t levelValue, const std::string& stateText);

// Points the tutorial's step at the row's right end, halfway down its backing `bg` (as the list
// `list` stands, or where the choice page puts it when the row has no list yet); false when the
// step is not due or nothing can show it.
bool showGuide(int32_t step, engine::display::DisplayObject* bg, toolkit::controls::List* list,
    std::function<void()> done);

}
