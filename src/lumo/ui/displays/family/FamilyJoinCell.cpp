#include "lumo/ui/displays/family/FamilyJoinCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::family {

namespace {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::to;
using fonts::FontSize;

double cellTextY(const Ctx& c) { return double(runtime::ecma::toInt32(c["bg"].y() + c["bg"].height() - 55 * c.u) >> 1); }
double panelButtonY(const Ctx& c) { return c["bg1"].y() + 15 * c.u; }

}

const components::layout::Row<FamilyJoinCell> FamilyJoinCell::kRow[] = {
    { .name = "bg", .region = "info_bg", .x = centred, .y = 0, .touchable = true, .bind = to<&FamilyJoinCell::_cellbg> },
    { .name = "c0", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .width = joinNarrow, .height = 45, .x = 100,
        .y = cellTextY },
    { .name = "c1", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .width = joinWide, .height = 45,
        .x = [](const Ctx& c) { return 100 * c.u + joinNarrow(c); }, .y = cellTextY },
    { .name = "c2", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "left",
        .width = [](const Ctx& c) { return 2 * joinNarrow(c); }, .height = 45,
        .x = [](const Ctx& c) { return 100 * c.u + joinNarrow(c) + joinWide(c); }, .y = cellTextY },
    { .name = "c3", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .width = joinNarrow, .height = 45,
        .x = [](const Ctx& c) { return 100 * c.u + 2 * joinNarrow(c) + joinWide(c); }, .y = cellTextY },
    { .name = "c4", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .width = joinNarrow, .height = 45,
        .x = [](const Ctx& c) { return 100 * c.u + 3 * joinNarrow(c) + joinWide(c); }, .y = cellTextY },
    { .name = "status", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFF0000, .width = joinWide, .height = 45,
        .x = joinNarrow, .y = [](const Ctx& c) { return c["bg"].y() + c["bg"].height() - 57 * c.u; },
        .bind = to<&FamilyJoinCell::_shenQingStatsTf> },
};

const components::layout::Row<FamilyJoinCell> FamilyJoinCell::kPanel[] = {
    { .name = "bg1", .region = "info_bg2", .height = [](const Ctx& c) { return c.it().height() - 45 * c.u; }, .x = centred,
        .y = [](const Ctx& c) { auto& bg = *c.owner<FamilyJoinCell>()._cellbg; return bg.y() + bg.height() - 10 * c.u; },
        .bind = to<&FamilyJoinCell::_cellbg1> },
    { .name = "detail", .kind = Kind::Button, .region = "btn_bg_up", .down = "btn_bg_down", .icon = "btn_icon_xiangqing_up",
        .downIcon = "btn_icon_xiangqing_down", .x = centred, .y = panelButtonY, .tap = &FamilyJoinCell::onDetail,
        .bind = to<&FamilyJoinCell::_detailBtn> },
    { .name = "duixing", .kind = Kind::Button, .region = "btn_bg_up", .down = "btn_bg_down", .icon = "btn_icon_duixing_up",
        .downIcon = "btn_icon_duixing_down", .x = [](const Ctx& c) { return c["detail"].x() - c["detail"].width() - 15 * c.u; },
        .y = panelButtonY, .tap = &FamilyJoinCell::onDuixing, .bind = to<&FamilyJoinCell::_duixingBtn> },
    { .name = "join", .kind = Kind::Button, .region = "btn_bg_up", .down = "btn_bg_down", .icon = "btn_icon_jiaru_up",
        .downIcon = "btn_icon_jiaru_down", .x = [](const Ctx& c) { return c["detail"].x() + c["detail"].width() + 15 * c.u; },
        .y = panelButtonY, .tap = &FamilyJoinCell::onJoin, .bind = to<&FamilyJoinCell::_joinBtn> },
};

runtime::Ref<FamilyJoinCell> FamilyJoinCell::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const runtime::Ref<net::data::banghui::Banghui>& data)
{
    auto cell = runtime::make<FamilyJoinCell>();
    cell->_atlas = atlas;
    cell->_data = data ? data : runtime::make<net::data::banghui::Banghui>();
    cell->initViewUI();
    return cell;
}

void FamilyJoinCell::initViewUI()
{
    auto built = components::layout::build(*this, kRow, { .atlas = _atlas });
    _infoArr.clear();
    for (const char* name : { "c0", "c1", "c2", "c3", "c4" })
        _infoArr.push_back(std::dynamic_pointer_cast<engine::text::TextField>(built[name]));
    const std::string texts[] = {
        std::to_string(_data->rank),
        _data->name.value_or(""),
        cutUnits(_data->leader_name.value_or(""), 3),
        std::to_string(_data->level),
        std::to_string(_data->memberCount),
    };
    for (size_t i = 0; i < _infoArr.size(); ++i)
        if (_infoArr[i])
            _infoArr[i]->setText(texts[i]);
    updateStatsTf(_data->applied);
}

void FamilyJoinCell::showbtn()
{
    hidebtn();
    if (!_cellbg)
        return;
    components::layout::build(*this, kPanel, { .atlas = _atlas });
    updateStatsTf(_data->applied);
}

void FamilyJoinCell::hidebtn()
{
    for (auto* part : { static_cast<engine::display::DisplayObject*>(_cellbg1.get()),
             static_cast<engine::display::DisplayObject*>(_duixingBtn.get()),
             static_cast<engine::display::DisplayObject*>(_detailBtn.get()),
             static_cast<engine::display::DisplayObject*>(_joinBtn.get()) })
        if (part)
            part->removeFromParent(true);
    _cellbg1 = nullptr;
    _duixingBtn = _detailBtn = _joinBtn = nullptr;
}

void FamilyJoinCell::updateStatsTf(int32_t applied)
{
    _data->applied = applied;
    if (_shenQingStatsTf)
        _shenQingStatsTf->setText(applied == 1 ? "已申请" : "");
    if (_joinBtn) {
        const bool pending = applied == 1;
        _joinBtn->setDefaultIcon(components::layout::image(_atlas, pending ? "btn_icon_quxiao_up" : "btn_icon_jiaru_up"));
        _joinBtn->setDownIcon(components::layout::image(_atlas, pending ? "btn_icon_quxiao_down" : "btn_icon_jiaru_down"));
    }
}

void FamilyJoinCell::onDetail()
{
    if (auto* guild = banghui())
        guild->requestBanghuiDetail(_data->banghui_id);
}

void FamilyJoinCell::onDuixing() { showLineUp(_data->leader_server_id, _data->leader_player_id); }

void FamilyJoinCell::onJoin()
{
    auto* guild = banghui();
    if (!guild)
        return;
    if (_data->applied == 1)
        guild->requestCancelApply(_data->banghui_id);
    else
        guild->requestBanghuiApply(_data->banghui_id);
}

std::vector<std::string> FamilyJoinCell::columns() const
{
    std::vector<std::string> texts;
    for (const auto& field : _infoArr)
        texts.push_back(field ? field->text() : std::string());
    return texts;
}

std::string FamilyJoinCell::status() const { return _shenQingStatsTf ? _shenQingStatsTf->text() : std::string(); }

}
