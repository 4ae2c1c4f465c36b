/*
 * Fills one cell with a master's speech, picture and either a countdown or a pair of thanks
 * buttons. setData stores the guidance and passes on to the base; drawData builds the fixed layout
 * once and afterwards only refreshes it. updateView replaces the picture and picks the view from
 * _leftTime, which updateTime lowers by one each tick, moving to the thanks when it runs out. The
 * two views exclude each other, since showView clears both before building one. The buttons send
 * requestGain with the stored index.
 */
#include "lumo/ui/displays/qiyu/ZhiDianCell.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"
#include "lumo/net/data/huodong/Zhidian.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/TimeLeft.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::Zhidian;

namespace zhidian_units {

constexpr const char* GUIDING = "你的船员天赋不错，就让我来指点他们一段时间吧！";
constexpr const char* THANKING = "你的船员果然聪明，稍微指点一下竟然可以领会这么多东西，来确认一下成果吧。";


// Returns undefined for a missing table as well as for a missing or malformed row, so callers need
// just one test.
runtime::Value masterEntry(int32_t masterId)
{
    runtime::Value table = lumo::common::dat::DatTool::getDatObj("Huodong", runtime::Value("zhidian"));
    runtime::Value entry = table.isObject() ? table[std::to_string(masterId)] : runtime::Value();
    return entry.isObject() ? entry : runtime::Value();
}

int32_t labelSize() { return 2 * fonts::FontSize::H2(); }

double descBottom(const Ctx& c)
{
    const auto& desc = c.owner<ZhiDianCell>().descField();
    return desc ? desc->y() + desc->height() : 0;
}

// The countdown strip stands the description's height lower than 352 units above the page's
// foot less its top: under the master's picture, where the thanks rows come later, not over it.
double countdownTop(const Ctx& c)
{
    // With u = 1, a page of 900 and a description at 200 that is 100 high, this gives 900 - (200 -
    // 100) - 352 = 448.
    const auto& desc = c.owner<ZhiDianCell>().descField();
    return ActivityCell::pageHeight() - (desc ? desc->y() - desc->height() : 0) - 352 * c.u;
}

}

using namespace zhidian_units;

// Rows measure those above them: textSkin is placed below title, and desc takes its size and place
// from textSkin, so keep this order.
const components::layout::Row<ZhiDianCell> ZhiDianCell::kLayout[] = {
    { .name = "bg", .region = "bg",
        .scale = ActivityCell::coverPage,
        .x = centred, .y = centredOnPage(0, pageHeight) },
    { .name = "title", .region = "titleImage", .x = centred, .y = 10, .bind = to<&ZhiDianCell::_textImage> },
    { .name = "textSkin", .region = "textSkin", .x = share(0.5, 1, 20),
        .y = below("title", 5),
        .bind = to<&ZhiDianCell::_textSkin> },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left", .vAlign = "center",
        .width = int32(widthOf("textSkin", -22)),
        .height = int32(heightOf("textSkin", -22)),
        .x = alignLeft("textSkin", 10), .y = alignTop("textSkin"),
        .bind = to<&ZhiDianCell::_descField> },
};

// The master's picture, over the text plate; mirrored.
const components::layout::Row<ZhiDianCell> ZhiDianCell::kBody[] = {
    { .name = "body", .kind = Kind::Custom, .scaleX = -1, .x = share(0.5, 1, 20),
        .y = [](const Ctx& c) { return c["textSkin"].y() + c["textSkin"].height() * 0.2; },
        .when = [](const Ctx& c) { return masterFace(c.owner<ZhiDianCell>()._data->id) != 0; }, .bind = to<&ZhiDianCell::_bodyImage>,
        .make = [](ZhiDianCell& cell, const Ctx&) -> DisplayRef {
            return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceBody>(masterFace(cell._data->id), cell.poolid());
        } },
};

// The countdown view, under the description.
const components::layout::Row<ZhiDianCell> ZhiDianCell::kCountdown[] = {
    { .name = "view", .kind = Kind::Sprite, .y = countdownTop,
        .bind = to<&ZhiDianCell::_zhiDianView> },
    { .name = "wen", .region = "wen", .x = centred, .y = 0, .parent = "view" },
    { .name = "icon", .region = "icon", .x = alignLeft("wen"),
        .y = wholeCentredIn("wen"), .parent = "view" },
    { .name = "time", .kind = Kind::Text, .size = labelSize, .color = 0xFFB504, .bold = true, .hAlign = "left", .vAlign = "center",
        .width = int32(300), .height = int32(heightOf("icon")),
        .x = rightOf("icon", 20),
        .y = wholeCentredIn("wen"), .parent = "view", .bind = to<&ZhiDianCell::_timeField> },
    { .name = "rule", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x000000, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = int32(fillWidth(80)), .height = int32(140),
        .x = components::layout::rw(40),
        .y = [](const Ctx& c) { return pageHeight() - 140 * c.u - c["view"].y(); }, .parent = "view" },
};

// The thanks view, under the description.
const components::layout::Row<ZhiDianCell> ZhiDianCell::kThanks[] = {
    { .name = "view", .kind = Kind::Sprite, .y = [](const Ctx& c) { return descBottom(c) + 150 * c.u; }, .bind = to<&ZhiDianCell::_baiXiewView> },
    { .name = "row", .region = "itemSkin", .x = components::layout::rw(50), .y = 0, .parent = "view" },
    { .name = "plain", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFC000, .bold = true, .hAlign = "left",
        .vAlign = "center", .width = int32(widthOf("row")),
        .height = int32(heightOf("row")), .x = alignLeft("row", 15),
        .y = alignTop("row"), .parent = "view" },
    { .name = "thank", .kind = Kind::Button, .region = "btn_baixie_upSkin", .down = "btn_baixie_downSkin",
        .x = alignRight("row", -10),
        .y = alignTop("row", 5), .parent = "view", .tap = &ZhiDianCell::onBaixieHandler, .bind = to<&ZhiDianCell::_baiXieBtn> },
    { .name = "row2", .region = "itemSkin", .x = alignLeft("row"),
        .y = below("row", 15), .parent = "view" },
    { .name = "doubled", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFC000, .bold = true, .hAlign = "left",
        .vAlign = "center", .width = int32(widthOf("row2")),
        .height = int32(heightOf("row2")), .x = alignLeft("row2", 15),
        .y = alignTop("row2"),
        .parent = "view", .when = [](const Ctx& c) { return c.owner<ZhiDianCell>()._data && giftBoxes(c.owner<ZhiDianCell>()._data->id) >= 0; } },
    { .name = "thank2", .kind = Kind::Button, .region = "btn_doubleBaixie_upSkin", .down = "btn_doubleBaixie_downSkin",
        .x = alignRight("row2", -5),
        .y = alignTop("row2", -7), .parent = "view", .tap = &ZhiDianCell::onDoubleBaixieHandler,
        .bind = to<&ZhiDianCell::_doubleBaiXieBtn> },
    { .name = "hint", .region = "text_desc", .x = centred,
        .y = [](const Ctx& c) { return pageHeight() - c.it().height() - c["view"].y() - 80 * c.u; }, .parent = "view" },
};

ZhiDianCell::ZhiDianCell(const runtime::Value& data) : ActivityCell(ATLAS, false, PAGE_CELL_HEIGHT)
{
    // The pool must exist before setData, since drawing the master's picture uses poolid().
    makePool(bag(), runtime::listener(this, &ZhiDianCell::imgLoadComplete));
    if (!data.isNullish())
        setData(ClientDataType::ZHIDIAN_DATA.name, data);
}

// Goes through two tables: the guidance entry's face yields a role id, and that role's record
// holds the picture id. A gap on the way gives 0, which leaves the picture out of kBody.
int32_t ZhiDianCell::masterFace(int32_t masterId)
{
    runtime::Value entry = masterEntry(masterId);
    if (entry.isUndefined())
        return 0;
    auto center = game::handlers::GameHandle::getInstance() ? game::handlers::GameHandle::getInstance()->data() : nullptr;
    if (!center || !center->roleData)
        return 0;
    double face = entry["face"].toNumber();
    if (!std::isfinite(face))
        return 0;
    // Keeps the last six digits and adds ten million: a face of 20012345 becomes 12345, then role
    // 10012345.
    int32_t roleId = runtime::ecma::toInt32(std::fmod(face, 1000000) + 10000000);
    runtime::Value role = center->roleData->roleRecord(roleId);
    return role.isObject() ? role["face"].toInt32() : 0;
}

// -1 tells a missing entry apart from a cost of 0; the "doubled" row in kThanks is built for 0 and
// above.
int32_t ZhiDianCell::giftBoxes(int32_t masterId)
{
    runtime::Value entry = masterEntry(masterId);
    return entry.isUndefined() ? -1 : entry["quantity"].toInt32();
}

// Each part is taken only if present and of the right type, so a partial update keeps the earlier
// guidance or index. _data is thus never set back to null once it has a value.
void ZhiDianCell::parseData(const runtime::Value& data)
{
    if (!data.isObject())
        return;
    if (auto guidance = data["zhiDian"].as<Zhidian>())
        _data = guidance;
    if (data["index"].isNumber())
        _zhiDianIndex = data["index"].toInt32();
}

void ZhiDianCell::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    // Parsed before the base call, so that whatever drawing follows from it reads the new _data.
    parseData(data);
    ActivityCell::setData(key, data);
}

void ZhiDianCell::initUI()
{
    // Without guidance nothing is built, so drawData tries again when the next data comes.
    if (!_data)
        return;
    buildTable(*this, kLayout);
    updateView();
}

void ZhiDianCell::drawData(const std::string&, const runtime::Value&)
{
    if (!ownTable())
        initUI();
    else
        updateView();
}

void ZhiDianCell::computeLeftTime()
{
    // No guidance counts as 0 seconds left, which updateView treats as finished. NAN stands in for
    // the query time when the data manager is absent.
    _leftTime = _data ? data::support::wholeSecondsLeft(_data->time, center() && center()->qiyuData ? center()->qiyuData->zhiDianQueryTime : NAN) : 0;
}

void ZhiDianCell::updateView()
{
    // The picture's row reads textSkin, so the fixed layout must be in place; that also means
    // ownTable() can be dereferenced below.
    if (!_textSkin || !_data)
        return;
    components::layout::drop(_bodyImage);
    components::layout::build(*this, kBody, { .earlier = &*ownTable() });
    computeLeftTime();
    if (_leftTime < 1)
        drawBaiXieView();
    else
        drawZhiDianView();
}

// Clearing both views first also stops the tick, so a caller that needs one must start it after
// this returns.
components::layout::Built ZhiDianCell::showView(const char* speech, std::span<const components::layout::Row<ZhiDianCell>> rows)
{
    clearZhiDianView();
    clearBaiXieView();
    if (_descField)
        _descField->setText(speech);
    return components::layout::build(*this, rows, { .atlas = getAtlas(ATLAS) });
}

void ZhiDianCell::drawZhiDianView()
{
    auto built = showView(GUIDING, kCountdown);
    if (_timeField) {
        if (auto font = fonts::FontManager::labelFont())
            _timeField->setFontName(font->name());
    }
    setPieceText(built["rule"], "指点倒计时结束后，拜谢老师，即可让所有出战船员获得" + std::to_string(_data->exp) + "经验。");
    // Must follow showView, which stops the tick. The time field's text is written by updateTime,
    // not here.
    startTick(runtime::listener(this, &ZhiDianCell::updateTime));
}

// From _leftTime 1, the first call shows zero and the next reaches -1 and switches to the thanks,
// so zero stays visible for one tick; max keeps the -1 from being shown.
void ZhiDianCell::updateTime()
{
    _leftTime -= 1;
    if (_timeField)
        _timeField->setText(lumo::common::VQUtil::getFormatTime(std::max(_leftTime, 0)));
    if (_leftTime < 0) {
        stopTick();
        drawBaiXieView();
    }
}

void ZhiDianCell::drawBaiXieView()
{
    // _data is read unchecked below: the way here runs through updateView, which tests it, or
    // through a tick of a countdown that updateView drew.
    auto built = showView(THANKING, kThanks);
    setPieceText(built["plain"], "上阵船员获得" + std::to_string(_data->exp) + "经验。");
    setPieceText(built["doubled"], "承上" + std::to_string(giftBoxes(_data->id)) + "份礼盒，获得双倍奖励");
}

void ZhiDianCell::clearZhiDianView()
{
    // The tick stops before the view goes, so that updateTime is not left running for a countdown
    // that is gone.
    stopTick();
    components::layout::drop(_zhiDianView);
}

void ZhiDianCell::clearBaiXieView()
{
    components::layout::drop(_baiXiewView);
}

// Only a cell showing the countdown needs anything here: the seconds are worked out again from the
// query time instead of carrying on from the old count, and the tick restarts. If no time is left,
// the first tick switches to the thanks.
void ZhiDianCell::resetCacheView()
{
    if (!built() || !_zhiDianView)
        return;
    computeLeftTime();
    startTick(runtime::listener(this, &ZhiDianCell::updateTime));
}

void ZhiDianCell::releaseDisplay()
{
    clearZhiDianView();
    clearBaiXieView();
}

void ZhiDianCell::imgLoadComplete()
{
    // Flattening bakes what the picture holds at that moment, so it waits for the load. A master
    // without a face has no picture, hence the test.
    if (_bodyImage)
        _bodyImage->flatten();
}

void ZhiDianCell::onBaixieHandler()
{
    // The second argument tells the two thanks apart: 0 for plain, 1 for doubled. Without a client
    // the tap does nothing.
    if (auto& client = game::GameClient::inst().client())
        client->modZhidian()->requestGain(_zhiDianIndex, 0);
}

void ZhiDianCell::onDoubleBaixieHandler()
{
    if (auto& client = game::GameClient::inst().client())
        client->modZhidian()->requestGain(_zhiDianIndex, 1);
}

}
