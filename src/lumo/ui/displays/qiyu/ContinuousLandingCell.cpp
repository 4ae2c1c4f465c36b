/*
 * Keeps one activity's login record and paints the page from it: the day count, the description,
 * the period and a list of daily rows. Incoming data is first merged into the record by parseData,
 * and drawData then repaints from that record rather than from its arguments. If no record is held
 * when the page is built, initUI asks the server for one. The rows come from QiYuDataManager,
 * which is given the record, the atlas and the id of the picture pool.
 */
#include "lumo/ui/displays/qiyu/ContinuousLandingCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/ContinuousLandingListRender.h"
#include "lumo/ui/displays/qiyu/RowList.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using net::data::huodong::ContinuousLoginPrizeResult;
using net::data::huodong::ContinuousLoginQueryResult;

namespace {

constexpr uint32_t kOnMidGround = 0x000000;

}

namespace landing_units {

// Used for the list's first height, before updateView knows how tall the texts are.
double landingTitleBottom(const Ctx& c) { return c["title"].y() + c["title"].height(); }

// The list fills what the anchor above it and the tip plate below leave.
double landingListHeight(double top, double tipHeight)
{
    // The top and the tip height are already in scaled pixels, so only the 60 is scaled here. With
    // a page of 800, a top of 200, a tip of 70 and scale 1, the list gets 800 - 200 - 70 - 60 =
    // 470.
    return ActivityCell::pageHeight() - top - tipHeight - 60 * Constants::uiScale();
}

std::string landingText(const runtime::Value& info, const char* key)
{
    // A missing field, an object or an array gives an empty text, so malformed info leaves a blank
    // line. A number is turned to text, so 0 becomes "0", which periodText takes as no period.
    runtime::Value value = info.isObject() ? info[key] : runtime::Value();
    return value.isNullish() || value.isObject() || value.isArray() ? "" : value.toString();
}

}

using namespace landing_units;

// The 10 in the list's height expression matches the gap in its y; change both together. This
// place and height are provisional, as updateView moves the list under the texts once a record is
// there. The day count in the "days" text is likewise replaced then.
const components::layout::Row<ContinuousLandingCell> ContinuousLandingCell::kLayout[] = {
    { .name = "title", .region = "titleSkin", .x = centred, .y = 5 },
    { .name = "days", .kind = Kind::Text, .text = "您已连续登录2天", .size = fonts::FontSize::LITTLE_SMALL, .color = 0x000000, .vAlign = "top",
        .width = widthOf("title"), .height = 40, .x = alignLeft("title"),
        .y = below("title", -15), .bind = to<&ContinuousLandingCell::_loginDays> },
    // The description and period stand on the hub's mid-tone backdrop, where the brown of the
    // plates' texts does not read and black, as the days line above, does.
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = kOnMidGround, .vAlign = "top",
        .width = fill, .height = 80, .x = 0, .y = below("title", 10),
        .bind = to<&ContinuousLandingCell::_descTf> },
    { .name = "time", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = kOnMidGround, .vAlign = "top",
        .width = fill, .height = 40, .x = 0, .y = alignTop("desc", 30),
        .bind = to<&ContinuousLandingCell::_timeTf> },
    { .name = "tip", .region = "tipSkin", .x = centred, .y = fromBottom(70, pageHeight),
        .bind = to<&ContinuousLandingCell::_tipSkin> },
    { .name = "tipText", .kind = Kind::Text, .text = "连续登录不能中断哦~", .size = fonts::FontSize::NORMAL, .color = 0x442E13, .bold = true,
        .width = widthOf("tip"), .height = heightOf("tip"),
        .x = alignLeft("tip"), .y = alignTop("tip") },
    { .name = "list", .kind = Kind::Custom, .width = fill,
        .height = [](const Ctx& c) { return landingListHeight(landingTitleBottom(c) + 10 * c.u, c["tip"].height()); }, .x = 0,
        .y = below("title", 10), .bind = to<&ContinuousLandingCell::_list>,
        .make = [](ContinuousLandingCell&, const Ctx& c) -> DisplayRef {
            return rowList(toolkit::controls::ItemRendererType::of<ContinuousLandingListRender>(), 5 * c.u);
        } },
};

ContinuousLandingCell::ContinuousLandingCell() : ActivityCell(ATLAS)
{
    // Made in the constructor, so the pool is there before updateView hands poolid() to the rows.
    makePool(bag(), runtime::listener(this, &ContinuousLandingCell::faceLoadComplete));
}

std::string ContinuousLandingCell::periodText(const runtime::Value& info)
{
    std::string begin = landingText(info, "beginTime");
    // The begin time alone decides whether there is a period. With "5月1日" and "5月7日" the line
    // reads "活动时间从5月1日到5月7日".
    if (begin.empty() || begin == "0")
        return "";
    return "活动时间从" + begin + "到" + landingText(info, "endTime");
}

void ContinuousLandingCell::setData(const std::string& key, const runtime::Value& data)
{
    // Null data leaves the held record and the page as they are.
    if (data.isNullish())
        return;
    // Must come before the base call, because drawing reads _data and not the data passed along.
    parseData(data);
    ActivityCell::setData(key, data);
}

void ContinuousLandingCell::parseData(const runtime::Value& data)
{
    // The type of the data decides, not the key. A claim's result changes only gainInfo within the
    // held record, so the days and texts of the last query stay.
    if (auto prize = data.as<ContinuousLoginPrizeResult>()) {
        // A claim before any query has no rows to change.
        if (_data)
            _data->gainInfo = prize->gainInfo;
        return;
    }
    // A query replaces the whole record; data of any other type changes nothing.
    if (auto query = data.as<ContinuousLoginQueryResult>())
        _data = query;
}

void ContinuousLandingCell::initUI()
{
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // A record that came before the page was built makes the request needless.
    if (!_data)
        data::support::send([](net::client::VQClient& client) { client.modFudi()->requestQueryForContinuousLogin(); });
}

void ContinuousLandingCell::drawData(const std::string&, const runtime::Value&) { updateView(); }

void ContinuousLandingCell::updateView()
{
    if (!_data || !_list)
        return;
    double u = Constants::uiScale();
    if (_loginDays)
        _loginDays->setText("您已连续登录" + std::to_string(_data->loginDay) + "天");
    // Worked out once, because it supplies the text and also decides what the list hangs from.
    std::string period = periodText(_data->info);
    if (_descTf)
        _descTf->setText(landingText(_data->info, "desc"));
    if (_timeTf)
        _timeTf->setText(period);
    // Without a period the time line is blank, so the list moves up under the description.
    auto* anchor = period.empty() ? _descTf.get() : _timeTf.get();
    if (anchor) {
        // Uses the height of the text itself, not of its fixed field, so the texts must be set
        // first. A text at y 100 and 30 high, at scale 1, puts the list at 140. The height is set
        // second because it is computed from the new y.
        _list->setY(anchor->y() + anchor->textBounds().height + 10 * u);
        _list->setHeight(landingListHeight(_list->y(), _tipSkin ? _tipSkin->height() : 0));
    }
    auto& center = components::VQToolkitControl::center();
    if (!center || !center->qiyuData)
        return;
    auto atlas = getAtlas(ATLAS);
    _list->setDataProvider(center->qiyuData->getContinuousLandingList(
        runtime::Value(_data), runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)), poolid()));
}

void ContinuousLandingCell::faceLoadComplete()
{
    // The pool's listener may run after releaseDisplay has cleared the list.
    if (_list)
        _list->childrenFlatten();
}

void ContinuousLandingCell::releaseDisplay()
{
    // Only the display handles go. _data stays, so a page built again needs no new request.
    _list = nullptr;
    _loginDays = nullptr;
    _descTf = nullptr;
    _timeTf = nullptr;
    _tipSkin = nullptr;
}

}
