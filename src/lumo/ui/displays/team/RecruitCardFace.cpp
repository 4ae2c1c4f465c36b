#include "lumo/ui/displays/team/RecruitCardFace.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBodyName.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/team/TeamRoleCellRender.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::team {

using components::VQIconLabel;
using fonts::FontSize;
using lumo::common::Constants;

namespace {

const char* const kFaceIcons[] = { "hp", "attack", "define", "mp" };

template <class T>
void dropPart(runtime::Ref<T>& part)
{
    if (part) {
        part->removeFromParent(true);
        part = nullptr;
    }
}

}

runtime::Ref<net::data::player::RoleData> RecruitCardFace::memberOf(const net::data::cashshop::RecruitRes& res)
{
    auto member = runtime::make<net::data::player::RoleData>();
    member->role_id = res.item_id;
    member->skill_level = 1;
    if (res.role && res.role->total_attr) {
        member->level = res.role->level;
        member->cengci = res.role->cengci;
        member->exp = res.role->exp;
        *member->total_attr = *res.role->total_attr;
        return member;
    }
    auto base = ::lumo::common::dat::DatTool::getRoleObj(res.item_id);
    if (base.isObject()) {
        member->total_attr->hp = base["hp"].toInt32();
        member->total_attr->atk = base["atk"].toInt32();
        member->total_attr->def = base["def"].toInt32();
        member->total_attr->mp = base["mp"].toInt32();
    }
    return member;
}

void RecruitCardFace::build(engine::display::DisplayObjectContainer& host, const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    double x, double y)
{
    const double u = Constants::uiScale();
    _atlas = atlas;
    if (!(bgImage = components::layout::image(atlas, "qe_ui_team_bg")))
        return;
    bgImage->setScale(u);
    bgImage->setX(x);
    bgImage->setY(y);
    host.addChild(bgImage);
    const double bgX = bgImage->x(), bgY = bgImage->y(), bgW = bgImage->width(), bgH = bgImage->height();
    if ((attBg = components::layout::image(atlas, "qe_ui_team_attbg"))) {
        attBg->setScale(u);
        attBg->setY(bgY + bgH - attBg->height() - 24 * u);
        attBg->setX(bgX + (bgW - attBg->width()) / 2);
    }
    auto font = fonts::FontManager::labelFont();
    for (int i = 0; i < 4; ++i) {
        attrs[i] = runtime::make<VQIconLabel>(60 * u, FontSize::getFontSizeFromPC(4), 0xfffffe, font ? font->name() : std::string());
        attrs[i]->setIcon(kFaceIcons[i]);
        attrs[i]->setX(bgX + 53 * u + 71 * u * i);
        attrs[i]->setY((attBg ? attBg->y() : bgY) + 150 * u);
    }
    yuanSprite = runtime::make<engine::display::Sprite>();
    yuanSprite->setTouchable(false);
    yuanSprite->setX(bgX - 20);
    yuanSprite->setY(bgY + 55 * u);
    if ((yuan = components::layout::image(atlas, "icon_yuan"))) {
        yuan->setScale(u);
        yuan->setX(yuanSprite->x() + 5 * Constants::RationScreenWidth);
        yuan->setY(bgY + (bgH - yuan->height()) / 2 + 15 * u);
    }
}

runtime::Ref<TeamRoleView> RecruitCardFace::draw(engine::display::DisplayObjectContainer& host, const net::data::cashshop::RecruitRes& res,
    int32_t poolid)
{
    clear();
    if (!bgImage)
        return nullptr;
    const double u = Constants::uiScale();
    auto member = memberOf(res);
    body = runtime::make<TeamRoleView>(member, _atlas, false, res.is_soul == 1, false);
    body->setX(bgImage->x() + (bgImage->width() - body->width()) / 2);
    body->setY(bgImage->y());
    host.addChildAt(body, host.getChildIndex(bgImage.get()) + 1);
    if (attBg)
        host.addChild(attBg);
    host.addChild(yuanSprite);
    const int32_t values[] = { member->total_attr->hp, member->total_attr->atk, member->total_attr->def, member->total_attr->mp };
    for (int i = 0; i < 4; ++i) {
        attrs[i]->setText(std::to_string(values[i]));
        host.addChild(attrs[i]);
    }
    auto record = ::lumo::common::dat::DatTool::getRoleObj(res.item_id);
    if (record.isObject() && !record["face"].isNullish()) {
        name = ::lumo::common::image::ResTextureImageBase::create<::lumo::common::image::RIFaceBodyName>(record["face"].toInt32(), poolid);
        name->setScale(0.8 * u);
        name->setX(bgImage->x() + (bgImage->width() - name->width()) / 2);
        name->setY((attBg ? attBg->y() : bgImage->y()) + 8 * u);
        host.addChild(name);
    }
    if (res.is_soul != 0) {
        const double w = attBg ? attBg->width() : bgImage->width(), h = attBg ? attBg->height() : 100;
        soulTxt = components::layout::text(w, h, "已拥有此船员，自动转为灵魂\n获得灵魂数量：" + std::to_string(res.item_count),
            FontSize::LITTLE_SMALL(), 0xfffffe);
        soulTxt->setVAlign("top");
        soulTxt->setMy(25);
        yuanSprite->addChild(soulTxt);
        return body;
    }
    if (yuan)
        host.addChild(yuan);
    auto list = ::lumo::common::dat::DatTool::getDatObj("Combine", runtime::Value(res.item_id));
    const int32_t n = list.isArray() ? int32_t(list.length()) : 0;
    const double step = TeamRoleCellRender::fatePitch(n);
    for (int32_t i = 0; i < n; ++i) {
        auto label = runtime::make<VQIconLabel>(150 * u, FontSize::LITTLE_SMALL(), 0xfffffe);
        label->setIcon("icon_p", runtime::Value(std::static_pointer_cast<runtime::Object>(_atlas)));
        label->setText(list[i].isObject() ? list[i]["name"].toString() : std::string());
        label->setX(((i % 2) * 130 + 70) * u);
        label->setY(((i / 2 + 1) * step - 20) * u);
        yuanSprite->addChild(label);
        fates.push_back(label);
    }
    return body;
}

void RecruitCardFace::nameLoaded(engine::display::DisplayObjectContainer&)
{
    if (!name || !bgImage)
        return;
    name->flatten();
    name->setX(bgImage->x() + (bgImage->width() - name->width()) / 2);
}

// A second result takes the place of the first: nothing of the earlier member stays.
void RecruitCardFace::clear()
{
    dropPart(body);
    dropPart(name);
    dropPart(soulTxt);
    for (auto& label : fates)
        label->removeFromParent(true);
    fates.clear();
}

}
