/*
 * Runs the dig cell from server reply to prize window. A query reply is stored in the shared
 * FudiManager and, for the chosen grade, turned into the record _data, from which texts and prize
 * grid are drawn. A dig checks count and money, locks its button and sends a request; the reply
 * updates the record, rebuilds the grid and starts the flash. The flash ends on the server's
 * square, and after a delay the prize window opens and the button unlocks. Without a built view
 * the flash is skipped. _prize is emptied as it is shown, so a prize appears once.
 */
#include "lumo/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/data/huodong/FudiGainInfo.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiItemsInfo.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/FudisInfo.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FuDiData.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Random.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

using namespace components::layout::vocabulary;
using components::layout::Handle;
using game::dataCenter::ClientDataType;
using lumo::common::enum_::ItemType;
using net::data::huodong::FudiGainInfo;
using net::data::huodong::FudiGainResult;
using net::data::huodong::FudiQueryResult;
using net::data::huodong::FudisInfo;
using runtime::Ref;
using runtime::Value;
using DisplayRef = Ref<engine::display::DisplayObject>;

namespace {

// Null while the data centre or its dig manager is missing, so callers test the result.
FudiManager* manager()
{
    const auto& center = data::support::center();
    return center ? center->fudiManager.get() : nullptr;
}

constexpr uint32_t WHITE = 0xFFFFFE;

DisplayRef iconLabel(uint32_t color, const Ctx& c)
{
    return runtime::make<components::VQIconLabel>(200 * c.u, fonts::FontSize::NORMAL(), color, "Verdana");
}


// The dig button never reaches below the texts; the tagline then keeps above it. On a page too
// short for both, the raised button stops a tagline's height under the grade buttons, so it
// never covers them (a tap on a grade would dig), and the texts go down under it.
constexpr double kTaglineHeight = 45;
double gradesBottom(const Ctx& c) { return c["jipin"].y() + c["jipin"].height(); }
double taglineTop(const Ctx& c) { return gradesBottom(c) + 50 * c.u; }
double qubaoTop(const Ctx& c) { return taglineTop(c) + kTaglineHeight * c.u + 60 * c.u; }
double digFloor(const Ctx& c) { return ActivityCell::pageHeight() - 152 * c.u; }
// With u = 1, a page of 900, grades ending at 500 and a button 100 high, the button would run from
// 655 to 755, past the floor at 748. It is raised to 648, the tagline goes to 603 and the texts
// stay at 748.
bool qubaoRaised(const Ctx& c, double height) { return qubaoTop(c) + height > digFloor(c); }
// On a page of 752 the floor is 600. Ending there would put the button at 500, right on the edge
// of the grades, so 545 wins and leaves exactly the tagline's 45 between them.
double raisedTop(const Ctx& c, double height) { return std::max(digFloor(c) - height, gradesBottom(c) + kTaglineHeight * c.u); }
// In that short case the button ends at 645, so the texts start there instead of at 600.
double textsTop(const Ctx& c) { return std::max(digFloor(c), c["qubao"].y() + c["qubao"].height()); }

// A flash is due once the ticks since the last reach the phase's spacing.
constexpr int32_t kSpacing[] = { 1, 2, 3 };

}

// The phase is worked out after the count, so the tenth flash already sets the wider spacing.
// Flashes 1 to 10 take one tick each, 11 to 15 take two and 16 to 21 take three: 10 + 10 + 18 = 38
// ticks for the whole run.
bool DigFlash::tick()
{
    ++v1;
    // Testing for equality is enough: v1 grows by one, and the phase changes only on a flash,
    // which also returns v1 to 0, so the spacing can't be stepped over. The clamp keeps the index
    // inside the table.
    bool due = v1 == kSpacing[std::clamp(jieduan, 0, 2)];
    if (due) {
        v1 = 0;
        ++loop;
    }
    jieduan = loop < 10 ? 0 : loop < 15 ? 1 : 2;
    return due;
}

const components::layout::Row<LangHunFuDiCell> LangHunFuDiCell::kLayout[] = {
    // Covers the page, centred.
    { .name = "bg", .region = "huodong_bg",
        .scale = ActivityCell::coverPage,
        .x = wholeCentred, .y = wholeCentredOnPage(0, ActivityCell::pageHeight) },
    { .name = "panel", .region = "huodong_item_bg", .x = wholeCentred, .y = 0,
        .bind = to<&LangHunFuDiCell::_itemCellBg> },
    { .name = "title", .region = "title_txt_img", .x = wholeCentred,
        .y = alignTop("panel", 18) },
    { .name = "chain", .region = "tielian", .x = wholeCentred,
        .y = below("panel", 13) },
    { .name = "jipin", .kind = Kind::Button, .region = "btn_jipin_click", .down = "btn_jipin_clicked",
        .x = wholeCentred, .y = below("panel", -25),
        .tap = &LangHunFuDiCell::onJipin, .bind = to<&LangHunFuDiCell::_jpBtn> },
    { .name = "zhenpin", .kind = Kind::Button, .region = "btn_zhenpin_click", .down = "btn_zhenpin_clicked",
        .x = leftOfGapFirst("jipin", 20), .y = alignTop("jipin"),
        .tap = &LangHunFuDiCell::onZhenpin, .bind = to<&LangHunFuDiCell::_zpBtn> },
    { .name = "juepin", .kind = Kind::Button, .region = "btn_juepin_click", .down = "btn_juepin_clicked",
        .x = rightOf("jipin", 20), .y = alignTop("jipin"),
        .tap = &LangHunFuDiCell::onJuepin, .bind = to<&LangHunFuDiCell::_juePin> },
    { .name = "tagline", .kind = Kind::Text, .text = "真实的历史中究竟隐藏着什么呢？", .size = fonts::FontSize::NORMAL, .color = 0x000000,
        .width = widthOf("panel"), .height = kTaglineHeight,
        .x = wholeCentred,
        .y = [](const Ctx& c) {
            // The dig button's row comes after this one, so this row is marked late to read the
            // button's place. A raised button takes the tagline with it, directly on its top edge.
            auto& qubao = c["qubao"];
            return qubaoRaised(c, qubao.height()) ? qubao.y() - c.it().height() : taglineTop(c);
        },
        .late = true, .bind = to<&LangHunFuDiCell::_tagline> },
    { .name = "qubao", .kind = Kind::Button, .region = "qubao_zhenpin_click_txt", .down = "qubao_zhenpin_clicked_txt",
        .x = wholeHalf(fillWidth(278)),
        .y = [](const Ctx& c) { return qubaoRaised(c, c.it().height()) ? raisedTop(c, c.it().height()) : qubaoTop(c); },
        .tap = &LangHunFuDiCell::onQubao, .bind = to<&LangHunFuDiCell::_qubaoBtn> },
    { .name = "today", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = WHITE, .hAlign = "left", .vAlign = "top",
        .width = 200, .height = 45, .x = alignLeft("panel", 50),
        .y = textsTop, .bind = to<&LangHunFuDiCell::_todayTxtValue> },
    { .name = "days", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = WHITE, .hAlign = "left", .vAlign = "top",
        .width = 250, .height = 45, .x = rightOf("today"),
        .y = alignTop("today"), .bind = to<&LangHunFuDiCell::_hdOverTxtValue> },
    { .name = "costCaption", .kind = Kind::Text, .text = "需", .size = fonts::FontSize::NORMAL, .color = WHITE, .hAlign = "left",
        .vAlign = "top", .width = 40, .height = 45, .x = alignLeft("today"),
        .y = alignTop("today", 40) },
    { .name = "cost", .kind = Kind::Custom, .x = alignLeft("costCaption", 30),
        .y = alignTop("costCaption"), .bind = to<&LangHunFuDiCell::_xuYBTxtValue>,
        .make = [](LangHunFuDiCell&, const Ctx& c) { return iconLabel(0xFFFF66, c); } },
    { .name = "richesCaption", .kind = Kind::Text, .text = "现有", .size = fonts::FontSize::NORMAL, .color = WHITE, .hAlign = "left",
        .vAlign = "top", .width = 80, .height = 45, .x = rightOf("cost", 70),
        .y = alignTop("costCaption") },
    { .name = "riches", .kind = Kind::Custom, .x = alignLeft("richesCaption", 55),
        .y = alignTop("costCaption"), .bind = to<&LangHunFuDiCell::_curYBTxtValue>,
        .make = [](LangHunFuDiCell&, const Ctx& c) { return iconLabel(WHITE, c); } },
};

LangHunFuDiCell::LangHunFuDiCell() : ActivityCell(ATLAS, true)
{
    // The squares are made with this pool's id, and its listener flattens them.
    makePool(bag(), runtime::listener(this, &LangHunFuDiCell::faceLoadComplete));
}

const char* LangHunFuDiCell::gradeName(int32_t grade)
{
    // The empty first name lets grades 1 to 3 index the table directly.
    static const char* const kNames[] = { "", "zhenpin", "jipin", "juepin" };
    return grade >= ZHENPIN && grade <= JUEPIN ? kNames[grade] : "";
}

std::string LangHunFuDiCell::silverText(int32_t value, int32_t from)
{
    // The division drops the rest: 25999 with a limit of 10001 gives "2万", while 10000 is below
    // that limit and shows in full.
    return value >= from ? std::to_string(value / 10000) + "万" : std::to_string(value);
}

// ---- data ------------------------------------------------------------------------------

void LangHunFuDiCell::setData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::LANGHUANFUDI_QUERY.name) {
        if (auto info = data.as<FudiQueryResult>()) {
            storeQuery(info);
            // The view is redrawn only if updataView had asked for the sites because its grade had
            // none. Before the view is built the reply is just stored, and initUI draws from it
            // later.
            if (_updateData && built())
                updataView(_data);
        }
    } else if (key == ClientDataType::LANGHUANFUDI_RESULT.name) {
        auto gain = data.as<FudiGainResult>();
        if (!gain)
            return;
        common::Loading::hideLoading();
        _fudiGain = gain;
        // The record is brought up to date before the redraw below, so the texts show the new
        // count and balance while the flash runs.
        if (_data)
            updateFudiData(_data->fudiID, gain);
        // The entry is taken now: the view, and `_data` with it, may go before the prize shows.
        _prize = prizeEntry(*gain, _data.get());
        // The redraw replaces the squares and their flash frames, so it must come before the flash
        // starts on them.
        if (built()) {
            updataView(_data);
            showAnimate();
        } else {
            finishPendingPrize();
        }
        // The stored reply gets the new count too; otherwise switching grades and back would
        // rebuild the record with the old one.
        updateFudiQueryResult(gain);
    }
}

void LangHunFuDiCell::storeQuery(const Ref<FudiQueryResult>& info)
{
    _fudiInfo = info;
    if (auto* digs = manager()) {
        digs->curHuoDOngID = info->huodongId ? Value(*info->huodongId) : Value::null();
        // A reply without sites keeps the ones known.
        if (!info->fudis.empty()) {
            runtime::ValueArray sites;
            // A missing site keeps its slot as null, because siteOf finds a grade by position and
            // a dropped slot would shift the later grades.
            for (const auto& site : info->fudis)
                sites.push_back(site ? Value(site) : Value::null());
            digs->fudis = Value::newArray(std::move(sites));
        }
    }
    // The record is rebuilt for the grade chosen last, which may have been tapped before the reply
    // came.
    getFudiDat(_curBtnType, _fudiInfo);
}

// Grades count from 1 and slots from 0: grade 2 reads slot 1, and grade 3 with two sites known
// gives null. The length is tested before the slot is read.
Ref<FudisInfo> LangHunFuDiCell::siteOf(int32_t type)
{
    auto* digs = manager();
    if (!digs || !digs->fudis.isArray() || type < 1 || size_t(type) > digs->fudis.length())
        return nullptr;
    return digs->fudis[size_t(type - 1)].as<FudisInfo>();
}

int32_t LangHunFuDiCell::daysLeft(double seconds)
{
    // 86400 seconds give 1 day, 86401 give 2, and 0 gives 0.
    return runtime::ecma::toInt32(std::ceil(seconds / SECONDS_A_DAY));
}

// The first grade is paid in silver and the others in gold, so the balance shown follows the
// grade. Without a player it is 0.
int32_t LangHunFuDiCell::riches(int32_t type)
{
    const auto& center = data::support::center();
    const auto* player = center ? center->player.get() : nullptr;
    if (!player)
        return 0;
    return runtime::ecma::toInt32(type == ZHENPIN ? player->yinbi : player->yuanbao);
}

// True when the reply holds a dig count for the site; null entries are passed over.
bool LangHunFuDiCell::isUseCiShu(int32_t type, const net::data::RecordList<FudiGainInfo>& gains)
{
    for (const auto& gain : gains)
        if (gain && gain->fudiId == type)
            return true;
    return false;
}

// Puts its result in _data instead of returning it. With no reply or no site list the old record
// stays, while a known list that lacks this grade clears it, which updataView takes as nothing to
// dig.
void LangHunFuDiCell::getFudiDat(int32_t type, const Ref<FudiQueryResult>& info)
{
    auto* digs = manager();
    if (!info || !digs || !digs->fudis.isArray())
        return;
    auto site = siteOf(type);
    if (!site) {
        _data = nullptr;
        return;
    }
    auto record = runtime::make<FuDiData>();
    record->fudiID = type;
    // A site without a gain entry has its full limit left. With a limit of 5 and an entry saying 2
    // gained, 3 remain; the first matching entry decides.
    record->cishu = site->limit;
    for (const auto& gain : info->gains) {
        if (gain && gain->fudiId == type) {
            record->fudiID = gain->fudiId;
            record->cishu = site->limit - gain->gained;
            break;
        }
    }
    // The list is copied but its entries are shared with the stored site. Their order must stay as
    // it is, since the server names the prize by its position.
    record->items.assign(site->items.begin(), site->items.end());
    record->leftTime = daysLeft(info->left);
    record->huaFei = type == ZHENPIN ? site->reqYinbi : site->reqYuanbao;
    record->curRiches = riches(type);
    _data = record;
}

// Changes the record in place after a dig. Only the time, the count and the balance move; cost and
// prizes come from the site's configuration and stay.
void LangHunFuDiCell::updateFudiData(int32_t fudiId, const Ref<FudiGainResult>& gain)
{
    auto site = gain ? siteOf(fudiId) : nullptr;
    if (!site || !_data)
        return;
    // A reply without a usable time counts as 0 days.
    _data->leftTime = daysLeft(std::isnan(gain->left) ? 0 : gain->left);
    _data->cishu = site->limit - gain->gained;
    _data->curRiches = riches(fudiId);
}

// Writes the dig into the stored query reply, from which getFudiDat builds its next record. The
// count in the reply is a total, so it replaces the old one and is not added to it.
void LangHunFuDiCell::updateFudiQueryResult(const Ref<FudiGainResult>& gain)
{
    if (!_fudiInfo || !gain || !_data)
        return;
    bool found = false;
    for (const auto& entry : _fudiInfo->gains) {
        if (entry && entry->fudiId == _data->fudiID) {
            entry->gained = gain->gained;
            found = true;
        }
    }
    // The first dig at a site may find no entry, so one is added for later records to read.
    if (!found) {
        auto entry = runtime::make<FudiGainInfo>();
        entry->fudiId = _data->fudiID;
        entry->gained = gain->gained;
        _fudiInfo->gains.push_back(entry);
    }
    _fudiInfo->left = runtime::ecma::toInt32(gain->left);
}

// Builds the one-entry list the prize window takes. A position outside the site's prizes, or no
// site at all, is traced and gives a count of 0, but the prize is still shown.
Value LangHunFuDiCell::prizeEntry(const FudiGainResult& gain, const FuDiData* site)
{
    int32_t count = 0;
    if (site && gain.position >= 0 && size_t(gain.position) < site->items.size() && site->items[size_t(gain.position)])
        count = site->items[size_t(gain.position)]->quantity;
    else
        lumo::common::Debug::qeTrace("dig prize at a square the site lacks: " + std::to_string(gain.position));
    // For type 4 the two fields change places: a reply with itemId 3 and select 501 becomes itemid
    // 501 and select 3. Other types keep them as sent.
    const bool skill = gain.type == 4;
    auto entry = Value::newObject();
    entry.set("itemid", Value(skill ? gain.select : gain.itemId));
    entry.set("count", Value(count));
    entry.set("type", Value(gain.type));
    entry.set("select", Value(skill ? gain.itemId : gain.select));
    return Value::newArray({ entry });
}

// ---- view ------------------------------------------------------------------------------

void LangHunFuDiCell::initUI()
{
    // The build fills the bound handles that the steps below need. Selecting the first grade then
    // draws from a stored reply or, if that gives no record, sends the query.
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    resetAllBtnStatus();
    selectGrade(ZHENPIN);
    updateTxtInfo();
}

const Handle<components::VQButton>& LangHunFuDiCell::gradeButton(int32_t grade) const
{
    // Any grade other than the two tested falls back to the first button.
    return grade == JIPIN ? _jpBtn : grade == JUEPIN ? _juePin : _zpBtn;
}

void LangHunFuDiCell::setDigEnabled(bool enabled)
{
    // The flag is kept apart from the button because onQubao tests it, and it holds even when no
    // button is built.
    _canQuBao = enabled;
    if (_qubaoBtn)
        _qubaoBtn->setIsEnabled(enabled);
}

void LangHunFuDiCell::resetAllBtnStatus()
{
    auto atlas = getAtlas(ATLAS);
    for (int32_t grade = ZHENPIN; grade <= JUEPIN; ++grade) {
        const auto& button = gradeButton(grade);
        if (!button)
            continue;
        // A region missing from the atlas leaves the button's present skin in place.
        if (auto skin = components::layout::image(atlas, std::string("btn_") + gradeName(grade) + "_click"))
            button->setDefaultSkin(skin);
    }
    stopTick();
    _flash = {};
}

// Makes a grade current: its button takes the pressed art, the dig button takes the grade's art,
// and record and view follow. It also unlocks the dig button, so a dig left without a reply
// doesn't keep it locked.
void LangHunFuDiCell::selectGrade(int32_t grade)
{
    // A switch during the flash would rebuild the frames under it and light the server's position
    // on another site's grid.
    if (_flashed)
        return;
    resetAllBtnStatus();
    setDigEnabled(true);
    auto atlas = getAtlas(ATLAS);
    const std::string name = gradeName(grade);
    if (const auto& button = gradeButton(grade)) {
        if (auto skin = components::layout::image(atlas, "btn_" + name + "_clicked"))
            button->setDefaultSkin(skin);
    }
    if (_qubaoBtn) {
        if (auto up = components::layout::image(atlas, "qubao_" + name + "_click_txt"))
            _qubaoBtn->setDefaultSkin(up);
        if (auto down = components::layout::image(atlas, "qubao_" + name + "_clicked_txt"))
            _qubaoBtn->setDownSkin(down);
    }
    getFudiDat(grade, _fudiInfo);
    // Kept even when no record was found, so that storeQuery builds this grade once the reply
    // arrives.
    _curBtnType = grade;
    updataView(_data);
}

// Draws a record or, for null, empties the grid and asks the server for the sites. In the null
// case the texts keep their last values.
void LangHunFuDiCell::updataView(const Ref<FuDiData>& record)
{
    if (record) {
        _data = record;
        updateTxtInfo();
        setItems();
        return;
    }
    // A grade without a site shows nothing to dig.
    removeAllItemIcon();
    // The flag is set once and not cleared, so this cell asks at most once. Without it, a reply
    // still lacking the site would come back here through setData and ask again without end.
    if (!_updateData) {
        _updateData = true;
        data::support::send([](net::client::VQClient& client) { client.modFudi()->requestQuery(true); });
    }
}

void LangHunFuDiCell::updateTxtInfo()
{
    if (!_data || !_todayTxtValue || !_hdOverTxtValue)
        return;
    _todayTxtValue->setText("今日剩：" + std::to_string(_data->cishu) + "次");
    _hdOverTxtValue->setText("活动结束时间：" + std::to_string(_data->leftTime) + "天");
    const bool silver = _data->fudiID == ZHENPIN;
    std::string cost = std::to_string(_data->huaFei), have = std::to_string(_data->curRiches);
    if (silver) {
        // Cost and balance shorten from different amounts: a cost of 20000 shows as "2万", a
        // balance of 250000 stays in full and 1500000 shows as "150万". Gold is shown in full.
        cost = silverText(_data->huaFei, 10001);
        have = silverText(_data->curRiches, 1000000);
    }
    for (auto [label, text] : { std::pair { &_xuYBTxtValue, &cost }, std::pair { &_curYBTxtValue, &have } }) {
        if (!*label)
            continue;
        (*label)->setIcon(silver ? "silver" : "gold", Value("ICON"));
        (*label)->setText(*text);
    }
}

void LangHunFuDiCell::removeAllItemIcon()
{
    for (auto& frame : _flashArr)
        components::layout::drop(frame);
    for (auto& square : _items)
        components::layout::drop(square);
    // Both lists must be empty before a new grid is built, since squareIndex counts from their
    // length.
    _items.clear();
    _flashArr.clear();
}

// One prize square of the grid, COLUMNS to a row on the panel, its flash frame above it and the
// site's badge on an equipment.
const components::layout::Row<LangHunFuDiCell> LangHunFuDiCell::kSquare[] = {
    { .name = "square", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c.owner<LangHunFuDiCell>()._itemCellBg->x() + (40 + 140 * (squareIndex(c) % COLUMNS)) * c.u; },
        .y = [](const Ctx& c) { return c.owner<LangHunFuDiCell>()._itemCellBg->y() + (97 + 130 * (squareIndex(c) / COLUMNS)) * c.u; },
        .make = [](LangHunFuDiCell& cell, const Ctx&) -> DisplayRef { return cell.makeSquare(); } },
    { .name = "flash", .regionOf = [](const Ctx& c) { return std::string("flash_") + gradeName(c.owner<LangHunFuDiCell>()._data->fudiID); },
        .x = alignLeft("square", -13), .y = alignTop("square", -13),
        .hidden = true },
    { .name = "badge", .regionOf = [](const Ctx& c) {
         // The badge regions use shorter names than gradeName gives, so they are chosen here.
         int32_t grade = c.owner<LangHunFuDiCell>()._data->fudiID;
         return std::string(grade == JIPIN ? "ji_icon" : grade == JUEPIN ? "jue_icon" : "zhen_icon");
     },
        .x = 65, .y = 67, .parent = "square",
        .when = [](const Ctx& c) {
            // The cast holds because makeSquare creates nothing but ItemIcon. Ids below 1 are not
            // looked up and get no badge.
            int32_t id = static_cast<qiandao::ItemIcon&>(c["square"]).itemid();
            const char* kind = id >= 1 ? ItemType::getItemTypeByItemid(id) : nullptr;
            return kind && std::string(kind) == ItemType::ZhuangBei;
        } },
};

// A square joins _items only after its rows are built, so the length is the index of the one in
// progress. With 5 squares present the next has index 5: column 1, row 1, at 180 and 227 units
// from the panel's corner.
int32_t LangHunFuDiCell::squareIndex(const Ctx& c) { return static_cast<int32_t>(c.owner<LangHunFuDiCell>()._items.size()); }

// Chooses the icon by prize type: gold, silver, skill, or an ordinary item for the rest. A null
// prize counts as type 0 and becomes an icon with id 0, so the position keeps its square.
Ref<qiandao::ItemIcon> LangHunFuDiCell::makeSquare()
{
    const auto* prize = _square;
    const int32_t type = prize ? prize->type : 0;
    const int32_t quantity = prize ? prize->quantity : 0;
    Ref<qiandao::ItemIcon> square;
    switch (type) {
    case 2: square = runtime::make<qiandao::ItemIcon>(qiandao::ItemIcon::TYPE_YUANBAO, poolid(), nullptr, Value::null(), quantity); break;
    case 3: square = runtime::make<qiandao::ItemIcon>(qiandao::ItemIcon::TYPE_YINBI, poolid(), nullptr, Value::null(), quantity); break;
    // Type 4 can only come from a real prize, so reading its id needs no test. The art is named by
    // that id, such as "renshu_7", in the cell's own atlas.
    case 4: {
        auto extra = Value::newObject();
        extra.set("icon", Value("renshu_" + std::to_string(prize->itemid)));
        square = runtime::make<qiandao::ItemIcon>(qiandao::ItemIcon::TYPE_SKILL, poolid(), getAtlas(ATLAS), extra);
        break;
    }
    default: square = runtime::make<qiandao::ItemIcon>(prize ? prize->itemid : 0, poolid(), nullptr, Value::null(), quantity); break;
    }
    square->setTouchable(true);
    return square;
}

// Rebuilds the grid from the record. The panel must exist, because the square rows place
// themselves from it without a test.
void LangHunFuDiCell::setItems()
{
    removeAllItemIcon();
    if (!_data || !_itemCellBg)
        return;
    for (const auto& prize : _data->items) {
        // Hands the prize to makeSquare, which the build calls. The pointer owns nothing and is
        // cleared straight after; the record's list keeps the entry alive meanwhile.
        _square = prize.get();
        auto built = components::layout::build(*this, kSquare, { .atlas = getAtlas(ATLAS) });
        _square = nullptr;
        // One entry goes into each list per prize, even a null one, so the server's position fits
        // both lists. That is why readers test each handle.
        _items.emplace_back(std::dynamic_pointer_cast<qiandao::ItemIcon>(built["square"]));
        _flashArr.emplace_back(std::dynamic_pointer_cast<engine::display::Image>(built["flash"]));
    }
}

void LangHunFuDiCell::faceLoadComplete()
{
    for (auto& square : _items)
        if (square)
            square->flatten();
}

// At most one frame is lit at a time, as hideFlash runs before another is shown, so the first
// visible one is the answer.
int32_t LangHunFuDiCell::litSquare() const
{
    for (size_t i = 0; i < _flashArr.size(); ++i)
        if (_flashArr[i] && _flashArr[i]->visible())
            return int32_t(i);
    return -1;
}

void LangHunFuDiCell::onTouch(engine::events::TouchEvent& event)
{
    const auto* target = dynamic_cast<const engine::display::DisplayObject*>(event.target());
    for (const auto& square : _items) {
        // A touch may land on a part inside the square, so its children count as well.
        if (!square || !target || !(square.get() == target || square->contains(target)))
            continue;
        // An icon without an item id has no details to show, and the search ends here.
        const int32_t id = square->itemid();
        if (id < 1)
            return;
        reward::PrizeItemDetails::Variant variant;
        variant.poolId = poolid();
        variant.kinds = { ItemType::ZhuangBei, ItemType::FuZhu, ItemType::TeShu, ItemType::ZhuangBeiSuiPian, ItemType::Soul,
            ItemType::Spirit, ItemType::Stone };
        reward::PrizeItemDetails::show(id, 1, variant);
        return;
    }
}

// ---- dig -------------------------------------------------------------------------------

void LangHunFuDiCell::onQubao()
{
    if (_flashed || !_canQuBao || !_data)
        return;
    auto& hub = game::handlers::GameHandle::getInstance();
    if (_data->cishu <= 0) {
        if (hub)
            hub->addSystemNotice("考古次数已用完！");
        return;
    }
    const auto& center = data::support::center();
    if (_data->fudiID == ZHENPIN) {
        // The balance is read from the player now, not from the record, whose figure dates from
        // its last update. Without a player it is 0.
        const double silver = center && center->player ? center->player->yinbi : 0;
        if (silver < _data->huaFei) {
            if (hub)
                hub->addSystemNotice("苏兰不足！");
            return;
        }
    } else if (!center || !center->checkYuanBaoEnough(_data->huaFei)) {
        return;
    }
    // Locked before sending, so a second tap can't ask for another dig while this one waits.
    // showPrize or a grade change unlocks it.
    setDigEnabled(false);
    common::Loading::showLoading(10);
    // The id is copied so that the request doesn't depend on _data, which a later reply may
    // replace.
    const int32_t site = _data->fudiID;
    data::support::send([site](net::client::VQClient& client) { client.modFudi()->requestGain(site); });
}

void LangHunFuDiCell::showAnimate()
{
    if (_flashed)
        return;
    // From here until the flash ends, grade taps and digs are ignored.
    _flashed = true;
    startTick(runtime::listener(this, &LangHunFuDiCell::startFlash), 1);
}

void LangHunFuDiCell::hideFlash()
{
    for (auto& frame : _flashArr)
        if (frame && frame->visible())
            frame->setVisible(false);
}

// Runs on each tick. When a flash is due it moves the light to a random square, which may be the
// same one again.
void LangHunFuDiCell::startFlash()
{
    if (_flash.tick()) {
        hideFlash();
        if (!_flashArr.empty()) {
            auto pick = size_t(std::floor(runtime::mathRandom() * double(_flashArr.size())));
            // The random share times the length gives the index: 0.5 of 12 squares picks 6. The
            // minimum keeps it inside the list should the product reach the length.
            if (auto& frame = _flashArr[std::min(pick, _flashArr.size() - 1)])
                frame->setVisible(true);
        }
    }
    if (!_flash.done())
        return;
    // The 21st flash and the end fall in the same tick, so its random frame is hidden again at
    // once and the server's square takes its place. The dig button stays locked until the prize
    // shows, though grades can be tapped again.
    stopTick();
    _flash = {};
    _flashed = false;
    hideFlash();
    // A position outside the grid lights nothing, but the prize still follows.
    const int32_t position = _fudiGain ? _fudiGain->position : -1;
    if (position >= 0 && size_t(position) < _flashArr.size() && _flashArr[size_t(position)])
        _flashArr[size_t(position)]->setVisible(true);
    // The id is kept so that finishPendingPrize can cancel the wait.
    _prizeTimeout = bag().timeout([this] { showRealPrize(); }, PRIZE_DELAY_MS);
}

void LangHunFuDiCell::showRealPrize()
{
    _prizeTimeout = 0;
    Value prize = _prize;
    // Emptied before the window opens, so another call finds no list and shows nothing.
    _prize = Value();
    if (prize.isArray())
        showPrize(prize);
}

void LangHunFuDiCell::showPrize(const Value& list)
{
    common::VQPopUpManager::addPopUp(runtime::make<PrizePopWindow>(list), true);
    // The dig that locked the button is over once its prize is on screen.
    setDigEnabled(true);
}

// Ends the sequence at whatever point it stands, in the flash, in the delay or before either, and
// shows the prize now. With no prize pending it only resets the state.
void LangHunFuDiCell::finishPendingPrize()
{
    stopTick();
    _flash = {};
    _flashed = false;
    // Zero means that no delay is running.
    if (_prizeTimeout) {
        runtime::utils::clearTimeout(_prizeTimeout);
        _prizeTimeout = 0;
    }
    showRealPrize();
}

void LangHunFuDiCell::releaseDisplay()
{
    // Comes first, so the tick and the delay are stopped before the frames they light are let go.
    finishPendingPrize();
    // The stored reply is kept, so when the view is built again selectGrade can make a new record
    // from it.
    _data = nullptr;
    _items.clear();
    _flashArr.clear();
}

}
