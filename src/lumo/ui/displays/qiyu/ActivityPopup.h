#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::qiyu {

// A dialog of the activity pages that loads an atlas of its own, if it names one. One the back key closes
// stands on the back-key queue from its construction, or from its building for those whose
// building joins it, until it is disposed.
class ActivityPopup : public components::VQPopupWindow, public common::IReturnable {
public:
    enum class BackKey { Ignored, Closes, ClosesOnceBuilt };

    void returnToLastPnl() override { closeWindow(); }
    void dispose() override;
    // The dialog's texture pool, -1 until it makes one; the pool goes with the dialog.
    int32_t poolid() const { return _poolid; }

protected:
    ActivityPopup(std::string atlas, BackKey backKey, int32_t bgType = 0);
    void initialize() override;
    // A dialog whose building joins the back-key queue joins it here, then the base builds.
    void initUI() override;
    // Makes the dialog's texture pool; `loaded` runs whenever pictures of it come in.
    void makePool(const runtime::Listener& loaded);

private:
    std::string _atlas;
    int32_t _poolid = -1;
    bool _queueOnBuild = false;
    bool _queued = false;
};

}
