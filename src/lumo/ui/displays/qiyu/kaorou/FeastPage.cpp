/*
 * Registers the page's own atlas and starts loading it once the base control is initialized.
 */
#include "lumo/ui/displays/qiyu/kaorou/FeastPage.h"

#include <utility>

namespace lumo::ui::displays::qiyu::kaorou {

FeastPage::FeastPage(std::string atlas) : _atlas(std::move(atlas)) {}

void FeastPage::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(_atlas);
    loadAtlas();
}

}
