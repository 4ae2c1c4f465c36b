#include "lumo/ui/displays/family/FamilyShenQingRender.h"

#include "engine/display/Image.h"
#include "engine/display/ScreenRatios.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;
namespace layout = components::layout;

// The row's own pieces change with every record and are placed from the record's atlas, so
// they are made here rather than from a table: the list recycles the row for any applicant.
void FamilyShenQingRender::setData(const runtime::Value& value)
{
    if (!value.toBoolean())
        return;
    _data = value;
    removeAllDis();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    const double B = W / 6;
    auto atlas = value["atlas"].as<engine::textures::TextureAtlas>();
    _cellbg = layout::image(atlas, "cellbg");
    if (_cellbg) {
        _cellbg->setScale(engine::display::ScreenRatios::RationScreenWidth);
        _cellbg->setX((W - _cellbg->width()) * 0.5);
        addChild(_cellbg);
    }
    const double bgY = _cellbg ? _cellbg->y() : 0, bgH = _cellbg ? _cellbg->height() : 0;
    const double widths[] = { 2 * B, B / 2, B / 2 };
    const double xs[] = { 0, B, 2 * B };
    const std::string texts[] = {
        cutUnits(value["sname"].isNullish() ? std::string() : value["sname"].toString(), 5),
        std::to_string(value["level"].toInt32()),
        std::to_string(value["rank"].toInt32()),
    };
    for (size_t i = 0; i < 3; ++i) {
        auto field = layout::text(1.5 * widths[i], 45 * u, texts[i], fonts::FontSize::LITTLE_SMALL(), i == 0 ? 0x000000 : 0x43281C, true);
        field->setHAlign(i == 0 ? "left" : "center");
        field->setTouchable(false);
        field->setX(100 * u + xs[i]);
        field->setY(double(runtime::ecma::toInt32(bgY + bgH - 45 * u) >> 1));
        addChild(field);
        _infoArr.push_back(field);
    }
    _pizhunBtn = layout::button(atlas, "btn_pizhun_skin_up", "btn_pizhun_skin_down", "txt_pizhun_up", "txt_pizhun_down");
    _jujueBtn = layout::button(atlas, "btn_jujue_skin_up", "btn_jujue_skin_down", "txt_jujue_up", "txt_jujue_down");
    const double bgX = _cellbg ? _cellbg->x() : 0, bgW = _cellbg ? _cellbg->width() : W;
    _pizhunBtn->setX(bgX + bgW - _pizhunBtn->width() - 5 * u);
    _pizhunBtn->setY(double(runtime::ecma::toInt32(bgH - _pizhunBtn->height()) >> 1));
    _jujueBtn->setX(_pizhunBtn->x() - _jujueBtn->width() - 5 * u);
    _jujueBtn->setY(_pizhunBtn->y());
    _pizhunBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &FamilyShenQingRender::onPizhun));
    _jujueBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &FamilyShenQingRender::onJujue));
    addChild(_pizhunBtn);
    addChild(_jujueBtn);
    const int32_t post = familyData() ? familyData()->myRank : 0;
    const bool decides = post == 1 || post == 2;
    _pizhunBtn->setVisible(decides);
    _jujueBtn->setVisible(decides);
}

double FamilyShenQingRender::width() { return Constants::StageWidth(); }
double FamilyShenQingRender::height() { return _cellbg ? _cellbg->height() : 118 * Constants::uiScale(); }

void FamilyShenQingRender::onPizhun()
{
    if (auto* guild = banghui())
        guild->requestAcceptApply(_data["server_id"].toInt32(), _data["player_id"].toInt32());
}

void FamilyShenQingRender::onJujue()
{
    if (auto* guild = banghui())
        guild->requestRejectApply(_data["server_id"].toInt32(), _data["player_id"].toInt32());
}

std::vector<std::string> FamilyShenQingRender::columns() const
{
    std::vector<std::string> texts;
    for (const auto& field : _infoArr)
        texts.push_back(field->text());
    return texts;
}

void FamilyShenQingRender::removeAllDis()
{
    for (auto* part : { static_cast<engine::display::DisplayObject*>(_cellbg.get()),
             static_cast<engine::display::DisplayObject*>(_pizhunBtn.get()),
             static_cast<engine::display::DisplayObject*>(_jujueBtn.get()) })
        if (part)
            part->removeFromParent(true);
    for (auto& field : _infoArr)
        field->removeFromParent(true);
    _infoArr.clear();
    _cellbg = nullptr;
    _pizhunBtn = nullptr;
    _jujueBtn = nullptr;
}

void FamilyShenQingRender::dispose()
{
    removeAllDis();
    VQListRender::dispose();
}

}
