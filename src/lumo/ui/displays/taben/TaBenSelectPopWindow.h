#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::taben {

// The chooser of an engraving for an empty slot of a skill: the player's unset engravings of
// that skill; OK with a row selected sends the equip request; every button closes it.
class TaBenSelectPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.taben::TaBenSelectPopWindow";
    using Row = components::layout::Row<TaBenSelectPopWindow>;

    TaBenSelectPopWindow(int32_t teamMember, int32_t memberPos, std::string suid, int32_t pos, int32_t skillId);
    std::string className() const override { return NAME; }

    void closeWindow() override;

    components::VQList* list() const { return _list.get(); }
    components::VQButton* okButton() const { return _okBtn.get(); }
    components::VQButton* quitButton() const { return _quitBtn.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    static const Row kLayout[];
    void faceLoadComplete();
    void onOk();
    void onQuit();

    int32_t _teamMember;
    int32_t _memberPos;
    std::string _suid;
    int32_t _pos;
    int32_t _skillId;
    int32_t _poolid = -1;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _quitBtn;
    components::layout::Handle<components::VQButton> _okBtn;
};

}
