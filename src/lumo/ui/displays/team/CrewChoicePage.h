#pragma once

#include <string>

#include "lumo/ui/components/ChoicePage.h"
#include "toolkit/data/ListCollection.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// A page that picks one crew member from a list of the bag's members, with the prompt shown
// when nothing is left to pick. The pages' tables are rows of this base so that the handles
// and taps are written once.
class CrewChoicePage : public components::ChoicePage {
public:
    explicit CrewChoicePage(int32_t mode) : ChoicePage(mode) {}

    virtual void onOk() = 0;
    virtual void onRank();
    void onSelect();

    engine::text::TextField* promptText() const { return _promptText.get(); }

protected:
    static constexpr const char* kAtlas = "ui_selectlist";
    // The size of the prompt shown when nothing is left to pick.
    static int32_t promptFont();

    void initialize() override;

    // Lists the bag's members again, in the order `_isOrder` names.
    virtual void showRows() = 0;
    // The selected row, null when none.
    runtime::Value selectedRow() const;
    // Shows the members as the list's rows; the prompt shows when there are none.
    void showList(const runtime::Ref<toolkit::data::ListCollection>& rows);

    components::layout::Handle<engine::text::TextField> _promptText;
};

}
