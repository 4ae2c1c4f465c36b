#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/displays/qiyu/PicturePool.h"

namespace lumo::ui::displays::qiyu::kaorou {

// A sub-page of the feast cell: it loads an atlas of its own and builds once it is in.
class FeastPage : public components::VQToolkitControl, public PicturePool {
protected:
    explicit FeastPage(std::string atlas);
    void initialize() override;

private:
    std::string _atlas;
};

}
