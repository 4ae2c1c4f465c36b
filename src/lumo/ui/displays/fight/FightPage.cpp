/*
 * Plays a fight report from the opening effects to the page or window that follows the fight. A
 * new report first loads its effects, then the atlases for its background; the page is built once
 * and reset on later showings. Arriving rows start an effect, and the end of that effect starts
 * the round's battle, with the first-move badge shown before round 0. After the last round a
 * delayed tick leads to showResultPage, which chooses the way out by report type and acts only
 * once for each showing.
 */
#include "lumo/ui/displays/fight/FightPage.h"

#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/fight/FightRoleCell.h"
#include "lumo/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"

namespace lumo::ui::displays::fight {

using lumo::common::Constants;
using namespace components::layout::vocabulary;
using net::data::fight::FightReport;

namespace {

constexpr const char* kAtlas = "ui_fight";

// Reads the side that createQiShiSp stores just before it builds the kQiShi table, so these tests
// mean something only during that build.
bool sideTwo(const Ctx& c) { return c.owner<FightPage>().qishiSide() == 2; }
bool sideOne(const Ctx& c) { return !sideTwo(c); }

}

const FightPage::Row FightPage::kBadge[] = {
    { .name = "xianshou", .region = "xianshou", .hidden = true, .bind = to<&FightPage::_xianshouImg> },
};

// One momentum display: the side's plate, the momentum icon sticking out above it, the value
// and the side's name; the right side's is mirrored.
const FightPage::Row FightPage::kQiShi[] = {
    { .name = "bg", .region = "qishi_bg", .x = 0, .y = 0, .when = sideOne },
    { .name = "bg", .region = "qishi_bg2", .x = 0, .y = 0, .when = sideTwo },
    { .name = "icon", .region = "qishi",
        .x = [](const Ctx& c) { return sideTwo(c) ? c["bg"].width() - c.it().width() - 10 * c.u : 10 * c.u; },
        .y = [](const Ctx& c) { return -0.5 * c.it().height(); } },
    { .name = "value", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xfffffe, .hAlign = "left", .vAlign = "top",
        .width = 100, .height = 45, .x = rightOf("icon"), .y = 2, .when = sideOne },
    // The right side's icon stands at the plate's right end: its value ends at the icon's left
    // edge, mirroring the left side's, rather than on the icon against the screen's edge.
    { .name = "value", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xfffffe, .hAlign = "right", .vAlign = "top",
        .width = 100, .height = 45, .x = leftOf("icon"), .y = 2, .when = sideTwo },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xfffffe, .hAlign = "left", .vAlign = "bottom",
        .width = 270, .height = 45, .x = 0, .y = below("icon"), .when = sideOne },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xfffffe, .hAlign = "right", .vAlign = "bottom",
        .width = 270, .height = 45, .x = 0, .y = below("icon"), .when = sideTwo },
};

FightPage::FightPage() : SkipRoundsPage(-1) {}

FightPage::~FightPage() = default;

// A null report counts as type 0 and gets the common picture, as does a type without a branch
// here, such as an arena fight.
std::string FightPage::getBgId(const FightReport* report)
{
    const int32_t type = report ? report->type : 0;
    if (type == FightReport::TYPE_BATTLE_FIGHT)
        return "xuezhan";
    if (type == FightReport::TYPE_LUOXULAIXI)
        return "luoxulaixi";
    if (type == FightReport::TYPE_QUEST) {
        // A chapter outside the table (or none) falls back to the common picture.
        const auto& war = warData();
        const auto chapter = report->extra.isObject() ? report->extra["chapter"] : runtime::Value();
        const auto id = war && chapter.isNumber() ? war->getBgId(chapter.toInt32()) : runtime::Value();
        if (id.isString() && !id.asString().empty())
            return id.asString();
    }
    return "xianren";
}

// Accepts a ready report or a plain object, which is read into a new report. Anything else gives
// null.
runtime::Ref<FightReport> FightPage::reportFrom(const runtime::Value& data)
{
    auto report = data.as<FightReport>();
    if (!report && data.isObject()) {
        report = runtime::make<FightReport>();
        report->fromObject(data);
    }
    return report;
}

// A non-empty key belongs to the base page. Data that yields no report leaves the current one in
// place.
void FightPage::setData(const std::string& key, const runtime::Value& data)
{
    if (!key.empty())
        return SkipRoundsPage::setData(key, data);
    auto report = reportFrom(data);
    if (!report)
        return;
    const auto previous = _data;
    _data = report;
    _dataChanged = true;
    // A page that is cached and off stage only stores the report and leaves _dataChanged set;
    // effects, music and the jump round wait.
    if (!inCache() || inStage) {
        initEffect();
        playMusic(_data ? _data->type : 0, false);
        if (_data && _data->type == FightReport::TYPE_LUOXULAIXI)
            setJumpRound(14);
        else if (_data && _data->type == FightReport::TYPE_KUAFU_ZHANKUANG)
            setJumpRound(6);
    }
    // The background is dropped only when the picture changes, for example from "xianren" to
    // "xuezhan"; reInitUI then adds the new one. The old report is held in a local because _data
    // already points to the new one.
    if (previous && _bg && getBgId(previous.get()) != getBgId(_data.get()))
        components::layout::drop(_bg);
}

// The layer has to exist before the effect set, which is given the container to draw in. The stop
// handler is set before loading starts, so it is in place for the first effect.
void FightPage::initEffect()
{
    _dataChanged = false;
    newEffectLayer();
    // The earlier fight's effects must not report into the new one.
    clearEffectSet();
    _effectSet = runtime::make<skills::effects::EffectSet>(effectList(), _effectBattleContainer);
    _effectSet->setFuncOneEffectStop(runtime::bind(this, &FightPage::oneEffectStopHandler));
    _effectSet->loadRes(runtime::bind(this, &FightPage::effectSetLoadOkHandler));
}

// The atlases follow the effects because the background to load depends on the report's type.
void FightPage::effectSetLoadOkHandler()
{
    loadPageAtlases(getBgId(_data.get()));
}

// The full build runs once. Since _isCreated stays set when the page is cached, a later showing
// goes through reInitUI and reuses what is still there.
void FightPage::initUI()
{
    if (_isCreated)
        return reInitUI();
    SkipRoundsPage::initUI();
    listenTouch(true);
    resetGate();
    _routes = 0;
    addBackground(false);
    components::layout::build(*this, kBadge, { .atlas = getAtlas(kAtlas) });
    addJumpButton();
    ensureRolePanel();
    startJumpCounter();
    build();
    _isCreated = true;
}

void FightPage::build()
{
    initRoundCell(true, _data && _data->type == FightReport::TYPE_LUOXULAIXI);
    // Raises the effects above the background, badge and button added before them.
    if (_effectBattleContainer)
        setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
    createBattle(_effectBattleContainer);
    createRoleCellByRound(0);
    if (builtRounds() == 0) {
        // Nothing to play: the fight is over as soon as it is shown.
        lastRoundOver();
    }
}

// Clears the battle, rows and momentum plates of the last fight before building again, and resets
// _routes so that this fight can lead to its own result. The background and badge may have been
// dropped meanwhile, so each is rebuilt only if missing.
void FightPage::reInitUI()
{
    listenTouch(true);
    playMusic(_data ? _data->type : 0, true);
    clearBattle();
    disposeRows();
    removeQiShiViews();
    resetGate();
    _routes = 0;
    if (!_bg)
        addBackground(true);
    if (!_xianshouImg)
        components::layout::build(*this, kBadge, { .atlas = getAtlas(kAtlas) });
    else
        _xianshouImg->setVisible(false);
    ensureRolePanel();
    startJumpCounter();
    build();
    restoreJumpButton();
}

// The effects go first, so none of them can stop later and start a battle that has been cleared.
void FightPage::skipFightScene()
{
    clearEffectSet();
    clearBattle();
}

// Rounds 0, 1 and 2 open with effects 0, 2 and 3; later rounds start none here. Round 0 also needs
// the battle loaded. If its rows arrive first, battleReady starts the effect instead.
void FightPage::roundRowsArrived(int32_t round)
{
    if (!_effectSet)
        return;
    if (round == 0) {
        if (_batlleLoadOK)
            _effectSet->startByIndex(0);
    } else if (round == 1) {
        _effectSet->startByIndex(2);
    } else if (round == 2) {
        _effectSet->startByIndex(3);
    }
}

// The other half of the round 0 check: whichever of the rows and the battle is ready last starts
// effect 0, so it starts with both in place.
void FightPage::battleReady()
{
    if (_aryMoveEndOK[0] && _effectSet)
        _effectSet->startByIndex(0);
}

// Effect 0 leads to effect 1, and effect 1 to the badge, whose animation starts battle round 0.
// Effects 2 and 3 start battle rounds 1 and 2 directly.
void FightPage::oneEffectStopHandler(int32_t index)
{
    switch (index) {
    case 0:
        if (_effectSet)
            _effectSet->startByIndex(1);
        break;
    case 1:
        xianshouAni();
        break;
    case 2:
        if (_battle)
            _battle->start(1);
        break;
    case 3:
        if (_battle)
            _battle->start(2);
        break;
    default:
        break;
    }
}

// The result waits RESULT_DELAY_TICKS ticks. The listener must name the same method that
// showResultPage and addToCache remove, or the tick would stay pending.
void FightPage::lastRoundOver()
{
    clearBattle();
    bag().tick(runtime::listener(this, &FightPage::showResultPage), true, RESULT_DELAY_TICKS);
}

int32_t FightPage::damageType() const
{
    return _data ? _data->type : 0;
}

runtime::Ref<engine::textures::TextureAtlas> FightPage::rowAtlas()
{
    return getAtlas(kAtlas);
}

void FightPage::showResultPage()
{
    // Cancels the delayed tick in case this call came by another way. The _routes test then stops
    // a repeated call from switching pages twice.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &FightPage::showResultPage));
    if (_routes > 0 || !_data || isDisposed())
        return;
    ++_routes;
    lumo::common::mp3::MP3Player::getInstance().playMp3("bg", true);
    auto ui = shell();
    if (!ui)
        return;
    // The switch may dispose this page: everything needed afterwards is held here.
    const auto report = _data;
    const runtime::Value value(report);
    if (report->type == FightReport::TYPE_KUAFU_ZHANKUANG) {
        setJumpRound(4);
        skipFightScene();
        ui->swapPage("05");
        return;
    }
    // This type stays on the page and only asks for the prize to be shown.
    if (report->type == FightReport::TYPE_LUOXULAIXI) {
        const auto& center = SkipRoundsPage::center();
        if (center && center->luoxuData)
            center->luoxuData->showPrizeNow();
        return;
    }
    const auto& setting = game::GlobalVars::setting;
    if (setting && setting->openCJFP) {
        if (report->type == FightReport::TYPE_SKILL_ROBBERY) {
            const auto& center = SkipRoundsPage::center();
            const auto canjuan = center ? center->canjuanData : nullptr;
            const auto result = canjuan ? canjuan->canjuanResult : runtime::Value();
            // Without a robbery result there is nothing to count: show the plain result.
            if (!canjuan || !result.isObject()) {
                ui->createFightResultView(value);
                return;
            }
            // Counts a win that brought a piece. With curSkillGot at 2 and curSkillTotal at 3,
            // such a win makes them equal, so the page does not switch to "0401"; delayed pop-ups
            // are released either way.
            if (result["win"].toInt32() == 1 && result["canjuan_id"].toInt32() != 0)
                ++canjuan->curSkillGot;
            if (canjuan->curSkillGot != canjuan->curSkillTotal)
                ui->swapPage("0401");
            common::VQPopUpManager::popDelay();
            return;
        }
        if (report->type == FightReport::TYPE_ARENA_FIGHT) {
            // The page switches first and the window is added after it, which is why the report
            // was copied to a local above.
            ui->swapPage("05");
            const bool won = report->result && report->result->winner == 1;
            common::VQPopUpManager::addPopUp(runtime::make<pop::CanJuanSuccessPopWindow2>(
                runtime::Value(runtime::make<net::data::canjuan::CanjuanRobRes>()), value, won, false), true);
            return;
        }
    }
    ui->createFightResultView(value);
}

// Compares the momentum in the first row of round 0. A tie, such as 50 against 50, goes to the
// left, and so does a missing row.
bool FightPage::leftMovesFirst() const
{
    if (_cells.empty() || _cells[0].empty() || !_cells[0][0]->data())
        return true;
    const auto& row = *_cells[0][0]->data();
    return row.qishi1 >= row.qishi2;
}

// Builds the momentum plates, then shrinks the badge from double size to normal beside the first
// row of the side that moves first. Without a badge there is no tween to wait for, so the battle
// starts at once.
void FightPage::xianshouAni()
{
    createQiShiView();
    auto badge = _xianshouImg.ref();
    if (!badge) {
        if (_battle)
            _battle->start(0);
        return;
    }
    badge->setVisible(true);
    const double u = Constants::uiScale();
    const size_t k = _cells.empty() ? 0 : _cells[0].size();
    // Top of the centred column of rows, each 110 units high with gaps of 2. With 5 rows, a unit
    // of 1 and a stage height of 1000, the column is 558 high and its top is at 221. Subtracting
    // 1.0 keeps the sum in doubles, so zero rows cannot wrap around.
    const double top = (Constants::StageHeight - ((k - 1.0) * 2 * u + k * 110 * u)) * 0.5;
    if (k > 0) {
        const bool left = leftMovesFirst();
        const auto& icons = left ? _leftTeamCells : _rightTeamCells;
        if (!icons.empty() && !icons[0].empty() && icons[0][0])
            badge->setX(left ? icons[0][0]->x() + 60 * u : icons[0][0]->x() - badge->width() + 20 * u);
        badge->setY(top);
    }
    badge->setScale(2 * u);
    auto tween = runtime::make<engine::animation::Tween>(badge, 0.5, engine::animation::Transitions::EASE_IN_OUT);
    tween->animate("scale", u);
    tween->setOnComplete(runtime::bind(this, [this] { onXianShouImgAnimationComplete(); }));
    bag().tween(tween);
}

void FightPage::onXianShouImgAnimationComplete()
{
    // Moving the badge to the plate is put off to a later call, while the battle starts right
    // here.
    callater([this] { xianshou(); });
    if (_battle)
        _battle->start(0);
}

// Moves the badge to 10 units above the origin of the plate of the side that moves first. It stays
// where it is if that side has no plate.
void FightPage::xianshou()
{
    auto badge = _xianshouImg.ref();
    if (!badge)
        return;
    const auto& display = leftMovesFirst() ? _team1QiShi : _team2QiShi;
    if (display)
        badge->setY(display->y() - 10 * Constants::uiScale());
}

void FightPage::removeQiShiViews()
{
    for (auto* view : { &_team1QiShi, &_team2QiShi })
        components::layout::drop(*view);
}

// The plates come from the first round alone, and a team without a name gets none.
void FightPage::createQiShiView()
{
    if (!_data || _data->rounds.empty() || !_data->rounds[0])
        return;
    const auto& round = _data->rounds[0];
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    const double H = Constants::StageHeight;
    for (int32_t side = 1; side <= 2; ++side) {
        const auto& team = side == 1 ? round->team1 : round->team2;
        if (!team || !team->name || team->name->empty())
            continue;
        auto& view = side == 1 ? _team1QiShi : _team2QiShi;
        components::layout::drop(view);
        view = createQiShiSp(team->qishi, *team->name, side);
        // Inserts the plate at the badge's index, which puts it beneath the badge. A badge that is
        // not a child could give a negative index, hence the clamp to 0.
        const int32_t index = _xianshouImg ? getChildIndex(_xianshouImg.get()) : numChildren();
        addChildAt(view, std::max(0, index));
        view->setX(side == 1 ? 0 : W - view->width());
        view->setY(H - view->height() + 32 * u);
    }
    if (_effectBattleContainer)
        setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
    // The effect layer was just moved to the top, so the badge goes directly under it: with 12
    // children, the layer is at 11 and the badge at 10.
    if (_xianshouImg)
        setChildIndex(_xianshouImg.get(), numChildren() - 2);
}

runtime::Ref<engine::display::Sprite> FightPage::createQiShiSp(int32_t qishi, const std::string& name, int32_t side)
{
    auto sprite = runtime::make<engine::display::Sprite>();
    // Must be set before the build, because the rows choose their left or right variant by it.
    _qishiSide = side;
    auto built = components::layout::build(*this, kQiShi, { .atlas = getAtlas(kAtlas), .root = sprite.get() });
    // In a quest the right side's momentum is shown as "?" instead of its number.
    const bool hidden = side == 2 && _data && _data->type == FightReport::TYPE_QUEST;
    if (auto value = std::dynamic_pointer_cast<engine::text::TextField>(built["value"]))
        value->setText(hidden ? "?" : std::to_string(qishi));
    if (auto text = std::dynamic_pointer_cast<engine::text::TextField>(built["name"])) {
        // Keeps at most the first 16 characters of the name.
        text->setText(runtime::str::substring(name, 0, 16));
        if (text->width() > sprite->width())
            text->setWidth(sprite->width());
    }
    return sprite;
}

// The local reference keeps the badge alive after the field is cleared, until it has been removed
// from its parent.
void FightPage::disposeView()
{
    if (auto badge = _xianshouImg.ref()) {
        _xianshouImg = nullptr;
        badge->removeFromParent(true);
    }
    disposePlayback();
}

// The pending result tick is removed so that a cached page cannot switch pages later. The jump
// button is only parked, and reInitUI restores it.
void FightPage::addToCache()
{
    SkipRoundsPage::addToCache();
    disposeView();
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &FightPage::showResultPage));
    parkJumpButton();
}

// Unlike caching, this disposes of the jump button and drops the role panel. The page's own views
// go before the base class is disposed.
void FightPage::dispose()
{
    removeQiShiViews();
    disposeJumpButton();
    dropRolePanel();
    disposeView();
    SkipRoundsPage::dispose();
}

}
