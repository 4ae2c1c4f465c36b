#pragma once

#include <cstdint>

#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// What the rows of the game's lists and the cells of the paged list share: the owner they sit
// in, followed for its scrolling, and, when made with `canTouch`, `onTouch` called for a tap
// (a touch during which the owner scrolled is never one).
class ScrolledRowControl : public VQToolkitControl {
public:
    void dispose() override;

    int32_t touchPointID() const { return _tap.touchPointID(); }
    bool hasScrolled() const { return _tap.hasScrolled(); }

protected:
    ScrolledRowControl(bool canTouch, TapTracker::Limits limits);

    virtual void owner_scrollHandler();
    virtual void removedFromStageHandler();
    virtual void touchEventHandle(engine::events::TouchEvent& event);
    // A tap; nothing here.
    virtual void onTouch(engine::events::TouchEvent& event);

    // Null once the owner is gone.
    template <class Owner>
    Owner* followedOwner() const
    {
        return _owner.get<Owner>();
    }
    // A new owner is followed and the data drawn again; the one followed already changes nothing.
    void followOwner(engine::events::EventDispatcher* owner);

    bool _canTouch;

private:
    ScrollOwner _owner;
    TapTracker _tap;
};

}
