#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::data {

// The first entry of a new player: the opening story (channel -1 only), the captain choice
// page, the crew naming window and the create request; also the naming window in rename mode
// and the answers for that window.
class PlayerCreateManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::PlayerCreateManager";
    std::string className() const override { return NAME; }

    void showCreatePlayerView();
    void onSelectedPlayer(int32_t roleId);
    void showRandNameWindow();
    void openRandNameWindow(bool isRename);
    void closeNameWindow();
    void onCreatePlayer(const std::string& name, const std::string& invCode = {});
    void onRandomName(const std::string& name);
    void onCreatePlayerSuccess();
    void onPlayerRename(const runtime::Value& record);

    // The open naming window; null when none is open.
    runtime::Ref<displays::create::TeamCreateWindow> nameWindow() const { return _nameWindow.lock(); }

    // The steps of the opening story.
    void showEffect();
    void effectloadok();
    void startPlayEffect();
    void oneEffectStopHandler(int32_t index);
    void showSelectPlayerPage();

    // The captain chosen; sent with the create request.
    int32_t selectedPlayer = 0;
    // The captain choice page has been opened in this creation.
    bool _isOpen = false;
    support::CelebrationSlot _effctSet { this };
    // The open naming window.
    runtime::WeakRef<displays::create::TeamCreateWindow> _nameWindow;

private:
    uint32_t _storyTimer = 0;
};

}
