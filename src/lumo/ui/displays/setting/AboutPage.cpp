#include "lumo/ui/displays/setting/AboutPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::setting {

using lumo::common::Constants;
using lumo::ui::fonts::FontSize;

AboutPage::AboutPage(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) { createUI(); }

void AboutPage::createUI()
{
    const double u = Constants::uiScale();
    _bgitem = components::layout::image(_atlas, "item_bg");
    if (!_bgitem)
        return;
    _bgitem->setScale(u);
    addChild(_bgitem);
    _tfName = components::layout::text(_bgitem->width() - 80 * u, 40 * u, "用户QQ反馈群：", FontSize::H2(), 0x442E13);
    _tfName->setTouchable(false);
    _tfName->setVAlign("top");
    _tfName->setHAlign("left");
    _tfName->setX(40 * u);
    _tfName->setY(20 * u);
    addChild(_tfName);
    _tfContent = components::layout::text(_bgitem->width() - 100 * u, _bgitem->height(), "1群：" + supportGroup, FontSize::NORMAL(), 0x4F3B26);
    _tfContent->setTouchable(false);
    _tfContent->setX(_tfName->x());
    _tfContent->setY(_tfName->y() + 50 * u);
    _tfContent->setVAlign("top");
    _tfContent->setHAlign("left");
    addChild(_tfContent);
}

void AboutPage::dispose()
{
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}
