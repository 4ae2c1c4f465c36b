/*
 * Shows how a robbery or arena fight ended and, after a win, lets the player turn one loot card.
 * Layout tables place the widgets, and LootParts works out positions that depend on the window's
 * state. configUI builds the common rows, then the winner's or the loser's, then the hidden money
 * banner. A tap runs from touchEventHandle through pick to seticonFun, which fills the cards and
 * stores the choices in the shared fight data; resetData reads them back in a replay. A picked
 * currency card also starts a timer that brings in banner, effect and money strip.
 */
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ResAllItemBase.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLootChipCell.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/ItemNames.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/CanJuanBookCell.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Random.h"

namespace lumo::ui::displays::pop {

using components::VQLootChipCell;
using namespace components::layout::vocabulary;
using lumo::common::Constants;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using net::data::fight::FightReport;
using runtime::Value;

namespace {


constexpr int32_t EFFECT_GOLD = 15;
constexpr int32_t EFFECT_CURRENCY = 28;
// randomDecoy adds 1 to DECOY_KINDS to this base, so the base itself is not an id it returns.
constexpr int32_t DECOY_BASE = 22010000;
constexpr int32_t DECOY_KINDS = 33;

double lootWhole(double v) { return std::trunc(v); }

std::string lootRecordName(const Value& record)
{
    return record.isObject() ? data::support::textOf(record["name"]) : "";
}

const runtime::Ref<data::FightDataManager>& fights()
{
    // The function returns a reference, so the empty case needs an object that outlives the call;
    // a local Ref would leave the caller with a dangling one.
    static const runtime::Ref<data::FightDataManager> none;
    const auto& center = data::support::center();
    return center ? center->fightData : none;
}

// Gives a raw pointer for use on the spot, null when either the handler or its UI is absent; the
// callers test it before each page change.
GameUI* lootShell()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    return hub ? hub->ui().get() : nullptr;
}

}

// Functions the layout rows call for positions, conditions and card making. The window names this
// struct as a friend because they read private state such as _type, _cells and _poolid.
struct LootParts {
    static CanJuanSuccessPopWindow2& win(const Ctx& c) { return c.owner<CanJuanSuccessPopWindow2>(); }
    static bool victory(const Ctx& c) { return win(c)._type; }
    static bool defeat(const Ctx& c) { return !win(c)._type; }
    static double centred(const Ctx& c) { return lootWhole((win(c).width() - c.it().width()) / 2); }
    // After a defeat the three buttons share the stage's width with equal gaps.
    // A button takes its size on the next validation: the wider of its skin and its label.
    static double buttonWidth(const Ctx& c)
    {
        const auto& atlas = GameUI::atlas_popupwindow;
        double widest = 0;
        // Takes the larger of the two textures, scaled: a skin of 150 and a label of 170 at scale
        // 1 give 170. A missing atlas or texture adds nothing, so the result can be 0.
        for (const char* region : { "btn_upSkin2", "text_replay" })
            if (auto texture = atlas ? atlas->getTexture(region) : nullptr)
                widest = std::max(widest, texture->width() * c.u);
        return widest;
    }
    // Three buttons leave four gaps, counting both edges. With a stage of 640 and buttons of 160,
    // (640 - 480) / 4 is 40, so the buttons start at 40, 240 and 440 and the last ends 40 short of
    // the edge.
    static double defeatGap(const Ctx& c) { return lootWhole((Constants::StageWidth() - 3 * buttonWidth(c)) / 4); }
    static double textureWidth(const Ctx& c, const char* region)
    {
        auto atlas = win(c).getAtlas(CanJuanSuccessPopWindow2::LOOT_ATLAS);
        auto texture = atlas ? atlas->getTexture(region) : nullptr;
        return texture ? texture->width() * c.u : 0;
    }
    static DisplayRef picture(CanJuanSuccessPopWindow2& w, const char* region)
    {
        return components::layout::image(w.getAtlas(CanJuanSuccessPopWindow2::LOOT_ATLAS), region);
    }
    // The cell is initialised here, before the layout gets it, so the rows that follow can measure
    // it for their own positions.
    static DisplayRef card(CanJuanSuccessPopWindow2& w, const Ctx&)
    {
        auto cell = runtime::make<VQLootChipCell>(w.getAtlas(CanJuanSuccessPopWindow2::LOOT_ATLAS), w._poolid);
        cell->init();
        return cell;
    }
    // Adds to _cells and _cardTexts together, so one index means the same card in both. _cardTaps
    // shares that index but has a fixed size of CARDS: a fourth card row in kVictory needs a
    // larger CARDS as well. A display of another type is turned down with false and leaves both
    // lists alone.
    static bool keepCard(CanJuanSuccessPopWindow2& w, const DisplayRef& made)
    {
        auto cell = std::dynamic_pointer_cast<VQLootChipCell>(made);
        if (!cell)
            return false;
        w._cells.emplace_back(cell);
        w._cardTexts.emplace_back();
        return true;
    }
};

// Rows shared by both outcomes. Rows find each other by name, so renaming one means changing the
// rows that refer to it, also in kVictory, kDefeat and kFit.
const CanJuanSuccessPopWindow2::Row CanJuanSuccessPopWindow2::kLayout[] = {
    { .name = "panel", .atlas = PANEL_ATLAS, .region = "contentSkin",
        .scale = places::skinScale<CanJuanSuccessPopWindow2>,
        .x = LootParts::centred, .y = places::skinTop<CanJuanSuccessPopWindow2>,
        .bind = to<&CanJuanSuccessPopWindow2::_panel> },
    { .name = "outcome", .kind = Kind::Custom, .x = LootParts::centred,
        .y = [](const Ctx& c) { return c["panel"].y() - c.it().height() / 2 + 2 * c.u; }, .bind = to<&CanJuanSuccessPopWindow2::_outcome>,
        .make = [](CanJuanSuccessPopWindow2& w, const Ctx& c) -> DisplayRef {
            // The picture depends on _type, so it is made by hand, and the scale is set here
            // because x and y are worked out from its width and height. With the panel at y 100
            // and a picture 80 high at scale 1, y is 100 - 40 + 2 = 62, which puts its middle 2
            // units below the panel's top edge.
            auto image = LootParts::picture(w, w._type ? "title" : "shibai");
            if (image)
                image->setScale(c.u);
            return image;
        } },
    { .name = "plateLeft", .region = "name_bg1", .x = alignLeft("panel", 4),
        .y = below("outcome", 10) },
    { .name = "plateRight", .region = "name_bg2",
        .x = alignRight("panel", -4),
        .y = alignTop("plateLeft") },
    { .name = "nameLeft", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
        .width = widthOf("plateLeft"), .height = 40, .x = alignLeft("plateLeft"),
        .y = centreY("plateLeft"),
        .bind = to<&CanJuanSuccessPopWindow2::_name_leftTf> },
    { .name = "nameRight", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "center",
        .width = widthOf("plateRight"), .height = 40, .x = alignLeft("plateRight"),
        .y = centreY("plateRight"),
        .bind = to<&CanJuanSuccessPopWindow2::_name_rightTf> },
    { .name = "vs", .region = "vs", .x = wholePx(centreX("panel")),
        .y = centreY("plateLeft") },
    // With a fragment line, banner and text are centred as one; shown or hidden once the texts
    // are known.
    { .name = "banner", .region = "qiangdao",
        .x = [](const Ctx& c) {
            // The banner needs the text's width while the text takes its x from the banner, so the
            // banner is centred alone until the text is there or when the line is empty.
            if (LootParts::win(c).fragmentLine().empty() || !c.has("bannerText"))
                return LootParts::centred(c);
            // With a window of 600, a banner of 200 and a text of 100 at scale 1, x is (600 - 200
            // - 100 - 10) / 2 = 145. The text then runs from 355 to 455, which leaves 145 on the
            // right too.
            return lootWhole((LootParts::win(c).width() - c.it().width() - c["bannerText"].width() - 10 * c.u) / 2);
        },
        .y = below("vs", 4), .late = true, .bind = to<&CanJuanSuccessPopWindow2::_qiangdao> },
    { .name = "bannerText", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x5C3822, .hAlign = "left", .width = 300,
        .height = 60, .x = rightOf("banner", 10),
        .y = alignTop("banner", -10), .late = true, .bind = to<&CanJuanSuccessPopWindow2::_qiangdaoTf> },
    { .name = "noFragment", .region = "meiyouqiagdao", .x = LootParts::centred, .y = below("vs", 4),
        .when = [](const Ctx& c) {
            // Shown just for a won robbery that brought no fragment, which covers both a missing
            // result and an id of 0; an arena win says nothing about fragments.
            const auto& w = LootParts::win(c);
            return w._type && w._typePage && (!w._data || w._data->canjuan_id == 0);
        },
        .bind = to<&CanJuanSuccessPopWindow2::_meiyou> },
    { .name = "replay", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_replay",
        .x = [](const Ctx& c) {
            // After a win there are two buttons, 60 units either side of the stage's middle. With
            // a stage of 640 and a button of 160 at scale 1, replay runs from 100 to 260 and OK
            // starts at 380.
            return LootParts::victory(c) ? Constants::StageWidth() / 2 - LootParts::buttonWidth(c) - 60 * c.u : LootParts::defeatGap(c);
        },
        .y = below("panel", 10), .tap = &CanJuanSuccessPopWindow2::onReplay, .bind = to<&CanJuanSuccessPopWindow2::_replayBtn> },
    { .name = "see", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_duixing", .x = [](const Ctx& c) { return c["replay"].x() + LootParts::buttonWidth(c) + LootParts::defeatGap(c); },
        .y = below("panel", 10), .when = LootParts::defeat, .tap = &CanJuanSuccessPopWindow2::onSee,
        .bind = to<&CanJuanSuccessPopWindow2::_seeBtn> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_ok",
        .x = [](const Ctx& c) {
            return LootParts::victory(c) ? Constants::StageWidth() / 2 + 60 * c.u : c["see"].x() + LootParts::buttonWidth(c) + LootParts::defeatGap(c);
        },
        .y = below("panel", 10), .tap = &CanJuanSuccessPopWindow2::onOk, .bind = to<&CanJuanSuccessPopWindow2::_okBtn> },
};

// The winner's part: the line over the cards and the three cards in a row.
const CanJuanSuccessPopWindow2::Row CanJuanSuccessPopWindow2::kVictory[] = {
    { .name = "duizhang", .region = "duizhanglingqu", .x = LootParts::centred,
        .y = below("banner", 5) },
    { .name = "card0", .kind = Kind::Custom, .x = alignLeft("panel", 18),
        .y = below("duizhang", 30),
        .touch = &CanJuanSuccessPopWindow2::touchEventHandle, .bind = LootParts::keepCard, .make = LootParts::card },
    { .name = "card1", .kind = Kind::Custom, .x = rightOf("card0", 10),
        .y = alignTop("card0"), .touch = &CanJuanSuccessPopWindow2::touchEventHandle, .bind = LootParts::keepCard,
        .make = LootParts::card },
    { .name = "card2", .kind = Kind::Custom, .x = rightOf("card1", 10),
        .y = alignTop("card0"), .touch = &CanJuanSuccessPopWindow2::touchEventHandle, .bind = LootParts::keepCard,
        .make = LootParts::card },
};

// The loser's part: the advice and the two ways to grow stronger under it.
const CanJuanSuccessPopWindow2::Row CanJuanSuccessPopWindow2::kDefeat[] = {
    { .name = "advice", .kind = Kind::Text, .text = ADVICE, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .bold = true, .width = 500,
        .height = 120, .x = wholePx(centreX("outcome")),
        .y = below("plateLeft", 20),
        .bind = to<&CanJuanSuccessPopWindow2::_adviceTf> },
    { .name = "strength", .kind = Kind::Button, .region = "btn_strength", .down = "btn_strength_down", .x = LootParts::centred,
        .y = below("advice", 2), .tap = &CanJuanSuccessPopWindow2::onStrength,
        .bind = to<&CanJuanSuccessPopWindow2::_strengthBtn> },
    { .name = "foster", .kind = Kind::Button, .region = "btn_foste", .down = "btn_foste_down", .x = alignLeft("strength"),
        .y = below("strength", 2), .tap = &CanJuanSuccessPopWindow2::onFoster,
        .bind = to<&CanJuanSuccessPopWindow2::_fosteBtn> },
};

// The content panel grows down to hold the cards and the prize names under them, which the
// skin's own height leaves on the window's dark ground; the buttons follow it.
const CanJuanSuccessPopWindow2::Row CanJuanSuccessPopWindow2::kFit[] = {
    { .name = "panel", .height = [](const Ctx& c) {
         // Needs the cards in place, so kFit is applied after kVictory. With a card at y 300 and
         // 200 high at scale 1, the foot is 300 + 200 + 115 = 615; a panel at y 40 and 500 high
         // then grows to 575. A panel that is already taller keeps its height, as does one without
         // cards.
         const auto& cards = LootParts::win(c)._cells;
         if (cards.empty() || !cards.front())
             return c.it().height();
         // A card's name stands 15 units under its face, 90 units high.
         const double foot = cards.front()->y() + cards.front()->height() + (15 + 90 + 10) * c.u;
         return std::max(c.it().height(), foot - c.it().y());
     } },
    { .name = "replay", .y = below("panel", 10) },
    { .name = "ok", .y = below("panel", 10) },
};

// The money banner, hidden until a picked currency card calls it in: above the window, or at
// its final place in a replay.
const CanJuanSuccessPopWindow2::Row CanJuanSuccessPopWindow2::kBanner[] = {
    { .name = "loot", .kind = Kind::Sprite,
        .x = [](const Ctx& c) { return lootWhole((LootParts::win(c).width() - LootParts::textureWidth(c, "bg3")) / 2); },
        .y = [](const Ctx& c) {
            // The sprite's children come in later rows, so its size is taken from the bg3 texture
            // that will fill it.
            const double height = [&] {
                auto atlas = LootParts::win(c).getAtlas(CanJuanSuccessPopWindow2::LOOT_ATLAS);
                auto texture = atlas ? atlas->getTexture("bg3") : nullptr;
                return texture ? texture->height() * c.u : 0;
            }();
            // A banner 150 high at scale 1 waits at -152, its lower edge 2 units above the window.
            // The 25 of a replay is the same resting place moveLootSuccessPage moves to, so the
            // two have to change together.
            return LootParts::win(c)._isReplay ? 25 * c.u : lootWhole(-height - 2 * c.u);
        },
        .hidden = true, .bind = to<&CanJuanSuccessPopWindow2::_lootSuccessPage> },
    { .name = "lootBg", .region = "bg3", .parent = "loot" },
    { .name = "lootTitle", .region = "qiangduochenggong", .x = wholePx(centredIn("lootBg")),
        .y = 50, .parent = "loot" },
    { .name = "moneyBg", .region = "money_bg", .x = wholePx(centredIn("lootBg")),
        .y = below("lootTitle", 10), .parent = "loot" },
    { .name = "lootText", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE,
        .width = widthOf("moneyBg"), .height = 40, .x = alignLeft("moneyBg", 20),
        .y = alignTop("moneyBg", 50), .parent = "loot", .bind = to<&CanJuanSuccessPopWindow2::_lootSuccessTf> },
};

// The strip of the money won across the stage, resting on the page's foot so the bottom menu's
// words stay bare.
const CanJuanSuccessPopWindow2::Row CanJuanSuccessPopWindow2::kMoney[] = {
    { .name = "money", .regionOf = [](const Ctx& c) { return std::string(LootParts::win(c)._moneyType == GOLD ? "yuanbao" : "yinbi"); },
        .width = fill,
        // The window is centred on the stage: the strip starts at the stage's edge, not the window's.
        .x = [](const Ctx& c) { return -lootWhole((c.W - LootParts::win(c).width()) / 2); },
        .y = [](const Ctx& c) {
            // Turns a place on the stage into window coordinates. With a board height of 860, a
            // stage of 960, a window of 860 and a strip of 60, y is 860 - 50 - 60 = 750; the
            // window starts at 50, so the strip ends at 860 on the stage.
            return lootWhole(Constants::MainBoardHeight() - lootWhole((c.H - LootParts::win(c).height()) / 2) - c.it().height());
        },
        .bind = to<&CanJuanSuccessPopWindow2::_moneyIcon> },
};

CanJuanSuccessPopWindow2::CanJuanSuccessPopWindow2(Value res, Value report, bool won, bool flag)
    : DecoratedPopupWindow(true, 0)
    , _res(std::move(res))
    , _report(std::move(report))
    , _type(won)
    , _typePage(flag)
{
    // Reads the members, because the parameters have been moved from. Either typed view can be
    // null when the value is of another type, which is why the methods test _data and _dataFight
    // before use.
    _data = _res.as<net::data::canjuan::CanjuanRobRes>();
    _dataFight = _report.as<FightReport>();
    _height = 860 * Constants::uiScale();
    // Kept for the cards and their icons, which are both created with this pool id, so it has to
    // be set before the layout runs.
    _poolid = bag().pool();
}


void CanJuanSuccessPopWindow2::initialize()
{
    // Both atlases are registered before the base set-up runs; configUI and the tables fetch them
    // by these names.
    addAtlas(PANEL_ATLAS);
    addAtlas(LOOT_ATLAS);
    VQPopupWindow::initialize();
}

// Soul, ZhuangBeiSuiPian and CanJuan are listed with a word of their own, the other three kinds
// without one.
std::string CanJuanSuccessPopWindow2::itemName(int32_t itemId)
{
    return data::support::itemName(itemId, { { ItemType::Soul, "灵魂" }, { ItemType::ZhuangBeiSuiPian, "碎片" },
        { ItemType::CanJuan, "碎片" }, { ItemType::Stone }, { ItemType::Skill }, { ItemType::ZhuangBei } });
}

int32_t CanJuanSuccessPopWindow2::randomDecoy()
{
    // A random value of 0.5 gives 0.5 * 33 + 1 = 17.5, cut to 17, so the id is 22010017. The clamp
    // below keeps the offset within 1 to 33 even if the source returned exactly 1, which would
    // give 34.
    const int32_t r = static_cast<int32_t>(runtime::mathRandom() * DECOY_KINDS + 1);
    return DECOY_BASE + std::min(std::max(r, 1), DECOY_KINDS);
}

std::string CanJuanSuccessPopWindow2::opponentName() const
{
    const auto& center = data::support::center();
    if (!center)
        return "";
    // The two ways into a fight keep the chosen opponent's name in separate fields, so _typePage
    // decides which one belongs to this fight.
    return _typePage ? center->curSelectPlayerNameCanquan : center->curSelectPlayerNamePk;
}

// Goes from the fragment's id to its skill, from the skill to its data record, and joins the
// record's name with the fragment's number: number 3 ends in "碎片之3". An unknown kind or record
// leaves the name part empty. The empty result for a defeat, an arena fight or no fragment also
// tells the banner row to centre itself alone.
std::string CanJuanSuccessPopWindow2::fragmentLine() const
{
    if (!_type || !_typePage || !_data || _data->canjuan_id == 0)
        return "";
    const int32_t skill = ItemType::getSkillIdFromCanjuanId(_data->canjuan_id);
    const char* kind = ItemType::getDatTypeByItemid(skill);
    const Value record = kind ? DatTool::getDatObj(kind, Value(skill)) : Value();
    return lootRecordName(record) + "碎片之" + std::to_string(qiyu::CanJuanBookCell::fragmentNumber(_data->canjuan_id));
}

void CanJuanSuccessPopWindow2::configUI()
{
    VQPopupWindow::configUI();
    setTitle("");
    setShowCloseBtn(false);
    // A close button that the base call has already built is hidden as well.
    if (closeButton())
        closeButton()->setVisible(false);
    auto fight = fights();
    // Read before any table is built, since kBanner picks the banner's y from it; resetData and
    // setEnabledBtn depend on it later too.
    _isReplay = fight && fight->replay();
    auto built = components::layout::build(*this, kLayout, { .atlas = getAtlas(LOOT_ATLAS) });
    if (_type) {
        // The earlier rows are passed along because the winner's and loser's rows are placed
        // against names such as "panel", "banner" and "outcome". kBanner further down refers to
        // its own rows alone and needs no such link.
        components::layout::build(*this, kVictory, { .atlas = getAtlas(LOOT_ATLAS), .earlier = &built });
        components::layout::arrange(*this, kFit, built);
    } else
        components::layout::build(*this, kDefeat, { .atlas = getAtlas(LOOT_ATLAS), .earlier = &built });
    components::layout::build(*this, kBanner, { .atlas = getAtlas(LOOT_ATLAS) });
    if (_lootSuccessPage)
        _lootSuccessPage->setName("moneyBanner");
    // Checks each step down to the first round's team1, so a report without rounds leaves the left
    // name blank instead of reading past the end.
    const bool firstRound = _dataFight && !_dataFight->rounds.empty() && _dataFight->rounds[0] && _dataFight->rounds[0]->team1;
    // Named for what the money banner comes to rest over.
    if (_name_leftTf) {
        _name_leftTf->setName("fighterLeft");
        _name_leftTf->setText(firstRound ? _dataFight->rounds[0]->team1->name.value_or("") : "");
    }
    if (_name_rightTf) {
        _name_rightTf->setName("fighterRight");
        _name_rightTf->setText(opponentName());
    }
    if (_qiangdaoTf)
        _qiangdaoTf->setName("fragmentLine");
    placeFragmentLine();
    // The decoys are loaded here, ahead of any pick, because seticonFun takes them by position.
    getRandomItems();
    // Comes after kVictory has made the cards; on a defeat there are none and the loop inside does
    // nothing.
    if (_isReplay)
        resetData();
    // Despite the false, this locks the buttons just for a fresh win; a replay or a defeat has no
    // card to pick and leaves them open.
    setEnabledBtn(false);
}

void CanJuanSuccessPopWindow2::placeFragmentLine()
{
    const bool shown = _data && _data->canjuan_id != 0;
    if (_qiangdao)
        _qiangdao->setVisible(shown);
    if (!_qiangdaoTf)
        return;
    _qiangdaoTf->setVisible(shown);
    _qiangdaoTf->setText(fragmentLine());
}

// Fills two lists in step, so position n in both describes the same item. Without an items object
// both stay empty and seticonFun falls back to random decoys.
void CanJuanSuccessPopWindow2::getRandomItems()
{
    const Value items = _dataFight && _dataFight->extra.isObject() ? _dataFight->extra["items"] : Value();
    if (!items.isObject())
        return;
    for (const auto& [key, entry] : items.asObject().entries()) {
        _randomItemId.push_back(static_cast<int32_t>(data::support::tableNumber(entry, "itemid")));
        _randomItemCount.push_back(static_cast<int32_t>(data::support::tableNumber(entry, "quantity")));
    }
}

void CanJuanSuccessPopWindow2::setEnabledBtn(bool enabled)
{
    const bool on = enabled || _isReplay || !_type;
    // The see button is built on a defeat alone, so each handle is tested first. The strength and
    // foster buttons are not held back here.
    for (const auto* button : { &_replayBtn, &_okBtn, &_seeBtn })
        if (*button)
            (*button)->setIsEnabled(on);
}

void CanJuanSuccessPopWindow2::touchEventHandle(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    // Finds the touched card by address and feeds the tracker at the same index, so the touch
    // state of one card doesn't mix with another's. A touch that is not yet a tap ends here
    // without a pick.
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (!_cells[i] || static_cast<const void*>(_cells[i].get()) != static_cast<const void*>(target))
            continue;
        if (_cardTaps[i].track(event, components::TapTracker::touchOnCurrentTarget(event)))
            pick(i);
        return;
    }
}

void CanJuanSuccessPopWindow2::pick(size_t index)
{
    // The cards turn once: a later tap finds the choice made.
    if (_picked || _isReplay || index >= _cells.size())
        return;
    // Set before the cards are filled, so a second call finds the choice closed. The buttons open
    // last, when the cards and the stored choices are complete.
    _picked = true;
    seticonFun(index);
    setEnabledBtn(true);
}

// Saves what one card showed in the shared fight data, where it outlives this window. resetData
// reads the same three keys, id, name and isselect, so both methods must agree on them.
void CanJuanSuccessPopWindow2::storeChoice(size_t index, int32_t id, const std::string& text, bool selected)
{
    auto fight = fights();
    if (!fight)
        return;
    Value lottery = fight->lottery().isArray() ? fight->lottery() : Value::newArray();
    // Pads with nulls until the index exists: storing card 2 in an empty list first makes it three
    // long. Cards that get no entry stay null, and resetData skips those.
    while (lottery.length() <= index)
        lottery.push(Value::null());
    lottery.asArray()[index] = (data::support::makeRow({ { "id", id }, { "name", text }, { "isselect", selected ? 1 : 0 } }));
    fight->setLottery(lottery);
}

// Gives the chosen card the fight's reward and the others decoys. The decoy counter moves on other
// cards alone: if card 1 is chosen, card 0 takes decoy 0 and card 2 takes decoy 1.
void CanJuanSuccessPopWindow2::seticonFun(size_t chosen)
{
    const auto reward = _dataFight ? _dataFight->reward : nullptr;
    size_t decoy = 0;
    for (size_t i = 0; i < _cells.size(); ++i) {
        auto& cell = _cells[i];
        if (!cell)
            continue;
        if (i == chosen) {
            _itemID = reward ? reward->itemid : 0;
            auto face = getitmeIcon(_itemID, true, reward ? reward->quantity : 0);
            storeChoice(i, _itemID, face.text, true);
            cell->setData(data::support::makeRow({ { "icon", face.icon } }), face.text, true);
            _cardTexts[i] = face.text;
            continue;
        }
        // For other kinds of fight the unchosen cards get no face, no text and no stored entry.
        if (!_dataFight || (_dataFight->type != FightReport::TYPE_SKILL_ROBBERY && _dataFight->type != FightReport::TYPE_ARENA_FIGHT))
            continue;
        // An id of 0, from a list that is too short or from the entry itself, is replaced by a
        // random decoy with a count of 1.
        int32_t id = decoy < _randomItemId.size() ? _randomItemId[decoy] : 0;
        int32_t count = decoy < _randomItemCount.size() ? _randomItemCount[decoy] : 1;
        if (id == 0) {
            id = randomDecoy();
            count = 1;
        }
        _itemID = id;
        auto face = getitmeIcon(id, false, count);
        // Replaces the text from getitmeIcon with the word the reward did not use: with meso at 0
        // a picked currency card reads "掠夺" and the decoy "苏兰"; with any other meso the decoy
        // reads "掠夺".
        if (id == CURRENCY)
            face.text = reward && reward->meso == 0 ? "苏兰" : "掠夺";
        storeChoice(i, id, face.text, false);
        cell->setData(data::support::makeRow({ { "icon", face.icon } }), face.text, false);
        _cardTexts[i] = face.text;
        ++decoy;
    }
}

// Builds icon and text for one card, but also changes state: it records the money type or the item
// id, and for a chosen currency card it starts the banner's delay. Callers that just redraw a card
// therefore pass false for chosen.
CanJuanSuccessPopWindow2::CardFace CanJuanSuccessPopWindow2::getitmeIcon(int32_t itemId, bool chosen, int32_t count)
{
    CardFace face;
    // Without an icon, face.icon stays an empty Value and the card still gets its text.
    if (auto icon = lumo::common::image::ResAllItemBase::addItemIcon(itemId, _poolid, lumo::common::image::ResAllItemBase::getIconType(itemId)))
        face.icon = Value(std::static_pointer_cast<runtime::Object>(icon));
    const auto reward = _dataFight ? _dataFight->reward : nullptr;
    if (itemId == CURRENCY) {
        face.text = reward && reward->meso != 0 ? "苏兰 X" + std::to_string(count) : "掠夺";
        _moneyType = CURRENCY;
        if (chosen)
            bag().timeout([this] { setTimeoutHanderl(); }, BANNER_DELAY_MS);
    } else if (itemId == GOLD) {
        face.text = "元宝 X" + std::to_string(count);
        _moneyType = GOLD;
    } else {
        _itemID = itemId;
        face.text = itemName(itemId) + " X" + std::to_string(count);
    }
    return face;
}

void CanJuanSuccessPopWindow2::resetData()
{
    auto fight = fights();
    const Value lottery = fight ? fight->lottery() : Value();
    for (size_t i = 0; i < _cells.size(); ++i) {
        const Value choice = lottery.isArray() && i < lottery.length() ? lottery[i] : Value();
        if (!choice.isObject() || !_cells[i])
            continue;
        _itemID = static_cast<int32_t>(data::support::tableNumber(choice, "id"));
        // Used for the icon alone. The count of 0 would give a text ending in "X0", but the
        // wording stored at the time of the pick is shown instead, so a replay repeats what the
        // player saw.
        auto face = getitmeIcon(_itemID, false, 0);
        const std::string text = data::support::textOf(choice["name"]);
        _cells[i]->setData(data::support::makeRow({ { "icon", face.icon } }), text, data::support::tableNumber(choice, "isselect") == 1);
        _cardTexts[i] = text;
    }
}

// Runs BANNER_DELAY_MS after a currency card was picked. The text is set before the page becomes
// visible; a reward of 500 reads "500苏兰".
void CanJuanSuccessPopWindow2::setTimeoutHanderl()
{
    const auto reward = _dataFight ? _dataFight->reward : nullptr;
    if (_lootSuccessTf)
        _lootSuccessTf->setText(std::to_string(reward ? reward->quantity : 0) + "苏兰");
    if (_lootSuccessPage)
        _lootSuccessPage->setVisible(true);
    if (_isReplay)
        return;
    setEffect();
    moveLootSuccessPage();
    showMoneyIcon();
}

void CanJuanSuccessPopWindow2::setEffect()
{
    // Both callbacks capture this window: one clears the slot, the other starts it at 0. dispose
    // clears the slot first for that reason.
    _effectSet.play(_moneyType == GOLD ? EFFECT_GOLD : EFFECT_CURRENCY, Value::null(), [this](int32_t) { _effectSet.clear(); },
        [this] { _effectSet.start(0); });
}

void CanJuanSuccessPopWindow2::moveLootSuccessPage()
{
    if (!_lootSuccessPage)
        return;
    auto tween = runtime::make<engine::animation::Tween>(_lootSuccessPage.ref(), 1.0, engine::animation::Transitions::EASE_IN_OUT);
    // Moves from the place above the window that kBanner gave the page, so it needs the page built
    // and visible.
    tween->animate("y", 25 * Constants::uiScale());
    bag().tween(tween);
}

// The strip is built on demand rather than in configUI because its region is chosen from
// _moneyType, which has no money kind in it before a card is filled.
void CanJuanSuccessPopWindow2::showMoneyIcon() { components::layout::build(*this, kMoney, { .atlas = getAtlas(LOOT_ATLAS) }); }

// Writes the given round into the shared war data, and does nothing when that data is absent.
void CanJuanSuccessPopWindow2::noJump(int32_t round)
{
    const auto& center = data::support::center();
    if (center && center->warData)
        center->warData->jumpRound = round;
}

void CanJuanSuccessPopWindow2::leaveTo(const std::string& code)
{
    // Holds the window alive through the page change, since closeWindow still has to run on it
    // afterwards.
    auto self = selfRef();
    if (auto ui = lootShell())
        ui->swapPage(code);
    closeWindow();
}

// Closes first and changes the page afterwards, the reverse of leaveTo; the held reference keeps
// _typePage readable after the close. A robbery leads to page "09", an arena fight to "05".
void CanJuanSuccessPopWindow2::onOk()
{
    noJump(4);
    auto self = selfRef();
    closeWindow();
    if (auto ui = lootShell())
        ui->swapPage(_typePage ? "09" : "05");
}

void CanJuanSuccessPopWindow2::onReplay()
{
    noJump(4);
    auto self = selfRef();
    // The flag has to be set before the fight view is created, because the window shown at the end
    // of the replay reads it in configUI to restore the cards instead of offering a new pick.
    if (auto fight = fights())
        fight->setReplay(true);
    // This second call is the one that counts for the replay: jumpRound is 0, not 4, when the
    // fight view is created.
    noJump(0);
    if (auto ui = lootShell())
        ui->createFightView(_report);
    closeWindow();
}

void CanJuanSuccessPopWindow2::onSee()
{
    noJump(4);
    if (!_dataFight)
        return;
    // An empty list of rounds gives a null here, which then falls through to the notice at the
    // end.
    const auto& first = _dataFight->rounds.empty() ? nullptr : _dataFight->rounds[0];
    const auto defender = first ? first->team2 : nullptr;
    const auto& center = data::support::center();
    // Both ids must be other than 0 for a line-up request. A defender without them, or missing
    // team data, gives the player the NO_LINEUP notice; the window stays open either way.
    if (defender && defender->serverId != 0 && defender->playerId != 0 && center && center->teamData) {
        center->teamData->requestShowTeam(defender->serverId, defender->playerId);
        return;
    }
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->addSystemNotice(NO_LINEUP);
}

void CanJuanSuccessPopWindow2::onStrength()
{
    noJump(4);
    leaveTo("0102");
}

void CanJuanSuccessPopWindow2::onFoster()
{
    noJump(4);
    leaveTo("03");
}

void CanJuanSuccessPopWindow2::dispose()
{
    // Clears the effect and drops the card handles while the window is still whole, then lets the
    // base class take down the rest.
    _effectSet.clear();
    _cells.clear();
    VQPopupWindow::dispose();
}

}
