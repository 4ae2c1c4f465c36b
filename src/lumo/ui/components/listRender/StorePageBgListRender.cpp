#include "lumo/ui/components/listRender/StorePageBgListRender.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using lumo::common::Constants;

double StorePageBgListRender::width() { return 105 * Constants::uiScale(); }

void StorePageBgListRender::setData(const runtime::Value& value)
{
    removeChildren(0, -1, true);
    _data = value;
    _type = value.isObject() ? value["type"].toString() : "";
    if (!value.isObject())
        return;
    auto atlas = value["atlas"].as<engine::textures::TextureAtlas>();
    std::string icon = value["iconName"].toString();
    const double u = Constants::uiScale();
    auto picture = layout::image(atlas, icon, true);
    if (!picture)
        return;
    picture->setScale(u);
    picture->setX(5 * u);
    picture->setY(5 * u);
    addChild(picture);
    _displayObject = picture;
    auto cover = layout::image(atlas, icon + "_cover", true);
    if (cover) {
        cover->setScale(u);
        cover->setX(picture->x() + picture->width() - cover->width());
        cover->setY(picture->y() + picture->height() - cover->height());
        addChild(cover);
        _cover = cover;
    }
    auto caption = layout::image(atlas, icon + "_text", true);
    if (caption && cover) {
        caption->setScale(u);
        caption->setX(cover->x() + (cover->width() - caption->width()) / 2);
        caption->setY(cover->y() + cover->height() - caption->height() - 2 * u);
        addChild(caption);
        _text = caption;
    }
}

void StorePageBgListRender::onTouch(engine::events::TouchEvent&)
{
    auto* list = owner();
    if (!list)
        return;
    if (auto* frame = dynamic_cast<StoreTabFrame*>(list->parent()))
        frame->changeType(_type);
}

void StorePageBgListRender::dispose()
{
    removeChildren(0, -1, true);
    VQListRender::dispose();
}

}
