/*
 * Declares the member picker, a popup that holds the member data until configUI turns it into list
 * rows and that allows one confirmation in its lifetime.
 */
#pragma once

#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// "选择船员": the guild's members to hand chests to. Confirm sends one distribution for the
// selected member with the number the quantity pop-up set, and closes at once.
class FamilySelectMemberPopWindow : public family::GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilySelectMemberPopWindow";
    // Handed to the GuildPopup constructor; popupAtlas() is what the rows are later given.
    static constexpr const char* ATLAS = "ui_selectlist";

    // Accepts null, which becomes a default-made member list. Creating a picker also resets the
    // shared fenpeiNum to 0.
    explicit FamilySelectMemberPopWindow(runtime::Ref<net::data::banghui::BanghuiMemberList> members);
    std::string className() const override { return NAME; }

    void onOk();
    void onQuit();

    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _okBtn; }
    const components::layout::Handle<components::VQButton>& quitButton() const { return _quitBtn; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilySelectMemberPopWindow> kLayout[];

    // Never null after construction.
    runtime::Ref<net::data::banghui::BanghuiMemberList> _memberData;
    int32_t _poolid = -1;
    // Set by the first onOk and never reset, so it holds even when that press sent nothing;
    // another try needs a new window.
    bool _sent = false;
    components::layout::Handle<engine::display::DisplayObject> _panel;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _quitBtn, _okBtn;
};

}
