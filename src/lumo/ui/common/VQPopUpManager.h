#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"
#include "toolkit/core/PopUpManager.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::common {

// The game's front to the toolkit's pop-up layer: every dialog goes through it with the
// loading indicator and a dim overlay. It also keeps the delayed queue of dialogs that wait
// for the screen to be free; the entry at the end is the next to show.
class VQPopUpManager : public toolkit::core::PopUpManager {
public:
    static inline std::vector<runtime::Ref<toolkit::core::ToolkitControl>> delayPopWindow;

    static void addPopUp(const runtime::Ref<engine::display::DisplayObject>& popUp, bool isModal = true);
    static void addDelayPop(const runtime::Ref<toolkit::core::ToolkitControl>& popUp, bool toHead = false);
    static void popDelay();
    static runtime::Ref<engine::display::DisplayObject> qeOverlayFactory();

    template <class T>
    static runtime::Ref<T> getPopUpByClassName()
    {
        for (auto& popUp : popUps()) {
            if (auto typed = std::dynamic_pointer_cast<T>(popUp))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    static void removePopUpExceptClassName()
    {
        auto open = popUps();
        for (auto& popUp : open) {
            if (!dynamic_cast<T*>(popUp.get()))
                removePopUp(popUp.get(), true);
        }
    }
};

}
