#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pk {

// The pop-up of another player's arena row, titled with the player's name: a message and a
// friend request from the ranked arena, the player's line-up from the cross-server arena, and
// close. Every action closes the pop-up before it acts.
class FriendInviteView : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::FriendInviteView";

    FriendInviteView(runtime::Value data, bool showInvite);
    std::string className() const override { return NAME; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& msgButton() const { return _msgBtn; }
    const Handle<components::VQButton>& inviteButton() const { return _inviteBtn; }
    const Handle<components::VQButton>& closeButtonOfColumn() const { return _guanbiBtn; }
    bool showInvite() const { return _showInvite; }

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<FriendInviteView>;
    static const Row kLayout[];

    void touchMSGBtnHandler();
    void touchInviteBtnHandler();
    void touchCloseBtnHandler(engine::events::TouchEvent& event);
    void closeTap();
    // The column's top: the first button's height h, `offset` design units further down.
    double columnTop(double h, double offset) const;

    runtime::Value _data;
    bool _showInvite;
    Handle<components::VQButton> _msgBtn;
    Handle<components::VQButton> _inviteBtn;
    Handle<components::VQButton> _guanbiBtn;
};

}
