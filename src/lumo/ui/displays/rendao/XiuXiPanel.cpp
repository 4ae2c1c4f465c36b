/*
 * Runs the practice screen: five masters, three practice buttons and the grid of shells. A button
 * press goes through practise, which checks room and price and sends a request; replies come back
 * through setData, which updates the master and the used free count, then common redraws and
 * setFacePos starts a timer ending in animiOver. There a single new shell flies into the grid, and
 * completeTween sells it if it cannot grow. `_moving` is raised when a request goes out and blocks
 * further practice, so each way out of animiOver and completeTween has to lower it.
 */
#include "lumo/ui/displays/rendao/XiuXiPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RISpiritIcon.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"
#include "lumo/ui/displays/rendao/PanelFlanks.h"
#include "lumo/ui/displays/rendao/RenDaoAttributes.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoListRender.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::net::data::player::SpiritData;
using runtime::Value;
namespace support = lumo::ui::data::support;

namespace {

constexpr const char* BUSY = "报告船长，正在购买中";
constexpr const char* FULL = "船长！我们无法携带更多的贝壳了！";
constexpr const char* NO_GOLD = "元宝不足";
constexpr const char* NO_SILVER = "银币不足";
constexpr const char* FREE_PREFIX = "免费次数：";
// Shells a ten-practice sells at once.
constexpr int32_t SOLD_AT_ONCE[] = { 26000029, 26000030 };
// The soul-point celebration (`KEY_RENDAO2`).
constexpr int32_t CELEBRATION_EFFECT = 24;
constexpr double ROW_STEP = 170;

Value commonRow() { return lumo::common::dat::DatTool::getDatObj("Spirit", Value("common")); }
int32_t deepPrice() { return commonRow()["info"]["yuanbao"].toInt32(); }
int32_t freeCount() { return commonRow()["info"]["freeCount"].toInt32(); }

// A shell sold as it arrives: none of its attributes grows with its level.
bool growsNothing(const RenDaoItem& item)
{
    // Attributes are checked one by one: with growths 0 and 3 the second ends the loop with false,
    // with 0 and 0 the answer is true. A shell without attributes also counts as growing nothing.
    for (size_t i = 0; i < attributeCount(item); ++i) {
        // Type 0 keeps one growth in addAttribute; other types keep one per attribute, and a
        // missing entry counts as 0.
        const int32_t grow = item.spiritType == 0 ? item.addAttribute
                                                  : (i < item.addAttributes.size() ? item.addAttributes[i] : 0);
        if (grow > 0)
            return false;
    }
    return true;
}

runtime::Ref<components::VQIconLabel> priceLabel(double u, const char* icon, const std::string& text)
{
    auto label = runtime::make<components::VQIconLabel>(200 * u, FontSize::getFontSizeFromPC(5), 0xFFFFFE, "Verdana");
    label->setIcon(icon, Value("ICON"));
    label->setText(text);
    return label;
}

// What each practice button asks: its request type, whether free uses pay for it, and what
// else it costs.
struct PracticeRule {
    int32_t type;
    bool free;
    // The yuanbao balance is compared with deepPrice, and the free-use and silver test is not
    // reached.
    bool gold;
};

}

struct XiuXiParts {
    static XiuXiPanel& panel(const Ctx& c) { return c.owner<XiuXiPanel>(); }
    static double stripX(const Ctx& c) { return c["strip"].x(); }
    static double column(const Ctx& c) { return c["strip"].width() / XiuXiPanel::MASTERS; }
    static double highlightScale(const Ctx& c)
    {
        // The highlight keeps the screen scale unless that makes it wider than a column: a column
        // of 120 and a texture of 150 give at most 0.8. The 1.0 keeps a zero width from becoming
        // the divisor.
        return std::min(c.u, column(c) / std::max(1.0, c.unscaledWidth()));
    }
    template <int I>
    static double frameX(const Ctx& c)
    {
        // Centres the frame in column I. With the strip at 10, columns of 120 and a frame 100
        // wide, frame 2 lands at 10 + 240 + 10 = 260.
        return stripX(c) + column(c) * I + (column(c) - c.it().width()) / 2;
    }
    static double frameY(const Ctx& c)
    {
        // Starts from the highlight's own top, 5 units into the strip, and centres the frame in
        // it, so the highlight's y comes out unchanged when setFacePos centres it on a frame.
        return c["strip"].y() + 5 * c.u + (c["selected"].height() - c.it().height()) / 2;
    }
    template <int I>
    static bool bindFrame(XiuXiPanel& p, const runtime::Ref<engine::display::DisplayObject>& e)
    {
        p._faceBorderVec[I] = e;
        return true;
    }
    template <int I>
    static bool bindFace(XiuXiPanel& p, const runtime::Ref<engine::display::DisplayObject>& e)
    {
        p._faceVec[I] = e;
        return true;
    }
    template <int I>
    static runtime::Ref<engine::display::DisplayObject> face(XiuXiPanel& p, const Ctx&)
    {
        return runtime::make<lumo::common::image::RIFaceIcon>(XiuXiPanel::FACES[I], p._poolid);
    }
};

// One master's two entries, frame then face. The frame copies the scale of `selected`, which must
// therefore be listed earlier, and the face is drawn at 0.9 of the frame's scale, 8 units in from
// its corner.
#define LUMO_XIUXI_MASTER(I)                                                                                         \
    { .name = "frame" #I, .region = "faceborder", .scale = [](const Ctx& c) { return c["selected"].scaleX(); },       \
        .x = XiuXiParts::frameX<I>, .y = XiuXiParts::frameY, .bind = XiuXiParts::bindFrame<I> },                     \
    {                                                                                                                 \
        .name = "face" #I, .kind = Kind::Custom, .scale = [](const Ctx& c) { return c["frame" #I].scaleX() * 0.9; }, \
        .x = alignLeft("frame" #I, 8), .y = alignTop("frame" #I, 8), .bind = XiuXiParts::bindFace<I>,                   \
        .make = XiuXiParts::face<I>                                                                                  \
    }

// A named array is needed because a string literal cannot be a template argument.
inline constexpr char kGridBg[] = "gridBg";
using GridFlanks = PanelFlanks<XiuXiPanel, kGridBg>;

// Entries are placed from ones listed above them. The result is kept in `_built`, through which
// later tables find names of this one: `xiuxi` for the arriving shell, `gridBg` for the list.
// `free` stands at the same height as `silver`, because common shows only one of the two at a
// time.
const XiuXiPanel::Row XiuXiPanel::kLayout[] = {
    { .name = "gridBg", .region = "rendao_items_bg", .width = [](const Ctx& c) { return XiuXiParts::panel(c)._realWidth; },
        .height = [](const Ctx& c) { return XiuXiParts::panel(c)._realHeight - 20 * c.u; },
        .x = centred, .y = 0, .bind = to<&XiuXiPanel::_gridBg> },
    { .name = "strip", .region = "xiuxi_bg", .width = [](const Ctx& c) { return XiuXiParts::panel(c)._realWidth - 20 * c.u; },
        .height = [](const Ctx& c) { return XiuXiParts::panel(c)._realHeight + 15 * c.u; },
        .x = centred,
        .y = below("gridBg", -5), .bind = to<&XiuXiPanel::_strip> },
    { .name = "stripBorder", .region = "xiuxi_bg_border", .width = widthOf("strip", 10),
        .height = heightOf("strip"),
        .x = alignLeft("strip", -5), .y = alignTop("strip"),
        .below = "strip" },
    { .name = "stripTop", .region = "xiuxi_bg_top", .x = centred,
        .y = [](const Ctx& c) { return c["strip"].y() - c.it().height() / 2; } },
    GridFlanks::left("rendao_items_bg_border"),
    GridFlanks::right("rendao_items_bg_border"),
    { .name = "selected", .region = "selected", .scale = XiuXiParts::highlightScale, .x = alignLeft("strip"),
        .y = alignTop("strip", 5), .bind = to<&XiuXiPanel::_selectedBorder> },
    LUMO_XIUXI_MASTER(0),
    LUMO_XIUXI_MASTER(1),
    LUMO_XIUXI_MASTER(2),
    LUMO_XIUXI_MASTER(3),
    LUMO_XIUXI_MASTER(4),
    { .name = "xiuxi", .kind = Kind::Button, .region = "btn_xiuxi_click", .down = "btn_xiuxi_clicked",
        .x = centred,
        .y = alignBottom("strip", -40),
        .tap = &XiuXiPanel::onXiuXi, .bind = to<&XiuXiPanel::_xiuXiBtn> },
    { .name = "qianxiu", .kind = Kind::Button, .region = "btn_qianxinxiuxi_click", .down = "btn_qianxinxiuxi_clicked",
        .disabled = "btn_qianxinxiuxi_disable", .x = alignLeft("strip"),
        .y = alignTop("strip", 130), .tap = &XiuXiPanel::onQianXiu,
        .bind = to<&XiuXiPanel::_qianXiuBtn> },
    { .name = "shici", .kind = Kind::Button, .region = "btn_xiu10ci_click", .down = "btn_xiu10ci_clicked",
        .disabled = "btn_xiu10ci_disable", .x = alignRight("strip"),
        .y = alignTop("strip", 130), .tap = &XiuXiPanel::onXiuShiCi,
        .bind = to<&XiuXiPanel::_xiuShiCiBtn> },
    // The prices and the free count stand under their buttons: 20 and 15 units up, they ran
    // into the buttons' feet.
    { .name = "gold", .kind = Kind::Custom, .x = alignLeft("qianxiu", 40),
        .y = below("qianxiu"),
        .bind = to<&XiuXiPanel::_yuanBao>,
        .make = [](XiuXiPanel&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The gold price is written once, as it does not depend on the master; the silver
            // label starts empty and gets its text from common.
            return priceLabel(c.u, "gold", std::to_string(deepPrice()));
        } },
    { .name = "silver", .kind = Kind::Custom, .x = alignLeft("xiuxi", 15),
        .y = below("xiuxi"), .bind = to<&XiuXiPanel::_yinbi>,
        .make = [](XiuXiPanel&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return priceLabel(c.u, "silver", ""); } },
    { .name = "free", .kind = Kind::Text, .text = "免费次数：0/0", .size = FontSize::NORMAL, .color = 0xFFFFFE, .width = 200,
        .height = 45, .x = alignLeft("xiuxi"), .y = alignTop("silver"),
        .bind = to<&XiuXiPanel::_freeCount> },
    { .name = "effectHolder", .kind = Kind::Sprite, .x = share(1, 2),
        .y = share(1, 2), .bind = to<&XiuXiPanel::_guanhuanContainer> },
};

#undef LUMO_XIUXI_MASTER

// The chosen master's name under the highlight, made again whenever the master changes.
const XiuXiPanel::Row XiuXiPanel::kTargetName[] = {
    { .name = "targetName", .regionOf = [](const Ctx& c) { return std::to_string(FACES[size_t(XiuXiParts::panel(c)._pos)]); },
        .x = [](const Ctx& c) {
            // The highlight is read through the panel, since this table is built without `_built`
            // and knows none of kLayout's names. It must exist and already stand in its new place.
            auto& border = *XiuXiParts::panel(c)._selectedBorder;
            return border.x() + (border.width() - c.it().width()) / 2;
        },
        .y = [](const Ctx& c) {
            auto& border = *XiuXiParts::panel(c)._selectedBorder;
            return border.y() + border.height() + 4 * c.u;
        },
        .bind = to<&XiuXiPanel::_targetName> },
};

// The shell grid, once the shells are known: above the grid background and the practice strip,
// below the frames.
const XiuXiPanel::Row XiuXiPanel::kList[] = {
    { .name = "list", .kind = Kind::List, .width = [](const Ctx& c) { return XiuXiParts::panel(c)._realWidth; },
        .height = heightOf("gridBg", -10),
        .x = alignLeft("gridBg"),
        .y = alignTop("gridBg", 5), .at = 2, .bind = to<&XiuXiPanel::_list> },
};

// A new shell, starting small over the practice button before it flies into the grid.
const XiuXiPanel::Row XiuXiPanel::kArrival[] = {
    { .name = "shell", .kind = Kind::Custom, .scale = components::layout::px(0.3),
        .x = towardZero(wholeHalf(fillWidth(120))),
        .y = alignTop("xiuxi"), .bind = to<&XiuXiPanel::_arriving>,
        .make = [](XiuXiPanel& panel, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<lumo::common::image::RISpiritIcon>(panel._arrivingId, panel._poolid);
        } },
};

// The silver a shell that grows nothing is sold for, rising from the shell.
const XiuXiPanel::Row XiuXiPanel::kSold[] = {
    { .name = "coin", .shared = &GameUI::atlas_icon, .region = "icon_silver",
        .x = [](const Ctx& c) { return XiuXiParts::panel(c)._arriving->x() + 50 * c.u; },
        .y = [](const Ctx& c) { return XiuXiParts::panel(c)._arriving->y() + 50 * c.u; },
        .when = [](const Ctx& c) { return bool(XiuXiParts::panel(c)._arriving); } },
};

// The soul point under the celebration, once the celebration is placed.
const XiuXiPanel::Row XiuXiPanel::kSoul[] = {
    { .name = "jingqi", .region = "icon_jingqi",
        .scale = components::layout::px(1),
        .x = [](const Ctx& c) {
            auto& holder = *XiuXiParts::panel(c)._guanhuanContainer;
            return holder.x() + (holder.width() - c.it().width()) / 2 - 20 * c.u;
        },
        .y = [](const Ctx& c) { return XiuXiParts::panel(c)._guanhuanContainer->y() + 70 * c.u; },
        .bind = to<&XiuXiPanel::_jingqiIcon> },
};

XiuXiPanel::XiuXiPanel(double width, double height) : _realWidth(width), _realHeight(height)
{
    // The pool is requested here, before any layout, because the face icons are made with its id.
    _poolid = bag().pool(runtime::listener(this, &XiuXiPanel::okFun));
    _effect = std::make_unique<qiyu::tanbao::EffectHolder>(this);
}

// EffectHolder is a complete type here, which deleting it through `_effect` needs.
XiuXiPanel::~XiuXiPanel() = default;

void XiuXiPanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void XiuXiPanel::initUI()
{
    VQToolkitControl::initUI();
    components::layout::Options options;
    options.atlas = getAtlas(ATLAS);
    _built = components::layout::build(*this, kLayout, options);
    requestOpenPanel();
}

engine::display::DisplayObject* XiuXiPanel::faceBorder(int32_t i) const
{
    return i >= 0 && i < MASTERS ? _faceBorderVec[size_t(i)].get() : nullptr;
}

void XiuXiPanel::okFun()
{
    for (auto& face : _faceVec) {
        if (auto* sprite = dynamic_cast<engine::display::Sprite*>(face.get()))
            sprite->flatten();
    }
}

void XiuXiPanel::requestOpenPanel()
{
    support::send([](net::client::VQClient& client) { client.modSpirit()->requestOpenPanel(); });
}

void XiuXiPanel::requestXiuXi(int32_t type)
{
    _moving = true;
    support::send([type](net::client::VQClient& client) { client.modSpirit()->requestLearnSpirit(type); });
}

std::string XiuXiPanel::getYinBiByPos(int32_t pos)
{
    // The table keys masters by their position as text, so position 2 reads npc["2"]. The price
    // stays a string: common shows it as it is and practise converts it to a number.
    return commonRow()["npc"][std::to_string(pos)]["yinbi"].toString();
}

void XiuXiPanel::onQianXiu() { practise(Practice::Deep); }
void XiuXiPanel::onXiuXi() { practise(Practice::Once); }
void XiuXiPanel::onXiuShiCi() { practise(Practice::Ten); }

// The first obstacle ends the attempt with one notice: a practice still in progress, a full bag,
// then too little money. Without a GameHandle nothing happens at all, as no notice could be shown.
void XiuXiPanel::practise(Practice kind)
{
    static constexpr PracticeRule RULES[] = {
        { 1, false, true },  // deep: gold only
        { 0, true, false },  // once: a free use, else silver
        { 10, true, false }, // ten: as once; only one practice's price is compared
    };
    // RULES is indexed by the enum's value, so its rows must keep the order of Practice.
    const PracticeRule& rule = RULES[int(kind)];
    auto hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    if (_moving) {
        hub->addSystemNotice(BUSY);
        return;
    }
    auto* shells = RenDaoManager::current();
    if (shells && shells->getRenDaototalCount() >= CARRY_LIMIT) {
        hub->addSystemNotice(FULL);
        return;
    }
    const auto& player = center() ? center()->player : nullptr;
    // Balances are cut to whole coins, 99.9 counting as 99, and a balance that is not a number
    // counts as 0.
    const auto whole = [](double v) { return std::isnan(v) ? 0 : std::trunc(v); };
    if (rule.gold) {
        if (player && whole(player->yuanbao) >= deepPrice())
            requestXiuXi(rule.type);
        else
            hub->addSystemNotice(NO_GOLD);
        return;
    }
    const double price = Value(getYinBiByPos(_pos)).toNumber();
    // Free uses come first and need no player data; only once they are spent is silver compared
    // with the chosen master's price. With 5 free uses, a `_freeUsed` of 4 passes at once and 5
    // goes on to the silver test. A price that is not a number compares as 0.
    if ((rule.free && _freeUsed < freeCount()) || (player && whole(player->yinbi) >= (std::isnan(price) ? 0 : price)))
        requestXiuXi(rule.type);
    else
        hub->addSystemNotice(NO_SILVER);
}

// Each reply overwrites the master and the used free count with its own values, then hands over to
// common. A payload that is not of the key's type is dropped before anything changes.
void XiuXiPanel::setData(const std::string& key, const Value& data)
{
    if (key == ClientDataType::OPEN_RENDAO_PAGE) {
        auto panel = data.as<net::data::player::SpiritPanelData>();
        if (!panel)
            return;
        _freeUsed = panel->freeUsed;
        _pos = panel->pos;
        common(key, nullptr);
    } else if (key == ClientDataType::XIUXI_RENDAO_SUCCESS) {
        auto res = data.as<net::data::player::SpiritLearnRes>();
        if (!res)
            return;
        // An item id of 0 or less counts as no shell; `spirit` is then null, nothing is stored and
        // animiOver starts no flight.
        auto spirit = res->spirit && res->spirit->itemid > 0 ? res->spirit : nullptr;
        support::Stored<net::data::player::SpiritPanelData> stored(ClientDataType::OPEN_RENDAO_PAGE);
        // The stored panel record is updated only if one exists; the new shell goes to the front
        // of its list and store() writes the change back.
        if (spirit && stored) {
            stored->spirits.insert(stored->spirits.begin(), spirit);
            stored.store();
        }
        _pos = res->pos;
        _freeUsed = res->freeUsed;
        if (res->gainSoul >= 1)
            showGetJingQi();
        common(key, spirit);
    } else if (key == ClientDataType::XIUXI_RENDAO_TEN_SUCCESS) {
        auto res = data.as<net::data::player::SpiritMultiLearnRes>();
        if (!res)
            return;
        _pos = res->pos;
        _freeUsed = res->freeUsed;
        if (res->gainSoul > 0)
            showGetJingQi();
        std::vector<runtime::Ref<SpiritData>> kept;
        int32_t sold = 0;
        for (const auto& spirit : res->spirit) {
            if (!spirit || spirit->itemid <= 0)
                continue;
            // Sold shells are only counted for the notice and do not reach the stored list. If ten
            // results hold 1 empty entry and 2 of the listed ids, 7 are kept and 2 reported as
            // sold.
            if (std::find(std::begin(SOLD_AT_ONCE), std::end(SOLD_AT_ONCE), spirit->itemid) != std::end(SOLD_AT_ONCE))
                ++sold;
            else
                kept.push_back(spirit);
        }
        if (auto hub = game::handlers::GameHandle::getInstance()) {
            hub->addSystemNotice("购买得到" + std::to_string(kept.size()) + "个天阙贝, " + std::to_string(res->gainSoul)
                + "个彩钻,出售" + std::to_string(sold) + "个天阙贝");
        }
        support::Stored<net::data::player::SpiritPanelData> stored(ClientDataType::OPEN_RENDAO_PAGE);
        if (stored) {
            // Each insertion goes to the front, so kept shells A, B, C end up stored as C, B, A.
            for (const auto& spirit : kept)
                stored->spirits.insert(stored->spirits.begin(), spirit);
            stored.store();
        }
        // The shells of a ten-practice are not flown in: with null the grid is just refreshed when
        // the timer fires.
        common(key, nullptr);
    }
}

void XiuXiPanel::common(const std::string& key, const runtime::Ref<SpiritData>& spirit)
{
    // kTargetName indexes FACES with `_pos`, so it must be in range before setFacePos builds that
    // table.
    _pos = std::clamp(_pos, 0, MASTERS - 1);
    // A reply that comes before the layout leaves only the fields updated; initUI asks for the
    // panel again once it has built.
    if (!uiBuilt())
        return;
    setFacePos(_pos, key, spirit);
    if (_qianXiuBtn)
        _qianXiuBtn->setIsEnabled(_pos < DEEP_BELOW);
    // The count and the price take turns. With 3 of 5 uses spent the text ends in 3/5 and the
    // silver price is hidden; at 5 of 5 the count disappears and the price shows.
    const bool free = _freeUsed < freeCount();
    if (_freeCount) {
        _freeCount->setText(FREE_PREFIX + std::to_string(_freeUsed) + "/" + std::to_string(freeCount()));
        _freeCount->setVisible(free);
    }
    if (_yinbi) {
        _yinbi->setText(getYinBiByPos(_pos));
        _yinbi->setVisible(!free);
    }
}

void XiuXiPanel::setFacePos(int32_t pos, const std::string& key, const runtime::Ref<SpiritData>& spirit)
{
    pos = std::min(pos, MASTERS - 1);
    auto* frame = faceBorder(pos);
    if (_selectedBorder && frame) {
        _selectedBorder->setX(frame->x() + (frame->width() - _selectedBorder->width()) / 2);
        _selectedBorder->setY(frame->y() + (frame->height() - _selectedBorder->height()) / 2);
        // Brought to the front, or the frames and faces built after it would cover it.
        setChildIndex(_selectedBorder.get(), numChildren() - 1);
    }
    // The name's image depends on the master, so the old one is taken out before the new one is
    // built under the moved highlight.
    components::layout::drop(_targetName);
    if (_selectedBorder)
        components::layout::build(*this, kTargetName, { .atlas = getAtlas(ATLAS) });
    // Only the latest reply gets its ending: a timer still waiting from an earlier one is
    // cancelled.
    if (_timeid)
        runtime::utils::clearTimeout(_timeid);
    // Key and shell are captured by value, as the caller's references may be gone when the timer
    // fires.
    _timeid = bag().timeout([this, key, spirit] { animiOver(key, spirit); }, ARRIVAL_MS);
}

void XiuXiPanel::animiOver(const std::string& key, const runtime::Ref<SpiritData>& spirit)
{
    // The timer has fired, so setFacePos must not find its id and try to clear it.
    _timeid = 0;
    const double s = Constants::uiScale();
    if (key == ClientDataType::XIUXI_RENDAO_SUCCESS && spirit && spirit->itemid > 0 && _xiuXiBtn && _gridBg) {
        auto record = RenDaoManager::getRenDaoItemBySpiritData(*spirit, _poolid, nullptr);
        // The kArrival factory reads this id during the build below, so it has to be set first.
        _arrivingId = spirit->itemid;
        auto icon = components::layout::build(*this, kArrival, { .earlier = &_built })["shell"];
        // Without an icon no tween will ever finish, so `_moving` is lowered here and the grid
        // refreshed at once.
        if (!icon) {
            _moving = false;
            refreshList();
            return;
        }
        int32_t lastRow = 0;
        if (auto* shells = RenDaoManager::current()) {
            auto rows = shells->getRenDaoItemListData(_poolid);
            const Value all = rows ? rows->data() : Value();
            if (all.isArray() && all.length() > 0)
                lastRow = int32_t(all[all.length() - 1].length());
        }
        auto tween = runtime::make<engine::animation::Tween>(icon, 0.3, engine::animation::Transitions::EASE_IN_OUT);
        // Ends at the last shell's slot, 150 units per slot counted from 0: three shells in the
        // last row give 2 * 150 = 300 units from the grid's left edge. The height is 60 units
        // above the grid's bottom.
        tween->moveTo(_gridBg->x() + (lastRow - 1) * 150 * s, _gridBg->y() + _gridBg->height() - 60 * s);
        tween->scaleTo(1);
        // `_moving` stays raised during the flight; completeTween decides when it drops.
        tween->setOnComplete(runtime::bind(this, [this, icon, record, spirit] { completeTween(icon, record, spirit); }));
        bag().tween(tween);
    } else {
        _moving = false;
    }
    refreshList();
}

// Ends a flight. A shell that can grow, or one without a record, simply stays; one that grows
// nothing is handed to deleteOpenRenDaoRes and a coin flies off from its place, with `_moving`
// held until the coin has landed.
void XiuXiPanel::completeTween(const runtime::Ref<engine::display::DisplayObject>& icon, const runtime::Ref<RenDaoItem>& item,
    const runtime::Ref<SpiritData>& spirit)
{
    const double s = Constants::uiScale();
    if (!item || !growsNothing(*item)) {
        _moving = false;
    } else {
        if (auto* shells = RenDaoManager::current())
            shells->deleteOpenRenDaoRes(spirit);
        if (auto coin = components::layout::build(*this, kSold)["coin"]) {
            auto tween = runtime::make<engine::animation::Tween>(coin, 0.5, engine::animation::Transitions::EASE_IN_OUT);
            tween->moveTo(Constants::StageWidth() - 120 * s, -120 * s);
            tween->scaleTo(0.5);
            tween->setOnComplete(runtime::bind(this, [this, coin] {
                coin->removeFromParent(true);
                _moving = false;
                refreshList();
            }));
            bag().tween(tween);
        } else {
            _moving = false;
        }
    }
    refreshList();
    // Removed last, because kSold reads the coin's starting point from `_arriving`.
    icon->removeFromParent(true);
}

// Plays the effect in the holder with two callbacks: the first centres the holder and builds the
// soul icon from its position, the second sends that icon off. Each checks its element again,
// since it may be gone by the time it is called.
void XiuXiPanel::showGetJingQi()
{
    if (!_guanhuanContainer)
        return;
    const double s = Constants::uiScale();
    Value entry = Value::newObject();
    entry.set("effectKey", CELEBRATION_EFFECT);
    _effect->play(CELEBRATION_EFFECT, Value::newArray({ entry }), _guanhuanContainer.ref(),
        [this, s] {
            if (!_guanhuanContainer)
                return;
            // Whole pixels by integer division: a stage of 960 and a holder of 301 give 659 / 2 =
            // 329.
            _guanhuanContainer->setX(double(int32_t(Constants::StageWidth() - _guanhuanContainer->width()) / 2));
            _guanhuanContainer->setY(double(int32_t(Constants::StageHeight - _guanhuanContainer->height()) / 2));
            components::layout::drop(_jingqiIcon);
            components::layout::build(*this, kSoul, { .atlas = getAtlas(ATLAS) });
        },
        [this, s] {
            if (!_jingqiIcon)
                return;
            // A reference of its own, so the tween and its end keep to this icon even if the
            // handle has moved on to another.
            auto icon = _jingqiIcon.ref();
            auto tween = runtime::make<engine::animation::Tween>(icon, 0.5, engine::animation::Transitions::EASE_IN_OUT);
            tween->moveTo(190 * s, -50 * s);
            tween->scaleTo(1);
            tween->setOnComplete(runtime::bind(this, [this, icon] {
                icon->removeFromParent(true);
                // A later celebration may have bound a new icon here; that one must stay.
                if (_jingqiIcon == icon)
                    _jingqiIcon = nullptr;
            }));
            bag().tween(tween);
        });
}

void XiuXiPanel::refreshList()
{
    auto* shells = RenDaoManager::current();
    if (!shells)
        return;
    if (!_list) {
        showlist();
        return;
    }
    auto rows = shells->getRenDaoItemListData(_poolid);
    _list->setDataProvider(rows);
    const int32_t count = rows ? int32_t(rows->length()) : 0;
    // Scrolls toward the last rows: 5 rows give (5 - 2) * 170 = 510 units before scaling. With one
    // or two rows no position is set.
    if (count >= 3)
        _list->setVerticalScrollPosition((count - 2) * ROW_STEP * Constants::uiScale());
}

void XiuXiPanel::showlist()
{
    auto* shells = RenDaoManager::current();
    if (!shells || !_gridBg)
        return;
    auto list = std::dynamic_pointer_cast<components::VQList>(components::layout::build(*this, kList, { .earlier = &_built })["list"]);
    if (!list)
        return;
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    list->scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<RenDaoListRender>());
    auto rows = shells->getRenDaoItemListData(_poolid);
    list->setDataProvider(rows);
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
    layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
    list->setLayout(layout);
    const int32_t count = rows ? int32_t(rows->length()) : 0;
    if (count >= 3)
        list->setVerticalScrollPosition((count - 2) * ROW_STEP * Constants::uiScale());
}

void XiuXiPanel::dispose()
{
    _moving = false;
    _timeid = 0;
    // Cleared before the base class cleans up, as the effect plays inside `_guanhuanContainer`.
    if (_effect)
        _effect->clear();
    _built = {};
    VQToolkitControl::dispose();
}

}
