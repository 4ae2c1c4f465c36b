/*
 * Plays a guild battle report round by round and then returns to the challenge page. `setData`
 * takes the report and loads the fight-start effect, then the atlases, after which `initUI` builds
 * the rows of all rounds. When the rows of round 0 are in place the battle is created and loads
 * its resources; then the start effect plays, and its end starts round 0. Each finished skill
 * writes its hits into the rows, and each finished round brings in the next rows, whose arrival
 * starts the next round. `_ffData`, `_battle` and the cell tables, indexed by round, are shared by
 * all these steps.
 */
#include "lumo/ui/displays/family/familyFight/FFFightPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/mp3/MP3Player.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/family/familyFight/FFBattle.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "lumo/ui/displays/family/familyFight/FFFightRoleCell.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/Strings.h"

namespace lumo::ui::displays::family::familyFight {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

constexpr const char* kAtlas = "ui_fight";
constexpr const char* kChallengePage = "0513";
// The info panel's top, this far above the stage's foot.
constexpr int kInfoRise = 80;

// Null for a missing report, a round outside it and an empty slot alike, so one test by the caller
// covers all three.
const FFFightReportRound* roundOf(const FFFightReport* report, int32_t r)
{
    if (!report || r < 0 || static_cast<size_t>(r) >= report->rounds.size())
        return nullptr;
    return report->rounds[static_cast<size_t>(r)].get();
}

// Reads the round number from the page, so `_infoRound` must be set before the info rows are
// built.
const FFFightReportRound* infoOf(const Ctx& c)
{
    const auto& page = c.owner<FFFightPage>();
    return roundOf(page.report().get(), page.infoRound());
}

// Gate 3 reads "当前：第3关"; without a round the number is 0.
std::string gateLine(const Ctx& c)
{
    const auto* round = infoOf(c);
    return runtime::str::replaceAll("当前：第{0}关", "{0}", std::to_string(round ? round->gate : 0));
}

std::string teamLine(const Ctx& c)
{
    const auto* round = infoOf(c);
    return "队伍：" + (round && round->team1 && round->team1->name ? *round->team1->name : std::string());
}

// The guild side's bonus `i` (hp, attack, defence, mana); 0 when the round lists none.
std::string bonus(const Ctx& c, size_t i)
{
    const auto* round = infoOf(c);
    // The list may be shorter than the four labels, so the index is checked for each one.
    if (!round || round->attrs->size() <= i)
        return "0";
    return std::to_string((*round->attrs)[i].toInt32());
}

double textWidth(const std::string& text) { return lumo::common::VQUtil::getTextWidth(text, fonts::FontSize::NORMAL()); }
double textHeight(const std::string& text)
{
    // Measured at the text's own width, which makes it the height of the text without wrapping.
    return lumo::common::VQUtil::getTextHeight(textWidth(text), text, fonts::FontSize::NORMAL());
}

// Makes the field as large as its text, so rows placed to its right or below it follow the real
// length of the text.
DisplayRef infoText(const std::string& text)
{
    auto field = runtime::make<engine::text::TextField>(static_cast<int32_t>(textWidth(text)),
        static_cast<int32_t>(textHeight(text)), text, "Verdana", fonts::FontSize::NORMAL(), 0xfffffe);
    field->setHAlign("left");
    return field;
}

}

// Bottom left: the stage, the guild side, and its four bonuses two by two to their right.
const FFFightPage::Row FFFightPage::kInfo[] = {
    { .name = "gate", .kind = Kind::Custom, .x = 0, .y = topFromBottom(kInfoRise),
        .bind = to<&FFFightPage::_curGuanShu>, .make = [](FFFightPage&, const Ctx& c) { return infoText(gateLine(c)); } },
    { .name = "team", .kind = Kind::Custom, .x = 0, .y = below("gate"),
        .bind = to<&FFFightPage::_curTeamName>, .make = [](FFFightPage&, const Ctx& c) { return infoText(teamLine(c)); } },
    { .name = "hp", .kind = Kind::Custom, .x = rightOf("team", 10),
        .y = alignTop("gate", 2), .bind = to<&FFFightPage::_hpIcon>,
        .make = [](FFFightPage&, const Ctx& c) -> DisplayRef { return chuangguan::bonusLabel("hp+", bonus(c, 0)); } },
    { .name = "atk", .kind = Kind::Custom, .x = rightOf("hp", 20),
        .y = alignTop("hp"), .bind = to<&FFFightPage::_atkIcon>,
        .make = [](FFFightPage&, const Ctx& c) -> DisplayRef { return chuangguan::bonusLabel("attack+", bonus(c, 1)); } },
    { .name = "def", .kind = Kind::Custom, .x = alignLeft("hp"),
        .y = below("hp", 10), .bind = to<&FFFightPage::_defIcon>,
        .make = [](FFFightPage&, const Ctx& c) -> DisplayRef { return chuangguan::bonusLabel("define+", bonus(c, 2)); } },
    { .name = "mp", .kind = Kind::Custom, .x = rightOf("def", 20),
        .y = alignTop("def"), .bind = to<&FFFightPage::_mpIcon>,
        .make = [](FFFightPage&, const Ctx& c) -> DisplayRef { return chuangguan::bonusLabel("mp+", bonus(c, 3)); } },
};

// The skip button is shown over the playing battle while the info panel stands at the foot,
// so it keeps its 10 device pixels above the panel's top rather than the stage's foot, where it
// covered the bonus figures.
const components::layout::Row<fight::SkipRoundsPage> FFFightPage::kJumpAboveInfo[] = {
    { .name = "jump", .kind = Kind::Button, .region = "qe_ui_btn_jump1", .x = centred,
        .y = fromStageBottom(dp(10) + kInfoRise), .hidden = true,
        .tap = &FFFightPage::btnTouchEventHandle, .bind = to<&SkipRoundsPage::_btnJump> },
};

FFFightPage::FFFightPage() : SkipRoundsPage(-1) {}

// Replaces the base's jump row with the raised one. The span points into a static table, so it
// stays valid.
std::span<const components::layout::Row<fight::SkipRoundsPage>> FFFightPage::jumpRows() const { return kJumpAboveInfo; }

FFFightPage::~FFFightPage() = default;

// The cast relies on `initRoundCell` being the one to fill `_cells`, with FFFightRoleCell objects.
// Neither index is checked.
FFFightRoleCell& FFFightPage::row(size_t round, size_t i) const { return static_cast<FFFightRoleCell&>(*_cells[round][i]); }

bool FFFightPage::showsBuff(int32_t round) const
{
    const auto* record = roundOf(_ffData.get(), round);
    return record && record->showBuff;
}

void FFFightPage::setData(const std::string& key, const runtime::Value& data)
{
    // Keyed data belongs to the base; only data with an empty key is taken as a replay.
    if (!key.empty())
        return SkipRoundsPage::setData(key, data);
    auto report = data.as<FFFightReport>();
    // The report may come ready made or as a plain object, which is converted here; a failed
    // conversion counts as no report.
    if (!report && data.isObject()) {
        report = runtime::make<FFFightReport>();
        if (!report->fromObject(data))
            report = nullptr;
    }
    if (!report) {
        // Returns before anything is changed, so a report already held stays in use.
        runtime::trace("[FFFightPage] a replay without a report is ignored");
        return;
    }
    _ffData = report;
    _dataChanged = true;
    setJumpRound(0);
    // A page that is cached and off the stage only stores the report, with `_dataChanged` left
    // set. Otherwise loading starts now.
    if (!inCache() || inStage) {
        initEffect();
        playMusic(_ffData ? _ffData->type : 0, false);
        // Comes after the reset to 0 above, so for this type of report the 1 is what remains.
        if (_ffData->type == FFFightReport::TYPE_LUOXULAIXI)
            setJumpRound(1);
    }
}

// Starts a playback: marks the data as taken, replaces the effect layer and the effect set, then
// loads a set with the fight-start effect as its only entry.
void FFFightPage::initEffect()
{
    _dataChanged = false;
    // The new layer has to exist before the set is made, since the set is given that layer.
    newEffectLayer();
    clearEffectSet();
    runtime::ValueArray entries;
    auto start = runtime::Value::newObject();
    start.set("effectKey", skills::effects::EffectFactory::KEY_FightStart);
    start.set("data", runtime::Value::null());
    entries.push_back(start);
    _effectSet = runtime::make<skills::effects::EffectSet>(std::move(entries), _effectBattleContainer);
    // The stop handler is set before loading begins; it is what later starts round 0.
    _effectSet->setFuncOneEffectStop(runtime::bind(this, &FFFightPage::oneEffectStopHandler));
    _effectSet->loadRes(runtime::bind(this, &FFFightPage::effectSetLoadOkHandler));
}

// The page builds only once the effect and both atlases are in, so never before a report.
void FFFightPage::effectSetLoadOkHandler()
{
    // The second loading step; the background is chosen by the report.
    loadPageAtlases(getBgId(_ffData.get()));
}

void FFFightPage::initUI()
{
    if (!_ffData)
        return;
    // The listeners and panels of the first build are still there on a later visit, so that visit
    // clears and refills instead of building everything again.
    if (_isCreated)
        return reInitUI();
    SkipRoundsPage::initUI();
    listenTouch(true);
    resetGate();
    addBackground(false);
    addJumpButton();
    ensureRolePanel();
    startJumpCounter();
    build();
    _isCreated = true;
}

// The part shared by a first build and a rebuild. It needs the role panel and empty cell tables,
// and clears `_left` so that this playback can leave the page in its turn.
void FFFightPage::build()
{
    _left = false;
    initRoundCell();
    // Moves the effect layer to the top, since children added since then would cover it.
    if (_effectBattleContainer)
        setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
    createRoleCellByRound(0);
    // Without rounds no battle would ever report its end, so the page has to leave by itself.
    if (builtRounds() == 0) {
        runtime::trace("[FFFightPage] a report without rounds returns at once");
        backToChallenge();
    }
}

// Clears the old battle before its rows, since the battle works on the cells in them. The gate,
// panel and counter are then set up anew, and `build` fills the tables from the start.
void FFFightPage::reInitUI()
{
    listenTouch(true);
    playMusic(_ffData ? _ffData->type : 0, true);
    clearBattle();
    removeFightInfo();
    disposeRows();
    resetGate();
    // The background is added again only if it is gone.
    if (!_bg)
        addBackground(true);
    ensureRolePanel();
    startJumpCounter();
    build();
    restoreJumpButton();
}

// Creates the rows of all rounds in advance, in three tables with the same round index: the row
// cells and the faces of each side. The battle later gets the two face tables as its cells.
void FFFightPage::initRoundCell()
{
    auto atlas = rowAtlas();
    for (size_t r = 0; r < _ffData->rounds.size(); ++r) {
        // The entries are added before the round is tested, so a null round leaves empty ones and
        // the later rounds keep their index.
        auto& rows = _cells.emplace_back();
        auto& left = _leftTeamCells.emplace_back();
        auto& right = _rightTeamCells.emplace_back();
        const auto& round = _ffData->rounds[r];
        if (!round)
            continue;
        const size_t n1 = round->team1 ? round->team1->members.size() : 0;
        const size_t n2 = round->team2 ? round->team2->members.size() : 0;
        // A round without buffs keeps the guild side's faces of the round before; a fighter
        // with none to keep (a first round, or more fighters than before) gets a new face.
        const Icons::value_type* kept = round->showBuff || r == 0 ? nullptr : &_leftTeamCells[r - 1];
        // Both hit point values come from `hp`, so a row starts at full strength; a missing member
        // becomes an unnamed fighter with 0.
        auto fighter = [&](const runtime::Ref<FFFightMember>& member) {
            fight::FightRoleRecord record;
            record.name = member && member->name ? *member->name : std::string();
            record.hp = record.curhp = member ? member->hp : 0;
            return record;
        };
        auto face = [&](const runtime::Ref<FFFightMember>& member) -> DisplayRef {
            return lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceIcon>(member ? member->face : 0, _poolid);
        };
        // Runs to the longer side: 3 fighters against 5 give five rows, the last two with only a
        // right side.
        for (size_t i = 0; i < n1 || i < n2; ++i) {
            fight::FightRoleData data;
            data.qishi1 = round->team1 ? round->team1->qishi : 0;
            data.qishi2 = round->team2 ? round->team2->qishi : 0;
            bool leftMove = true;
            if (i < n1) {
                data.role1 = fighter(round->team1->members[i]);
                // Keeping a face means putting the same object in this round's table too. With 3
                // faces kept from before and 4 fighters now, positions 0 to 2 reuse theirs and
                // position 3 gets a new one.
                if (kept && i < kept->size() && (*kept)[i]) {
                    left.push_back((*kept)[i]);
                    // Tells the row that its left face is already in place; `head` stays unset for
                    // it.
                    leftMove = false;
                } else {
                    data.role1->head = face(round->team1->members[i]);
                    left.push_back(data.role1->head);
                }
            }
            if (i < n2) {
                data.role2 = fighter(round->team2->members[i]);
                // The right side gets new faces in each round.
                data.role2->head = face(round->team2->members[i]);
                right.push_back(data.role2->head);
            }
            auto cell = runtime::make<FFFightRoleCell>(atlas, true, leftMove);
            cell->setData(data);
            rows.push_back(cell);
        }
    }
}

void FFFightPage::clearShownRows(int32_t round)
{
    // A round with buffs, or one that doesn't exist, empties the panel completely. Any other round
    // clears the rows through their own method and leaves them in the panel, because their left
    // faces are used again.
    const bool fresh = showsBuff(round) || !roundOf(_ffData.get(), round);
    // Goes backwards, since removing a child shifts the ones after it.
    for (int32_t i = _rolePanel->numChildren() - 1; i >= 0; --i) {
        auto child = _rolePanel->getChildAt(i);
        if (fresh)
            _rolePanel->removeChildAt(i, true);
        else if (auto* row = dynamic_cast<FFFightRoleCell*>(child.get()))
            row->remvoeDis();
    }
    // The old info goes first, because building the rows again binds new objects to the same
    // handles.
    removeFightInfo();
    _infoRound = round;
    if (roundOf(_ffData.get(), round))
        showFFFightInfo(round);
}

void FFFightPage::showFFFightInfo(int32_t round)
{
    // Set before the build, as the row makers read the round through `infoOf`.
    _infoRound = round;
    components::layout::build(*this, kInfo);
    // The info rows were added last, so the effect layer is moved back above them.
    if (_effectBattleContainer)
        setChildIndex(_effectBattleContainer.get(), numChildren() - 1);
}

// Clears exactly the handles that `kInfo` binds, so a row added there needs a line here.
void FFFightPage::removeFightInfo()
{
    using components::layout::drop;
    drop(_curGuanShu);
    drop(_curTeamName);
    drop(_hpIcon);
    drop(_atkIcon);
    drop(_defIcon);
    drop(_mpIcon);
}

void FFFightPage::roundRowsArrived(int32_t round)
{
    lumo::common::Debug::qeTrace("****所有队员就位ok,_moveRound = " + std::to_string(round));
    // Later rounds play on the battle made for round 0; if it has been cleared in the meantime,
    // nothing starts.
    if (round != 0) {
        if (_battle)
            _battle->start(round);
        return;
    }
    clearBattle();
    FFBattle::FFRounds rounds(_ffData->rounds.begin(), _ffData->rounds.end());
    // Gets the faces of all rounds at once, left side first, matching sides 1 and 2 of the record.
    _battle = runtime::make<FFBattle>(rounds, _effectBattleContainer, skills::battle::CellGrid { _leftTeamCells, _rightTeamCells });
    // All callbacks are set before loading starts, so none of them can be missed.
    _battle->setRoundOverFunc(runtime::bind(this, &FFFightPage::ffRoundOver));
    _battle->setSkillOverFunc(runtime::bind(this, &FFFightPage::ffSkillOver));
    _battle->loadRes(runtime::bind(this, &FFFightPage::battleLoadOk));
}

void FFFightPage::battleReady()
{
    lumo::common::Debug::qeTrace("****战斗资源加载完成,各个队员准备就位");
    // The battle isn't started here: the start effect plays first, and its stop handler starts
    // round 0.
    if (_effectSet)
        _effectSet->startByIndex(0);
}

// Round 0 begins once the fight-start effect is over.
void FFFightPage::oneEffectStopHandler(int32_t)
{
    if (_battle)
        _battle->start(0);
}

void FFFightPage::ffSkillOver(int32_t round, int32_t index)
{
    const auto* record = roundOf(_ffData.get(), round);
    // The index comes from the skill and points into the round's actions, so it is checked against
    // both the built rows and the record. Special rounds write no hits here.
    if (!record || record->isSpecial || round >= builtRounds() || index < 0 || static_cast<size_t>(index) >= record->fight.size())
        return;
    const auto& one = record->fight[static_cast<size_t>(index)];
    if (!one)
        return;
    writeHits<FFFightRoleCell>(round, *one);
}

void FFFightPage::ffRoundOver(int32_t round)
{
    if (!_battle)
        return;
    // Rounds count from 0: of three, round 2 is the last, as 2 >= 3 - 1, and rounds 0 and 1 bring
    // in the next rows.
    if (round >= _battle->roundNum() - 1)
        return lastRoundOver();
    createRoleCellByRound(round + 1);
}

// The music and the skip allowance stay as they are.
void FFFightPage::lastRoundOver()
{
    // The effect set and battle are cleared before leaving, so neither calls back while the page
    // change is pending.
    clearEffectSet();
    clearBattle();
    backToChallenge();
}

void FFFightPage::backToChallenge()
{
    // Several paths can end a playback, but only the first opens the challenge page; `build`
    // clears the flag for the next one.
    if (_left)
        return;
    _left = true;
    // Out of the battle's own callback before the page goes.
    callater([] { openPage(kChallengePage); });
}

int32_t FFFightPage::damageType() const { return _ffData ? _ffData->type : 0; }

runtime::Ref<engine::textures::TextureAtlas> FFFightPage::rowAtlas() { return getAtlas(kAtlas); }

// Ends the playback early: it starts the background music and changes the skip allowance, then
// clears and leaves as the last round does.
void FFFightPage::showResultPage()
{
    lumo::common::mp3::MP3Player::getInstance().playMp3("bg", true);
    setJumpRound(4);
    clearEffectSet();
    clearBattle();
    backToChallenge();
}

void FFFightPage::disposeView()
{
    disposePlayback();
}

void FFFightPage::addToCache()
{
    // The base caches the page first; then the playback is released and the jump button parked for
    // `restoreJumpButton` to bring back.
    SkipRoundsPage::addToCache();
    disposeView();
    parkJumpButton();
}

void FFFightPage::dispose()
{
    // The page's own parts go before the base is disposed of, while the objects they hang on still
    // exist.
    removeFightInfo();
    disposeJumpButton();
    dropRolePanel();
    disposeView();
    SkipRoundsPage::dispose();
}

}
