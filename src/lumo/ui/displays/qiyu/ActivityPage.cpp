/*
 * Registers the page's own atlas after the base window initializes, then starts loading it.
 */
#include "lumo/ui/displays/qiyu/ActivityPage.h"

namespace lumo::ui::displays::qiyu {

ActivityPage::ActivityPage(int32_t bgType, const char* atlas) : UIWindow(bgType), _atlasName(atlas) {}

void ActivityPage::initialize()
{
    UIWindow::initialize();
    addAtlas(_atlasName);
    loadAtlas();
}

}
