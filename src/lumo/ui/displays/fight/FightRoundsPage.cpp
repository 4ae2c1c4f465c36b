/*
 * Runs a fight of up to three rounds from a report: it builds the rows, shows one round's rows at
 * a time and lets the battle's callbacks drive the HP and the change of rounds. initRoundCell
 * fills three parallel lists (rows, left faces, right faces) that share their round index, and
 * createBattle hands the faces to the battle, so the rows have to be built first. The arrival of
 * the rows and the loading of the battle finish independently; each sets its flag and then calls a
 * hook of the derived page. Round indexes count from 0, while the result's round is a count.
 */
#include "lumo/ui/displays/fight/FightRoundsPage.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportDamage.h"
#include "lumo/net/data/fight/FightReportOne.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/fight/FightRoleCell.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::fight {

using lumo::common::Constants;
using net::data::fight::FightMember;
using skills::effects::EffectFactory;

namespace {

// Units before scaling. The pitch only serves to centre the stack; the rows themselves are spaced
// by their real height plus the gap.
constexpr double kRowPitch = 110;
constexpr double kRowGap = 2;
constexpr int32_t kRowDelayMs = 100;

}

FightRoundsPage::FightRoundsPage(int32_t bgType) : UIWindow(bgType)
{
    // The face icons draw when their textures come; nothing waits for them.
    _poolid = bag().pool();
}

FightRoundsPage::~FightRoundsPage() = default;

runtime::ValueArray FightRoundsPage::effectList()
{
    runtime::ValueArray list;
    auto add = [&](int32_t key, runtime::Value data) {
        auto entry = runtime::Value::newObject();
        entry.set("effectKey", key);
        entry.set("data", std::move(data));
        list.push_back(entry);
    };
    add(EffectFactory::KEY_FightStart, runtime::Value::null());
    for (int32_t round = 0; round < 3; ++round)
        add(EffectFactory::KEY_RoundStart, round);
    return list;
}

// Appends to the lists, so rows of an earlier report have to be removed with disposeRows first.
void FightRoundsPage::initRoundCell(bool withMomentum, bool hideBossHp)
{
    if (!_data)
        return;
    // The smallest of the three wins: a result of 2 rounds with 3 recorded gives 2, and a report
    // without a result gives no rows at all.
    const auto limit = std::min<size_t>({ static_cast<uint32_t>(_data->result ? _data->result->round : 0), 3,
        _data->rounds.size() });
    auto atlas = rowAtlas();
    for (size_t r = 0; r < limit; ++r) {
        // The lists get their entry before the round is checked, so a null round leaves empty
        // lists and later rounds keep their index.
        auto& rowList = _cells.emplace_back();
        auto& left = _leftTeamCells.emplace_back();
        auto& right = _rightTeamCells.emplace_back();
        const auto& round = _data->rounds[r];
        if (!round)
            continue;
        const auto& team1 = round->team1;
        const auto& team2 = round->team2;
        const size_t n1 = team1 ? team1->members.size() : 0;
        const size_t n2 = team2 ? team2->members.size() : 0;
        auto fighter = [&](const runtime::Ref<FightMember>& member, bool hidden) {
            FightRoleRecord record;
            const int32_t face = member ? member->face : 0;
            record.name = member && member->name ? *member->name : std::string();
            // A hidden fighter keeps both HP values unset, which the row shows as "?" before and
            // after hits. A null member gets an empty name and 0 HP.
            if (!hidden)
                record.hp = record.curhp = member ? member->hp : 0;
            record.head = lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceIcon>(face, _poolid);
            return record;
        };
        // Runs to the larger team: 3 against 5 gives 5 rows, the last two with a right fighter
        // only. Row i holds member i of both teams, which is what lets a hit's position pick its
        // row.
        for (size_t i = 0; i < n1 || i < n2; ++i) {
            FightRoleData row;
            if (withMomentum) {
                row.qishi1 = team1 ? team1->qishi : 0;
                row.qishi2 = team2 ? team2->qishi : 0;
            }
            if (i < n1) {
                row.role1 = fighter(team1->members[i], false);
                left.push_back(row.role1->head);
            }
            if (i < n2) {
                row.role2 = fighter(team2->members[i], hideBossHp);
                right.push_back(row.role2->head);
            }
            // The rows must be sliding ones: a row that does not slide never calls back, and the
            // round would never count as arrived.
            auto cell = runtime::make<FightRoleCell>(atlas, true);
            cell->setData(row);
            rowList.push_back(cell);
        }
    }
}

void FightRoundsPage::createRoleCellByRound(int32_t round)
{
    if (!_rolePanel)
        return;
    // Comes before the range check, so a round without built rows still empties the panel.
    clearShownRows(round);
    if (round < 0 || round >= builtRounds())
        return;
    const auto& rows = _cells[static_cast<size_t>(round)];
    const double u = Constants::uiScale();
    const int32_t k = static_cast<int32_t>(rows.size());
    // Half of the free height, as a whole number. For 3 rows at u = 1 the stack is 2 * 2 + 3 * 110
    // = 334 high; on a stage of 960 it starts at 626 / 2 = 313.
    const double top = runtime::ecma::toInt32(Constants::StageHeight - ((k - 1) * kRowGap * u + k * kRowPitch * u)) >> 1;
    // The counters are set before any row starts, since onCellMoveEnd compares against them.
    _totalMoveCount = k;
    _moveEndNum = 0;
    _moveRound = round;
    for (int32_t i = 0; i < k; ++i) {
        const auto& cell = rows[static_cast<size_t>(i)];
        cell->setY(top + i * (kRowGap * u + cell->height()));
        // Each row starts 100 ms after the one above: with 3 rows and a slide of 0.6 seconds, the
        // last arrives after about 800 ms.
        cell->startMoveAni(i * kRowDelayMs, i, runtime::bind(this, &FightRoundsPage::onCellMoveEnd));
        _rolePanel->addChild(cell);
    }
    // A round without fighters has nothing to wait for.
    if (k == 0)
        rowsArrived(round);
}

// Expects a panel to exist; createRoleCellByRound checks that before calling. Removing a child
// moves the others down, so index 0 is taken until none is left.
void FightRoundsPage::clearShownRows(int32_t)
{
    while (_rolePanel->numChildren() > 0)
        _rolePanel->removeChildAt(0, true);
}

// Rows are counted, not identified, so the order in which they arrive does not matter. With 3 rows
// the first two calls return and the third reports the round.
void FightRoundsPage::onCellMoveEnd(int32_t)
{
    ++_moveEndNum;
    if (_moveEndNum != _totalMoveCount)
        return;
    rowsArrived(_moveRound);
}

void FightRoundsPage::rowsArrived(int32_t round)
{
    // The flag is set before the hook runs, so the derived page already sees roundArrived as true
    // for this round.
    if (round >= 0 && round < 3)
        _aryMoveEndOK[static_cast<size_t>(round)] = true;
    lumo::common::Debug::qeTrace("[fight] rows of round " + std::to_string(round) + " arrived");
    roundRowsArrived(round);
}

void FightRoundsPage::createBattle(const runtime::Ref<engine::display::DisplayObjectContainer>& container)
{
    if (!_data)
        return;
    // Only the rounds that have row lists are passed on, so the battle is not given a round the
    // page cannot show.
    skills::Battle::Rounds rounds(_data->rounds.begin(), _data->rounds.begin() + builtRounds());
    _battle = runtime::make<skills::Battle>(std::move(rounds), container,
        skills::battle::CellGrid { _leftTeamCells, _rightTeamCells });
    // The handlers are in place before loading begins, so they are ready however soon the battle
    // loads.
    _battle->setRoundOverFunc(runtime::bind(this, &FightRoundsPage::battRoundOverHandler));
    _battle->setSkillOverFunc(runtime::bind(this, &FightRoundsPage::battleSkillOverHandler));
    _battle->loadRes(runtime::bind(this, &FightRoundsPage::battleLoadOk));
}

void FightRoundsPage::battleLoadOk()
{
    _batlleLoadOK = true;
    lumo::common::Debug::qeTrace("[fight] battle loaded");
    battleReady();
}

void FightRoundsPage::battleSkillOverHandler(int32_t round, int32_t index)
{
    // writeHits indexes _cells without a check of its own, so the round has to be tested against
    // the built rounds here. Special rounds write no hits.
    if (!_data || round < 0 || static_cast<size_t>(round) >= _data->rounds.size() || round >= builtRounds())
        return;
    const auto& record = _data->rounds[static_cast<size_t>(round)];
    if (!record || record->isSpecial || index < 0 || static_cast<size_t>(index) >= record->fight.size())
        return;
    const auto& one = record->fight[static_cast<size_t>(index)];
    if (!one)
        return;
    writeHits<FightRoleCell>(round, *one);
}

void FightRoundsPage::battRoundOverHandler(int32_t round)
{
    if (!_battle)
        return;
    // The last round is the smaller of both counts less one. With 2 rounds, round 0 brings in the
    // second round's rows and round 1 ends the fight; with a single round, round 0 already ends
    // it.
    if (round >= std::min(_battle->roundNum(), builtRounds()) - 1) {
        lastRoundOver();
        return;
    }
    if (round == 0)
        showmemberRound2();
    else if (round == 1)
        showmemberRound3();
}

// The result's count is compared with 2, but the index passed is 1, because rows are indexed from
// 0.
void FightRoundsPage::showmemberRound2()
{
    if (_data && _data->result && _data->result->round >= 2)
        createRoleCellByRound(1);
}

void FightRoundsPage::showmemberRound3()
{
    if (_data && _data->result && _data->result->round >= 3)
        createRoleCellByRound(2);
}

void FightRoundsPage::resetGate()
{
    _batlleLoadOK = false;
    _aryMoveEndOK = { false, false, false };
}

void FightRoundsPage::clearBattle()
{
    if (!_battle)
        return;
    // The member is emptied before the battle is stopped, so a round end reported while stopping
    // finds no battle in battRoundOverHandler and brings in no new rows. The local reference keeps
    // the battle alive until clear returns.
    auto battle = std::move(_battle);
    _battle = nullptr;
    battle->stop();
    battle->clear();
}

void FightRoundsPage::clearEffectSet()
{
    if (!_effectSet)
        return;
    auto set = std::move(_effectSet);
    _effectSet = nullptr;
    set->clear();
}

void FightRoundsPage::freshLayer(runtime::Ref<engine::display::Sprite>& held)
{
    components::layout::drop(held);
    held = runtime::make<engine::display::Sprite>();
    addChild(held);
}

// A layer already held keeps its place among the page's children; only a new one goes on top.
void FightRoundsPage::ensureLayer(runtime::Ref<engine::display::Sprite>& held)
{
    if (!held)
        freshLayer(held);
}

void FightRoundsPage::disposeRows()
{
    for (auto& round : _cells)
        for (auto& cell : round)
            if (cell)
                cell->removeFromParent(true);
    for (auto* side : { &_leftTeamCells, &_rightTeamCells })
        for (auto& round : *side)
            for (auto& icon : round)
                if (icon)
                    icon->removeFromParent(true);
    // The three lists are emptied together, because they share the round index. Afterwards
    // builtRounds is 0, and asking for a round's rows only clears the panel.
    _cells.clear();
    _leftTeamCells.clear();
    _rightTeamCells.clear();
}

}
