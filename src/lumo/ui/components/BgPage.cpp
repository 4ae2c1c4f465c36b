/*
 * Keeps at most one background image, inserted as the lowest child. Both setters remove and
 * dispose the old image before fit() scales, centres and inserts the new one, and dispose() goes
 * through the same removal.
 */
#include "lumo/ui/components/BgPage.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays {

using lumo::common::Constants;

void BgPage::initialize()
{
    VQToolkitControl::initialize();
    setDefaultBackgroundImage();
}

void BgPage::setDefaultBackgroundImage()
{
    removeOldImage();
    auto image = lumo::common::VQUtil::getImage("qe_ui_main_bg", runtime::Value("MAIN"), false);
    if (!image)
        return;
    _bg = image;
    fit(_bg);
}

void BgPage::setBackgroundImage(const runtime::Ref<engine::display::Image>& image)
{
    // Removing the shown image would dispose the very image then stored.
    if (!image || image == _bg)
        return;
    removeOldImage();
    _bg = image;
    fit(_bg);
}

// The larger ratio is used so that no edge is left bare: on a 640 by 960 stage, a 320 by 640
// picture gets max(2, 1.5) = 2, becomes 640 by 1280 and sits at y = -160.
void BgPage::fit(const runtime::Ref<engine::display::Image>& image)
{
    double stageWidth = Constants::StageWidth();
    double stageHeight = Constants::StageHeight;
    double w = image->width();
    double h = image->height();
    // An empty picture would divide by zero.
    if (w > 0 && h > 0)
        image->setScale(std::max(stageWidth / w, stageHeight / h));
    image->setX(runtime::ecma::toInt32(stageWidth - image->width()) >> 1);
    image->setY(runtime::ecma::toInt32(stageHeight - image->height()) >> 1);
    addChildAt(image, 0);
}

void BgPage::removeOldImage()
{
    if (!_bg)
        return;
    _bg->removeFromParent(true);
    _bg = nullptr;
}

void BgPage::dispose()
{
    removeOldImage();
    VQToolkitControl::dispose();
}

}
