#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/displays/qiyu/PicturePool.h"

namespace lumo::ui::displays::qiyu {

// A dialog of the activity pages that loads an atlas of its own, if it names one. One the back key closes
// stands on the back-key queue from its construction, or from its building for those whose
// building joins it, until it is disposed.
class ActivityPopup : public components::VQPopupWindow, public common::IReturnable, public PicturePool {
public:
    enum class BackKey { Ignored, Closes, ClosesOnceBuilt };

    void returnToLastPnl() override { closeWindow(); }
    void dispose() override;

protected:
    ActivityPopup(std::string atlas, BackKey backKey, int32_t bgType = 0);
    void initialize() override;
    // A dialog whose building joins the back-key queue joins it here, then the base builds.
    void initUI() override;

private:
    std::string _atlas;
    bool _queueOnBuild = false;
    bool _queued = false;
};

}
