#include "lumo/ui/displays/notice/GongGaoItemRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;
using lumo::common::VQUtil;
using lumo::ui::fonts::FontSize;

namespace {

std::string textOf(const runtime::Value& value) { return value.isNullish() ? std::string() : value.toString(); }

}

GongGaoItemRender::GongGaoItemRender(runtime::Value entry, runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _itemobj(std::move(entry))
{
}

const std::vector<std::string>& GongGaoItemRender::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT };
    return _vecLayerNames;
}

std::string GongGaoItemRender::itemTitle() const { return textOf(_itemobj["title"]); }

std::string GongGaoItemRender::itemContent() const { return textOf(_itemobj["content"]); }

void GongGaoItemRender::createUI()
{
    const double u = Constants::uiScale();
    const double n = FontSize::NORMAL();
    _bg = VQUtil::getImage("bg", runtime::Value(std::static_pointer_cast<runtime::Object>(_atlas)));
    _renderWidth = Constants::StageWidth() - 90 * u;
    _renderHeight = _bg->texture()->height() * Constants::RationScreenHeight + 3 * n;
    _bg->setX(5 * u);
    _tfName = components::layout::text(_renderWidth, _renderHeight, itemTitle(), FontSize::H2(), 0x4D2E18);
    _tfName->setTouchable(false);
    _tfName->setVAlign("top");
    _tfName->setHAlign("center");
    _tfName->setMx(0);
    _tfName->setMy(18);
    const double titleHeight = _tfName->textBounds().height;
    _tfName->setHeight(titleHeight);
    _tfContent = components::layout::text(_renderWidth - 70 * Constants::RationScreenWidth, 6 * n + 10 * u, itemContent(),
        FontSize::NORMAL(), 0x824700);
    _tfContent->setTouchable(false);
    _tfContent->setX(35 * u);
    _tfContent->setY(_tfName->y() + titleHeight + VQUtil::numberDPITransPC(3));
    _tfContent->setVAlign("top");
    _tfContent->setHAlign("left");
    fitHeight();
    _bg->setWidth(_renderWidth - 10);
    addChildToLayer(_bg, LAYER_BG);
    addChildToLayer(_tfName, LAYER_TEXT);
    addChildToLayer(_tfContent, LAYER_TEXT);
}

// A card is never shorter than its background texture and three font heights, and grows with
// its body, keeping two font heights below the text.
void GongGaoItemRender::fitHeight()
{
    const double n = FontSize::NORMAL();
    const double textHeight = _tfContent->textBounds().height;
    const double bottom = _tfContent->y() + textHeight;
    if (bottom > _renderHeight) {
        _tfContent->setHeight(textHeight + 2 * n);
        _bg->setHeight(bottom + 2 * n);
        _renderHeight = _bg->height();
    } else {
        _tfContent->setHeight(_renderHeight - _tfContent->y());
        _bg->setHeight(_renderHeight);
    }
}

}
