/*
 * Builds the encouragement window from layout tables, counts its time down and turns button
 * presses into requests. configUI first builds the fixed parts, then one group per attribute, then
 * the money labels, with _nextY carrying the height reached from one step to the next. A touch
 * goes from onBtnHandler to press by the button's name alone, and press either sends a request or
 * shows a notice. No level changes locally: the labels follow the status record handed to
 * updateView. The opening status is kept beside the current one, so that closeWindow can tell
 * whether a newer one came.
 */
#include "lumo/ui/displays/kuafu/JiLiPopWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/PlayerStat.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

// One attribute: its request code, label icon, normal button's name (the advanced one adds
// "gaoji") and the status record's field.
struct JiLiPopWindow::Attr {
    // Sent as the first argument of requestEncourage.
    int32_t attr;
    const char* icon;
    // press compares the touched button's name with this, so it must be unique in the table and
    // must not itself end in "gaoji".
    const char* button;
    // The field holds "level:percent", which splitField takes apart.
    const char* field;
};

// The row's position is also the index into _iconLbArr and for levelLabel. configUI fills one
// array slot per row and the array has four, so a fifth row needs a larger array and a wider bound
// in levelLabel.
const JiLiPopWindow::Attr JiLiPopWindow::kAttrs[] = {
    { 1, "hp", "xue", "hp" },
    { 2, "attack", "gong", "atk" },
    { 3, "define", "fang", "def" },
    { 4, "mp", "cha", "mp" },
};

namespace encourage {

// Joined to the name when the advanced button is made and cut off again in press; both places must
// use this same suffix.
constexpr const char* ADVANCED = "gaoji";
// The request's type for an advanced button; a normal one sends 0.
constexpr int32_t ADVANCED_TYPE = 1;
constexpr int32_t COUNTDOWN_TICKS = 10;

JiLiPopWindow& windowOf(const Ctx& c) { return c.owner<JiLiPopWindow>(); }
std::string labelFontName()
{
    auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string();
}

DisplayRef moneyLabel(const char* icon, double amount, double u)
{
    auto label = runtime::make<components::VQIconLabel>(200 * u, FontSize::getFontSizeFromPC(5), 0x000000, labelFontName());
    label->setIcon(icon, Value("ICON"));
    // The amount is a double, and std::to_string would print it with six decimals; going through
    // an integer shows 1234.9 as 1234.
    label->setText(std::to_string(runtime::ecma::toInt32(amount)));
    return label;
}

// Gives a borrowed pointer, or null while there is no data center or no player in it; the money
// labels then start at 0.
const net::data::player::PlayerData* playerOf()
{
    const auto& center = components::VQToolkitControl::center();
    return center && center->player ? center->player.get() : nullptr;
}

}

using namespace encourage;

// Rows hang on one another: bg1 on _huaWen, bg2 on bg1, silverTag on bg2, goldTag on silverTag, so
// moving one shifts those after it. Only bg2 and the time text are bound to members, because code
// outside this table needs them later. The two prices are fixed texts, not values from the status.
const JiLiPopWindow::Row JiLiPopWindow::kLayout[] = {
    { .name = "bg1", .region = "bg2", .x = [](const Ctx& c) { return (windowOf(c)._huaWen ? windowOf(c)._huaWen->x() : 0) + 30 * c.u; },
        .y = [](const Ctx& c) { return (windowOf(c)._huaWen ? windowOf(c)._huaWen->y() : 0) + 30 * c.u; } },
    { .name = "bg2", .region = "descbg", .x = alignLeft("bg1", 25),
        .y = alignTop("bg1", 20), .bind = to<&JiLiPopWindow::_bg2> },
    { .name = "desc", .kind = Kind::Text, .text = "激励队伍，全部船员属性增加", .size = FontSize::NORMAL, .color = 0x43281C,
        .hAlign = "center", .vAlign = "center", .width = widthOf("bg2"),
        .height = heightOf("bg2"), .x = alignLeft("bg2"),
        .y = alignTop("bg2") },
    { .name = "time", .kind = Kind::Text, .text = "剩余时间：0分钟", .size = FontSize::NORMAL, .color = 0xFF0000, .hAlign = "center",
        .vAlign = "top", .width = widthOf(owner), .height = 50, .x = 0,
        .y = [](const Ctx& c) {
            auto& w = windowOf(c);
            // The text is placed up from the ornament's lower edge, or from the window's height
            // without an ornament. With u = 1, an ornament at y 100 and 500 high, and a text 50
            // high, y is 600 - 50 - 50 = 500.
            double bottom = w._huaWen ? w._huaWen->y() + w._huaWen->height() : w.height();
            return bottom - 50 * c.u - c.it().height();
        },
        .bind = to<&JiLiPopWindow::_shengYuTimeTf> },
    // The prices: each amount right-aligned in 100 x 45 units, the currency's icon right of it.
    { .name = "silverTag", .kind = Kind::Sprite, .x = share(1, 2, -80),
        .y = below("bg2", 3) },
    { .name = "silverPrice", .kind = Kind::Text, .text = "100万", .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "right",
        .vAlign = "center", .width = 100, .height = 45, .parent = "silverTag" },
    { .name = "silverIcon", .shared = &GameUI::atlas_icon, .region = "icon_silver",
        .x = widthOf("silverPrice"), .parent = "silverTag" },
    { .name = "goldTag", .kind = Kind::Sprite, .x = rightOf("silverTag"),
        .y = alignTop("silverTag") },
    { .name = "goldPrice", .kind = Kind::Text, .text = "100", .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "right",
        .vAlign = "center", .width = 100, .height = 45, .parent = "goldTag" },
    { .name = "goldIcon", .shared = &GameUI::atlas_icon, .region = "icon_gold",
        .x = widthOf("goldPrice"), .parent = "goldTag" },
};

// One attribute's group: the level label, the normal and the advanced button.
// The groups stand one under another, 15 units apart.
const JiLiPopWindow::Row JiLiPopWindow::kGroup[] = {
    { .name = "group", .kind = Kind::Sprite, .x = [](const Ctx& c) { return (windowOf(c)._bg2 ? windowOf(c)._bg2->x() : 0) + 10 * c.u; },
        .y = [](const Ctx& c) { return windowOf(c)._nextY; } },
    { .name = "label", .kind = Kind::Custom, .x = 0, .y = 15, .parent = "group",
        .make = [](JiLiPopWindow& w, const Ctx& c) -> DisplayRef {
            auto label = runtime::make<components::VQIconLabel>(200 * c.u, FontSize::getFontSizeFromPC(5), 0x442E13, labelFontName());
            label->setIcon(kAttrs[c.index].icon, Value("ICON"));
            // Reads the status as it is at build time, so an updateView that came before configUI
            // is already shown here.
            label->setText(levelText(w._data.isObject() ? w._data[kAttrs[c.index].field] : Value()));
            return label;
        } },
    { .name = "normal", .kind = Kind::Custom, .x = alignLeft("label", 170), .y = 0, .parent = "group",
        .make = [](JiLiPopWindow& w, const Ctx& c) -> DisplayRef {
            auto btn = components::layout::button(w.getAtlas(ATLAS), "btn_jili_click", "btn_jili_clicked");
            if (btn) {
                // The name is all that tells the eight buttons apart, since they share one
                // handler.
                btn->setName(kAttrs[c.index].button);
                btn->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&w, &JiLiPopWindow::onBtnHandler));
            }
            return btn;
        } },
    { .name = "advanced", .kind = Kind::Custom, .x = rightOf("normal", 10),
        .y = 0, .parent = "group", .make = [](JiLiPopWindow& w, const Ctx& c) -> DisplayRef {
            auto btn = components::layout::button(w.getAtlas(ATLAS), "btn_gaojijili_click", "btn_gaojijili_clicked");
            if (btn) {
                // For the hp row this gives "xuegaoji", from which press gets "xue" back.
                btn->setName(std::string(kAttrs[c.index].button) + ADVANCED);
                btn->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(&w, &JiLiPopWindow::onBtnHandler));
            }
            return btn;
        } },
};

// The player's gold and silver, centred together under the groups.
const JiLiPopWindow::Row JiLiPopWindow::kMoney[] = {
    { .name = "money", .kind = Kind::Sprite, .y = [](const Ctx& c) { return windowOf(c)._nextY - 15 * c.u + 10 * c.u; } },
    { .name = "gold", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32((c.W - c["gold"].width() - c["silver"].width()) / 2)); },
        .parent = "money", .late = true, .bind = to<&JiLiPopWindow::_goldLabel>,
        .make = [](JiLiPopWindow&, const Ctx& c) -> DisplayRef {
            const auto* player = playerOf();
            return moneyLabel("gold", player ? player->yuanbao : 0, c.u);
        } },
    { .name = "silver", .kind = Kind::Custom, .x = rightOf("gold", 10),
        .parent = "money", .late = true, .bind = to<&JiLiPopWindow::_silverLabel>,
        .make = [](JiLiPopWindow&, const Ctx& c) -> DisplayRef {
            const auto* player = playerOf();
            return moneyLabel("silver", player ? player->yinbi : 0, c.u);
        } },
};

// Both members start from the same value. _data is declared before _tmpData and so is initialized
// first, by copy; only then may the argument be moved from.
JiLiPopWindow::JiLiPopWindow(Value attrs)
    : VQPopupWindow(true)
    , _data(attrs)
    , _tmpData(std::move(attrs))
{
}

void JiLiPopWindow::initialize()
{
    // The layout tables take their pictures from this atlas through getAtlas, so it has to be
    // registered before configUI builds them.
    addAtlas(ATLAS);
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void JiLiPopWindow::configUI()
{
    VQPopupWindow::configUI();
    const double u = Constants::uiScale();
    auto built = components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    auto silverTag = built["silverTag"];
    // The first group starts 15 units under the price line, on a whole pixel. With u = 1.5 and a
    // tag at y 200 and 45 high, 200 + 45 + 22.5 = 267.5 becomes 267.
    _nextY = std::floor((silverTag ? silverTag->y() + silverTag->height() : 0) + 15 * u);
    for (size_t i = 0; i < std::size(kAttrs); ++i) {
        // The group row reads _nextY and the makers read the index during this call, so _nextY may
        // move on only after it. With u = 1, a group at 260 and 60 high puts the next one at 335.
        auto parts = components::layout::build(*this, kGroup, { .atlas = getAtlas(ATLAS), .index = int(i) });
        // The cast leaves null when the part is missing or of another type; updateView skips such
        // a slot.
        _iconLbArr[i] = std::dynamic_pointer_cast<components::VQIconLabel>(parts["label"]);
        if (auto group = parts["group"])
            _nextY = group->y() + group->height() + 15 * u;
    }
    // _nextY now includes the 15 units after the last group; the money row takes them off and
    // leaves a gap of 10 instead.
    components::layout::build(*this, kMoney);

    int32_t left = data::support::fieldOf(_data, "left").toInt32();
    // With less than one second left no countdown starts, and the time field keeps the text from
    // its layout row.
    if (left >= 1) {
        _totalTime = left;
        // Must be set before the first tick, which takes off the time passed since this moment;
        // left at 0, it would take off the timer's whole reading.
        _startTime = runtime::utils::getTimer();
        _counting = true;
        bag().tick(runtime::listener(this, &JiLiPopWindow::updateLeftTime), false, COUNTDOWN_TICKS);
    }
}

int32_t JiLiPopWindow::getJiLiMaxLevel()
{
    // Keys are compared as numbers, not as text: "2", "9" and "10" give 10, where text order would
    // give "9".
    Value record = lumo::common::dat::DatTool::getDatObj("WorldArena", Value("Encourage"));
    if (!record.isObject())
        return 0;
    int32_t highest = 0;
    bool any = false;
    for (const auto& [key, value] : record.asObject().entries()) {
        double level = runtime::ecma::toNumber(key);
        // A key that is not a number is no level and does not count.
        if (std::isnan(level))
            continue;
        // The first numeric key replaces the starting 0 instead of competing with it, so a record
        // with only negative keys would give its largest key and not 0.
        highest = any ? std::max(highest, runtime::ecma::toInt32(level)) : runtime::ecma::toInt32(level);
        any = true;
    }
    return highest;
}

std::pair<int32_t, int32_t> JiLiPopWindow::splitField(const Value& field)
{
    auto parts = runtime::str::split(data::support::textOf(field), ":");
    // Text that is no number turns into NaN and then 0. So "3:15" gives 3 and 15, "3" gives 3 and
    // 0, and "x:15" gives 0 and 15; parts after the second are ignored.
    auto number = [](const std::string& text) { return runtime::ecma::toInt32(runtime::ecma::toNumber(text)); };
    int32_t level = parts.empty() ? 0 : number(parts[0]);
    int32_t percent = parts.size() > 1 ? number(parts[1]) : 0;
    return { level, percent };
}

std::string JiLiPopWindow::levelText(const Value& field)
{
    auto [level, percent] = splitField(field);
    return "+" + std::to_string(level) + "      " + std::to_string(percent) + "%";
}

std::string JiLiPopWindow::leftText(double seconds)
{
    int64_t hours = static_cast<int64_t>(std::floor(seconds / 3600));
    // Whole minutes are counted first and the full hours then taken out by the remainder: 3725
    // seconds are 62 minutes, shown as 1 hour and 2 minutes. Seconds are dropped, so 59 shows as 0
    // hours and 0 minutes.
    int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60)) % 60;
    return "剩余时间：" + std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟";
}

components::VQIconLabel* JiLiPopWindow::levelLabel(int32_t index) const
{
    // Null for an index outside 0 to 3, and for a label that configUI has not built yet.
    return index >= 0 && index < 4 ? _iconLbArr[index].get() : nullptr;
}

void JiLiPopWindow::updateView(const Value& attrs)
{
    // Only _data is replaced; _tmpData keeps the opening status for the comparison in closeWindow.
    // The running countdown is not touched, even if the new record has another "left".
    _data = attrs;
    ++_viewUpdates;
    for (size_t i = 0; i < std::size(kAttrs); ++i) {
        if (_iconLbArr[i])
            _iconLbArr[i]->setText(levelText(data::support::fieldOf(attrs, kAttrs[i].field)));
    }
}

void JiLiPopWindow::updatePlayerData(const Value& stats)
{
    // Stored before the checks, so playerData() returns the latest value even when no label is
    // changed.
    _playerData = stats;
    if (!stats.isObject() || !playerOf())
        return;
    // Stat ids arrive as the object's keys: compared as numbers.
    for (const auto& [key, value] : stats.asObject().entries()) {
        // A key that is no number becomes NaN, which equals neither id, and is passed over.
        double id = runtime::ecma::toNumber(key);
        if (id == net::data::player::PlayerStat::YUANBAO && _goldLabel)
            _goldLabel->setText(data::support::textOf(value));
        else if (id == net::data::player::PlayerStat::YINBI && _silverLabel)
            _silverLabel->setText(data::support::textOf(value));
    }
}

void JiLiPopWindow::onBtnHandler(engine::events::TouchEvent& event)
{
    if (!components::TouchGate::ended(event, this))
        return;
    // The current target is the object the listener was added to, the button that carries the
    // name, whichever of its children was touched.
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.currentTarget());
    if (target)
        press(target->name());
}

void JiLiPopWindow::press(const std::string& buttonName)
{
    int32_t max = getJiLiMaxLevel();
    // The name must be longer than the suffix, so a bare "gaoji" does not count as an advanced
    // button with nothing in front.
    bool advanced = buttonName.size() > std::char_traits<char>::length(ADVANCED)
        && buttonName.ends_with(ADVANCED);
    std::string base = advanced ? buttonName.substr(0, buttonName.size() - std::char_traits<char>::length(ADVANCED)) : buttonName;
    const Attr* attr = nullptr;
    for (const auto& row : kAttrs) {
        if (base == row.button)
            attr = &row;
    }
    // A name that matches no row is ignored without a notice.
    if (!attr)
        return;
    int32_t level = splitField(data::support::fieldOf(_data, attr->field)).first;
    // With a highest level of 10, level 9 still sends the request and level 10 gets the notice.
    // Without the table the highest level is 0, so level 0 is refused too.
    if (level < max) {
        int32_t code = attr->attr;
        int32_t type = advanced ? ADVANCED_TYPE : 0;
        // The lambda refers to code and type on this stack frame, so it has to run before press
        // returns.
        data::support::send([&](net::client::VQClient& client) { client.modArena()->requestEncourage(code, type); });
        return;
    }
    if (const auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(AT_MOST);
}

void JiLiPopWindow::updateLeftTime()
{
    // stopCountdown does not remove the tick, so a call may still arrive after the end and must do
    // nothing.
    if (!_counting)
        return;
    int32_t now = runtime::utils::getTimer();
    // The timer counts milliseconds and _totalTime seconds: 2000 since the last call takes 2 off.
    _totalTime -= std::trunc((now - _startTime) / 1000);
    _startTime = now;
    if (!_shengYuTimeTf)
        return;
    _shengYuTimeTf->setText(leftText(_totalTime));
    if (_totalTime <= 0) {
        // Replaces the text just set, because leftText rounds down and would show a negative rest
        // as -1 hours.
        _shengYuTimeTf->setText("剩余时间0分钟");
        stopCountdown();
    }
}

// Only lowers the flag that updateLeftTime checks, so it may be called repeatedly, as closeWindow
// and dispose may both do.
void JiLiPopWindow::stopCountdown() { _counting = false; }

void JiLiPopWindow::closeWindow()
{
    stopCountdown();
    const auto& hub = game::handlers::GameHandle::getInstance();
    const auto& center = hub ? hub->data() : nullptr;
    // The slot is emptied only if it still points to this window; another window registered there
    // meanwhile keeps its place.
    if (center && center->pkData && center->pkData->jiLiPop.lock().get() == this)
        center->pkData->jiLiPop.reset();
    // A newer status came while the window was open: the ranking shows old levels.
    if (!_data.strictEquals(_tmpData))
        data::support::send([](net::client::VQClient& client) { client.modArena()->requestQueryWorldPlayers(); });
    // Cleared only after the comparison above. With both null, a second close finds them equal and
    // does not ask for the ranking again.
    _data = Value::null();
    _tmpData = Value::null();
    VQPopupWindow::closeWindow();
}

void JiLiPopWindow::dispose()
{
    // Repeats the stop and the release of the slot for a window disposed without closeWindow; the
    // ranking is not requested on this path.
    stopCountdown();
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->pkData && hub->data()->pkData->jiLiPop.lock().get() == this)
        hub->data()->pkData->jiLiPop.reset();
    VQPopupWindow::dispose();
}

}
