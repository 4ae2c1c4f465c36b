#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu::kaorou {

// A sub-page of the feast cell: it loads an atlas of its own and builds once it is in.
class FeastPage : public components::VQToolkitControl {
protected:
    explicit FeastPage(std::string atlas);
    void initialize() override;

private:
    std::string _atlas;
};

}
