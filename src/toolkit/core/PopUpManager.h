#pragma once

#include <functional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace toolkit::core {

// Shows display objects on top of the stage as pop-ups; a modal one gets a stage-sized
// overlay just below it that catches the touches meant for what lies underneath. The
// overlay outlives its pop-up until the next enter-frame.
class PopUpManager {
public:
    using OverlayFactory = std::function<runtime::Ref<engine::display::DisplayObject>()>;

    PopUpManager() = default;

    // Null falls back to defaultOverlayFactory.
    static inline OverlayFactory overlayFactory;
    // The open pop-ups, oldest first.
    static std::vector<runtime::Ref<engine::display::DisplayObject>>& popUps();

    // An invisible 100 x 100 black quad.
    static runtime::Ref<engine::display::DisplayObject> defaultOverlayFactory();
    // Adding an open pop-up again moves it to the top, with a fresh overlay when modal.
    static void addPopUp(const runtime::Ref<engine::display::DisplayObject>& popUp, bool isModal = true,
        bool isCentered = true, const OverlayFactory& customOverlayFactory = {});
    // Every open pop-up of the class or a subclass of it, oldest first, each disposed.
    template <class T>
    static void removePopUpByClassName()
    {
        auto open = popUps();
        for (auto& popUp : open) {
            if (dynamic_cast<T*>(popUp.get()))
                removePopUp(popUp.get(), true);
        }
    }
    // Newest first, each disposed.
    static void removeAllPopup();
    // Anything that is not an open pop-up is ignored.
    static void removePopUp(engine::display::DisplayObject* popUp, bool dispose = true);
    static bool isPopUp(const engine::display::DisplayObject* popUp);
    static void centerPopUp(engine::display::DisplayObject& popUp);
    // The overlay of an open (or just closed) modal pop-up, null when none.
    static engine::display::DisplayObject* overlayOf(const engine::display::DisplayObject* popUp);
};

}
