#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::create {
class TeamCreateWindow;
}

namespace lumo::ui::data {

// The first entry of a new player: the captain choice page, the naming window over the home
// page and the create request; the naming window also renames a crew.
class PlayerCreateManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::PlayerCreateManager";
    std::string className() const override { return NAME; }

    void showCreatePlayerView();
    void onSelectedPlayer(int32_t roleId);
    void showRandNameWindow();
    void openRandNameWindow(bool isRename);
    void closeNameWindow();
    void onCreatePlayer(const std::string& name, const std::string& invCode = "");
    void onRandomName(const std::string& name);
    void onCreatePlayerSuccess();
    void onPlayerRename(const runtime::Value& record);

    const runtime::Ref<displays::create::TeamCreateWindow>& nameWindow() const { return _nameWindow; }

    int32_t selectedPlayer = 0;
    // The last crew name the server suggested.
    std::string randomName;

private:
    void showEffect();
    void showSelectPlayerPage();

    bool _isOpen = false;
    support::CelebrationSlot _effctSet { this };
    runtime::Ref<displays::create::TeamCreateWindow> _nameWindow;
};

}
