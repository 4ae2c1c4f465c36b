#pragma once

#include <memory>
#include <vector>

#include "lumo/ui/common/IReturnable.h"
#include "runtime/Object.h"

namespace lumo::ui::common {

// The stack of open panels the back key closes, topmost last. A panel is known by its
// lifetime token, never by its address: one that went without leaving is skipped, and a new
// panel made where a freed one was is a different panel.
class ReturnPanelHandler : public runtime::Object {
public:
    static ReturnPanelHandler& inst();
    static void resetInstance();

    std::string className() const override { return "lumo.ui.common::ReturnPanelHandler"; }

    // A panel added twice is held twice.
    template <class Panel>
    void addToQueue(Panel* panel)
    {
        addToQueue(panel, panel->lifetimeToken());
    }
    void addToQueue(IReturnable* panel, std::weak_ptr<const void> token);
    // Takes off the first occurrence; nothing when the panel is not held.
    template <class Panel>
    void removeFromQueue(Panel* panel)
    {
        removeFromQueue(panel->lifetimeToken());
    }
    void removeFromQueue(const std::weak_ptr<const void>& token);
    // One back-key press: closes the payment web view when it shows, else the topmost panel
    // (taken off the stack before it is told). False when nothing was closed.
    bool removeOne();
    // Panels held that are still alive.
    size_t size() const;

private:
    struct Entry {
        IReturnable* panel;
        std::weak_ptr<const void> token;
    };
    void prune();

    std::vector<Entry> queue_;
};

}
