#pragma once

#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "toolkit/data/ListCollection.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// A page that picks one crew member from a list of the bag's members: its list, the ok,
// rank and select buttons and the prompt shown when nothing is left to pick. The pages'
// tables are rows of this base so that the handles and taps are written once.
class CrewChoicePage : public lumo::ui::displays::UIWindow {
public:
    explicit CrewChoicePage(int32_t mode) : UIWindow(mode) {}

    virtual void onOk() = 0;
    virtual void onRank();
    void onSelect();

    components::VQList* list() const { return _list.get(); }
    engine::text::TextField* promptText() const { return _promptText.get(); }
    components::VQButton* okBtn() const { return _okBtn.get(); }
    components::VQButton* rankBtn() const { return _rankBtn.get(); }
    components::VQButton* selectBtn() const { return _selectBtn.get(); }

protected:
    static constexpr const char* kAtlas = "ui_selectlist";
    // The size of the prompt shown when nothing is left to pick.
    static int32_t promptFont();

    void initialize() override;

    // Lists the bag's members again, in the order `_isOrder` names.
    virtual void showRows() = 0;
    // The selected row, null when none.
    runtime::Value selectedRow() const;
    void faceLoadComplete();
    // Shows the members as the list's rows; the prompt shows when there are none.
    void showList(const runtime::Ref<toolkit::data::ListCollection>& rows);

    runtime::Value _data = runtime::Value::null();
    bool _isOrder = false;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<components::VQButton> _rankBtn;
    components::layout::Handle<components::VQButton> _selectBtn;
    components::layout::Handle<engine::text::TextField> _promptText;
};

}
