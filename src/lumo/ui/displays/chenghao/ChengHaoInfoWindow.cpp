/*
 * Shows one title in a popup: a row table creates the fields, and a separate pass fills them from
 * the title's record and the team's title table. The constructor guarantees a record, initialize
 * asks for the atlas, and configUI builds the rows, writes the texts and starts a countdown if
 * time is left. Each tick of the countdown updates the shown time and the shared record. The
 * countdown ends when the time runs out or the window is disposed.
 */
#include "lumo/ui/displays/chenghao/ChengHaoInfoWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoRules.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Date.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::chenghao {

using components::VQIconLabel;
using namespace components::layout::vocabulary;
using components::layout::Row;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::ecma::numberToString;
using runtime::ecma::toInt32;

namespace {

// One name serves the request in initialize, the rows and picture(), so the pictures are looked up
// in the atlas that was asked for.
constexpr const char* kDescAtlas = "ui2_chenghao_desc";
constexpr uint32_t kHeadingColour = 0xFFFFFE;
constexpr uint32_t kBodyColour = 0xEDE4D1;
constexpr uint32_t kLabelColour = 0x442E13;

// The places of the campaign and the boss met at each, stages 5 to 22.
constexpr const char* kGuanka[] = { "雾湾礁·潮灵守卫", "碎盐滩·礁石蟹王", "灯塔岬·夜巡者", "沉钟港·锈甲船长",
    "珊瑚廊·歌鲸", "风帆岛·双刃海盗", "黑潮口·鳞王", "白骨湾·亡灵舵手", "雷暴海·风暴使", "琥珀洲·商会护卫",
    "鲸落谷·深海长老", "冰桅海峡·霜舰统领", "赤礁群·火鳞龙", "迷航带·幻影舰", "潮汐殿·海后", "孤星屿·铁面客",
    "终焉海沟·渊主", "天穹港·无名舰王" };

// What the next level of each kind asks, worded from its requirement n. The kinds that read
// their bonus as a percentage say so.
struct Condition {
    // Compared with the record's type. A type without an entry gets no condition text and keeps
    // its bonus as a plain number.
    const char* type;
    // The requirement goes between before and after: for VIP, 5 gives "等级达到5级".
    const char* before;
    const char* after;
    // Set when the rate is a fraction to be shown times 100 with a percent sign.
    bool percent;
};
constexpr Condition kConditions[] = {
    { "QUEST", "通关", "", false },
    { "VIP", "等级达到", "级", true },
    { "PK", "竞技历史最高排名达到", "名", false },
    { "XINGYUWAR", "参与寒渊囚城的次数达到", "次", false },
    { "WORLDBOSS", "参与沧溟对决的次数达到", "次", false },
    { "SKILLMERGE", "合成技能碎片次数达到", "次", false },
    { "FRIEND", "好友数量达到", "人", false },
    { "WITH_XINGYUWAR", "寒渊囚城排行达到", "名", true },
    { "WITH_WORLDBOSS", "沧溟对决排行达到", "名", true },
    { "LASTHIT", "沧溟对决最终击杀者", "", false },
    { "WORLD_WAR", "跨服竞技昨天排名达到", "名", false },
};

// Headings by case: permanent, counting down, dated, none of these.
struct Headings {
    // The headings stand over the time text, the condition and the bonus, in that order.
    const char* first;
    const char* second;
    const char* third;
};
constexpr Headings kPermanent { "时效", "升级条件", "升级后气势" };
constexpr Headings kCounting { "时效", "获得条件", "获得后气势" };
constexpr Headings kDated { "获得时间", "获得条件", "获得后气势" };
constexpr Headings kUndated { "", "获得条件", "获得后气势" };

// Gives an empty text for null or undefined, which would otherwise be spelled out on screen.
std::string textOf(const runtime::Value& v)
{
    return v.isNullish() ? std::string() : v.toString();
}

}

// Nested in the window so that the rows can bind to its private handles. Rows refer to earlier
// ones by name, so moving a row above one it is measured from would break its place or size.
struct ChengHaoInfoWindow::Layout {
    static ChengHaoInfoWindow& win(const Ctx& c) { return c.owner<ChengHaoInfoWindow>(); }
    static const ChengHaoInfo& info(const Ctx& c) { return *win(c)._data; }
    // The text width is the panel's less 10 scaled units, cut to a whole number: a panel of 305.5
    // at scale 1 gives 295. The textSkin row must already be built.
    static double columnWidth(const Ctx& c) { return double(toInt32(c["textSkin"].width() - 10 * c.u)); }

    // A title the table or the atlas lacks keeps an empty place for its picture.
    static runtime::Ref<engine::display::DisplayObject> picture(ChengHaoInfoWindow& w, const std::string& region)
    {
        auto atlas = w.getAtlas(kDescAtlas);
        const auto names = atlas && !region.empty() ? atlas->getNames(region) : std::vector<std::string> {};
        // Only an exact name counts. The empty sprite matters for the layout as well, since the
        // ring and the fields after it are placed from the icon.
        if (std::find(names.begin(), names.end(), region) == names.end())
            return runtime::make<engine::display::Sprite>();
        auto image = components::layout::image(atlas, region);
        image->setScale(Constants::uiScale());
        return image;
    }
    static runtime::Ref<engine::display::DisplayObject> icon(ChengHaoInfoWindow& w, const Ctx&)
    {
        return picture(w, ChengHaoRules::iconOf(w._data->id, w._data->iconName));
    }
    static runtime::Ref<engine::display::DisplayObject> name(ChengHaoInfoWindow& w, const Ctx&)
    {
        // Title 12 looks for the picture ChengJiu_12_txt.
        return picture(w, "ChengJiu_" + std::to_string(w._data->id) + "_txt");
    }

    // The text column: headings and their contents one below the other.
    static constexpr Row<ChengHaoInfoWindow> kRows[] = {
        { .name = "itemBg", .atlas = kDescAtlas, .region = "item_bg", .x = 25, .y = 100, .bind = to<&ChengHaoInfoWindow::_itemBgSkin> },
        { .name = "name", .kind = Kind::Custom, .x = alignLeft("itemBg", 60),
            .y = alignTop("itemBg", 34), .bind = to<&ChengHaoInfoWindow::_chengHaoName>,
            .make = name },
        { .name = "icon", .kind = Kind::Custom,
            .x = centreX("itemBg"),
            .y = centreY("itemBg", -20),
            .bind = to<&ChengHaoInfoWindow::_chengHaoIcon>, .make = icon },
        { .name = "ring", .shared = &GameUI::atlas_icon, .region = "cilun", .x = alignLeft("icon", -25),
            .y = below("icon", 15), .bind = to<&ChengHaoInfoWindow::_levelBg> },
        { .name = "level", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
            .width = widthOf("ring"), .height = heightOf("ring"),
            .x = alignLeft("ring"), .y = alignTop("ring"),
            .bind = to<&ChengHaoInfoWindow::_level> },
        { .name = "owned", .kind = Kind::Text, .size = FontSize::NORMAL, .color = kLabelColour, .hAlign = "left", .vAlign = "center",
            .width = restAcross("level", "itemBg"), .height = 45,
            .x = rightOf("level"), .y = alignTop("level"),
            .bind = to<&ChengHaoInfoWindow::_owned> },
        // Under the ring, not 30 units up it: there the line covered the ring's level and its
        // brown stood on the ring's green.
        { .name = "shiqi", .kind = Kind::Custom,
            .x = wholeHalf(alignRight("itemBg")),
            .y = below("ring", 5), .bind = to<&ChengHaoInfoWindow::_shiqiLabel>,
            .make = [](ChengHaoInfoWindow&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return momentumLabel(250 * c.u, kLabelColour); } },
        { .name = "textSkin", .atlas = kDescAtlas, .region = "txt_bg",
            // Measured from where it stands, which is set after its width.
            .width = [](const Ctx& c) { return win(c).width() - (c["itemBg"].x() + c["itemBg"].width() + 15 * c.u) - 30 * c.u; },
            .height = heightOf("itemBg", -20),
            .x = rightOf("itemBg", 15),
            .y = alignTop("itemBg", 10), .bind = to<&ChengHaoInfoWindow::_textSkin> },
        { .name = "heading1", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kHeadingColour, .hAlign = "left",
            .vAlign = "bottom", .width = columnWidth, .height = 45, .x = alignLeft("textSkin", 20),
            .y = alignTop("textSkin", 10), .bind = to<&ChengHaoInfoWindow::_heading1> },
        { .name = "content1", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kBodyColour, .hAlign = "left",
            .vAlign = "top", .width = columnWidth, .height = 70, .x = alignLeft("textSkin", 20), .y = below("heading1"),
            .bind = to<&ChengHaoInfoWindow::content1> },
        { .name = "heading2", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kHeadingColour, .hAlign = "left",
            .vAlign = "bottom", .width = columnWidth, .height = 45, .x = alignLeft("textSkin", 20),
            .y = below("content1"), .bind = to<&ChengHaoInfoWindow::_heading2> },
        { .name = "condition", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kBodyColour, .hAlign = "left",
            .vAlign = "top", .width = columnWidth, .height = 80, .x = alignLeft("textSkin", 20), .y = below("heading2"),
            .bind = to<&ChengHaoInfoWindow::_condition> },
        { .name = "heading3", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kHeadingColour, .hAlign = "left",
            .vAlign = "bottom", .width = columnWidth, .height = 45, .x = alignLeft("textSkin", 20),
            .y = below("condition"), .bind = to<&ChengHaoInfoWindow::_heading3> },
        { .name = "bonus", .kind = Kind::Custom, .x = alignLeft("textSkin", 20), .y = below("heading3"),
            .bind = to<&ChengHaoInfoWindow::_bonus>,
            .make = [](ChengHaoInfoWindow&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
                // The panel's width already includes the interface scale, so it is not multiplied
                // again, unlike the fixed 250 of the momentum line on the left.
                return momentumLabel(c["textSkin"].width(), kMomentumOnPanel);
            } },
        { .name = "heading4", .kind = Kind::Text, .text = "说明", .size = FontSize::LITTLE_SMALL, .color = kHeadingColour,
            .hAlign = "left", .vAlign = "bottom", .width = columnWidth, .height = 45, .x = alignLeft("textSkin", 20),
            .y = below("bonus", 10), .bind = to<&ChengHaoInfoWindow::_heading4> },
        { .name = "desc", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = kBodyColour, .hAlign = "left",
            .vAlign = "top", .width = columnWidth, .height = 200, .x = alignLeft("textSkin", 20), .y = below("heading4"),
            .bind = to<&ChengHaoInfoWindow::_desc> },
        { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
            .down = "btn_upSkin1_down", .icon = "text_close", .x = centred,
            .y = topFromBottom(165, owner), .tap = &ChengHaoInfoWindow::onTouchRightBtnHandler,
            .bind = to<&ChengHaoInfoWindow::_okBtn> },
    };
};

// A null record is replaced by a blank one, so the other methods dereference _data without testing
// it. The blank one has NaN times, which fail every "greater than 0" test, and so it shows as an
// undated title not held.
ChengHaoInfoWindow::ChengHaoInfoWindow(runtime::Ref<ChengHaoInfo> data)
    : VQPopupWindow(true, 0)
    , _data(data ? std::move(data) : runtime::make<ChengHaoInfo>())
{
    const double u = Constants::uiScale();
    // Limits the window's height on tall stages: at scale 1.5 a stage higher than 1200 gets a
    // window of 1200. On lower stages the height is left as the base class set it.
    if (Constants::StageHeight > 800 * u)
        configSize(width(), 800 * u);
}

void ChengHaoInfoWindow::initialize()
{
    // Requested ahead of the base class's own setup; configUI later needs the atlas for its
    // pictures.
    addAtlas(kDescAtlas);
    VQPopupWindow::initialize();
}

std::string ChengHaoInfoWindow::stageName(int32_t stage)
{
    // Stage 5 is entry 0 and stage 22 is entry 17, the last, so these bounds must move whenever
    // kGuanka grows or shrinks.
    return stage >= 5 && stage <= 22 ? kGuanka[stage - 5] : "";
}

std::string ChengHaoInfoWindow::dateText(double time)
{
    runtime::Date d(time);
    auto n = [](double v) { return numberToString(v); };
    // Months count from 0 in a Date, so March arrives as 2 and needs the 1 added.
    return n(d.getFullYear()) + "/" + n(d.getMonth() + 1) + "/" + n(d.getDate()) + " " + n(d.getHours()) + ":" + n(d.getMinutes());
}

// The rows must be built before writeTexts, which skips a field whose handle is still empty. The
// countdown starts last and replaces the "00:00:00" that writeTexts puts in.
void ChengHaoInfoWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("成就信息");
    components::layout::build(*this, Layout::kRows);
    // The card is narrow: the mark shrinks to its place rather than wrap over the bonus line.
    if (_owned)
        _owned->setAutoScale(true);
    writeTexts();
    // A NaN, the default for a title without a remaining time, fails this test and no countdown
    // starts.
    if (_data->left > 0) {
        // The record holds milliseconds and the countdown works in seconds: 90000 becomes 90.
        _totalTime = _data->left / 1000;
        _startTime = runtime::utils::getTimer();
        // Kept in a member because updateTime and dispose must hand the same listener back to the
        // timer to stop it.
        _countDown = runtime::listener(this, &ChengHaoInfoWindow::updateTime);
        bag().tick(_countDown, false, 10);
    }
}

// Fills the fields in two parts: those that need only the record, then the condition and bonus,
// which also need the title's row from the team data.
void ChengHaoInfoWindow::writeTexts()
{
    const ChengHaoInfo& d = *_data;
    auto set = [](auto& field, const std::string& text) {
        if (field)
            field->setText(text);
    };
    set(_level, std::to_string(d.level));
    set(_owned, d.owen ? "已获得" : "未获得");
    // This line shows the record's own rate text, while the bonus further down is worked out from
    // the table for the next level.
    if (_shiqiLabel)
        _shiqiLabel->setText("+" + d.addRate);

    // Only the text "0" means permanent; any other value, an empty one included, is judged by the
    // two times.
    const bool permanent = d.isTimeLimit == "0";
    // The first match wins: a title with both time left and a date of receipt is shown as counting
    // down. The text for content1 below repeats the same order and must be kept in step with it.
    const Headings& h = permanent ? kPermanent : d.left > 0 ? kCounting : d.lastUpdateTime > 0 ? kDated : kUndated;
    set(_heading1, h.first);
    set(_heading2, h.second);
    set(_heading3, h.third);
    set(content1, permanent ? "永久" : d.left > 0 ? "00:00:00" : d.lastUpdateTime > 0 ? dateText(d.lastUpdateTime) : "");

    // The next level's requirement and bonus; a title the table lacks (or one without
    // requirements) words neither, so no line reads "null" or "NaN".
    std::string condition;
    std::string bonus;
    auto* team = center() ? center()->teamData.get() : nullptr;
    // Without team data the row stays null, the rate becomes NaN and the whole block below is
    // passed over.
    runtime::Value row = team ? team->getOneChengHaoInfoByID(runtime::Value(d.id)) : runtime::Value::null();
    const runtime::Value& needs = d.levelNeed;
    // The number of requirements stands for the highest level. A list gives its length, an object
    // its number of entries, and anything else 0.
    const int32_t count = needs.isArray() ? int32_t(needs.length()) : needs.isObject() ? int32_t(needs.asObject().size()) : 0;
    const double rate = row.isObject() ? row["addRate"].toNumber() : std::nan("");
    if (count > 0 && !std::isnan(rate)) {
        // The next level, held at the highest: level 2 of 5 asks for 3, and level 5 of 5 stays at
        // 5.
        const int32_t lvl = std::min(d.level + 1, count);
        // An object is keyed by the level written as text, such as "3".
        const runtime::Value n = needs.isArray() ? needs[size_t(lvl)] : needs[std::to_string(lvl)];
        // The bonus is the total at that level, not the gain over the present one: a rate of 20 at
        // level 3 gives 60.
        bonus = numberToString(lvl * rate);
        for (const auto& kind : kConditions) {
            if (d.type != kind.type)
                continue;
            // Overwrites the plain number: a rate of 0.05 at level 3 becomes "15%".
            if (kind.percent)
                bonus = numberToString(rate * 100 * lvl) + "%";
            // The special kinds are tested before the general wording. QUEST turns its number into
            // a place and boss, so 7 reads "通关灯塔岬·夜巡者"; LASTHIT has no number to show; and
            // WITH_XINGYUWAR from 6 upwards names a range instead of a single rank. In the general
            // case a missing requirement leaves the line empty.
            if (d.type == "QUEST")
                condition = std::string(kind.before) + stageName(toInt32(n.toNumber()));
            else if (d.type == "LASTHIT")
                condition = kind.before;
            else if (d.type == "WITH_XINGYUWAR" && toInt32(n.toNumber()) >= 6)
                condition = "寒渊囚城排行达到6-20名";
            else if (!n.isNullish())
                condition = std::string(kind.before) + textOf(n) + kind.after;
            break;
        }
        // Comes after the loop to replace its result: with the level held at the highest, the loop
        // has worded a requirement already met.
        if (permanent && d.level == count)
            condition = "成就已达到最高等级";
        // Added inside the block, so a title without a computed bonus shows an empty line and not
        // a lone plus sign.
        bonus = "+" + bonus;
    }
    set(_condition, condition);
    if (_bonus)
        _bonus->setText(bonus);
    // An empty description leaves the field as the row made it.
    if (!d.desc.empty())
        set(_desc, d.desc);
}

// Runs on each tick. The time to take off is measured with the clock rather than assumed from the
// tick rate: a call 3000 ms after the previous one removes 3 seconds.
void ChengHaoInfoWindow::updateTime()
{
    _lastTime = runtime::utils::getTimer();
    const int32_t elapsed = toInt32((_lastTime - _startTime) / 1000);
    // The next tick measures from here; otherwise time already taken off would be counted again.
    _startTime = _lastTime;
    _totalTime -= elapsed;
    // Written back in milliseconds to the record shared with the opener, so another window on the
    // same title goes on from this value.
    _data->left = _totalTime * 1000;
    // Held at 0 for display only, as the last step may take _totalTime below it.
    if (content1)
        content1->setText(lumo::common::VQUtil::getFormatTime(toInt32(std::max(0.0, _totalTime))));
    if (_totalTime <= 0 && _countDown)
        lumo::common::TimerManager::getInstance().remove(_countDown);
}

void ChengHaoInfoWindow::onTouchRightBtnHandler()
{
    closeWindow();
}

// Maps 0 to 3 onto the four headings from top to bottom and gives null for any other index.
engine::text::TextField* ChengHaoInfoWindow::heading(int32_t i) const
{
    const Handle<engine::text::TextField>* all[] = { &_heading1, &_heading2, &_heading3, &_heading4 };
    return i >= 0 && i < 4 ? all[i]->get() : nullptr;
}

void ChengHaoInfoWindow::dispose()
{
    // The listener calls into this window, so it must leave the timer before the base class takes
    // the window apart. It is unset if no countdown was started.
    if (_countDown)
        lumo::common::TimerManager::getInstance().remove(_countDown);
    VQPopupWindow::dispose();
}

}
