/*
 * Declares a pop-up that is made for one player and used once: the ids are fixed at construction,
 * and each button handler ends by closing it. The handles are filled when the layout is built in
 * configUI(), and the accessors give read-only access to them.
 */
#pragma once

#include <string>

#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// Appointing a member deputy, elite or ordinary member; the new post comes back as a record.
class FamilyRenMingPopWindow : public GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyRenMingPopWindow";

    FamilyRenMingPopWindow(std::string name, int32_t serverId, int32_t playerId);
    std::string className() const override { return NAME; }

    void onDeputy();
    void onElite();
    void onMember();
    void onQuit();

    const components::layout::Handle<components::VQButton>& deputyButton() const { return _fzzBtn; }
    const components::layout::Handle<components::VQButton>& eliteButton() const { return _jyBtn; }
    const components::layout::Handle<components::VQButton>& memberButton() const { return _cyBtn; }
    const components::layout::Handle<components::VQButton>& quitButton() const { return _quitBtn; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyRenMingPopWindow> kLayout[];
    // Shared end of the three post handlers: sends the rank change for the stored player, then
    // closes the window.
    void appoint(int32_t post);

    std::string _mingcheng;
    // Server id and player id go together in the request to name the player.
    int32_t _sid;
    int32_t _pid;
    components::layout::Handle<components::VQButton> _fzzBtn, _jyBtn, _cyBtn, _quitBtn;
};

}
