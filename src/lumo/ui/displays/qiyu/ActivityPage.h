#pragma once

#include <cstdint>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/displays/qiyu/PicturePool.h"

namespace lumo::ui::displays::qiyu {

// A page of the activities drawn from an atlas of its own: it declares and loads it as it
// starts, and builds once it is in.
class ActivityPage : public lumo::ui::displays::UIWindow, public PicturePool {
protected:
    ActivityPage(int32_t bgType, const char* atlas);

    void initialize() override;

private:
    const char* _atlasName;
};

}
