/*
 * Plays scripted fights by turning built-in tables into report records for the base page. setData
 * picks the fight and loads an effect set; the load handler then either builds the fight at once
 * or loads the atlases that lead to initUI. In each round a timer calls speak until the round's
 * lines are used up, speak starts the opening effect, and oneEffectStopHandler answers the end of
 * that effect by starting the battle round. Rounds, talk groups and effects are matched by index,
 * so the tables must stay in step.
 */
#include "lumo/ui/displays/fight/StoryFightPage.h"

#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportDamage.h"
#include "lumo/net/data/fight/FightReportOne.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/Battle.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/fight/FightSpeekText.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/display/Image.h"

namespace lumo::ui::displays::fight {

using namespace components::layout::vocabulary;
using net::data::makeRecord;
using namespace net::data::fight;

namespace {

constexpr const char* kStoryAtlas = "ui_fight";
constexpr const char* kStoryBg = "ui_game_start_bg";

// The story's cast: the same two heroes in both fights.
struct Cast {
    int32_t face;
    const char* name;
};
constexpr Cast kHaiFeng { 52010004, "海风" };
constexpr Cast kAJiang { 52020027, "阿桨" };
constexpr Cast kHeiFan { 52010015, "黑帆" };
constexpr Cast kTieGou { 52010002, "铁钩" };
constexpr Cast kDuYan { 52010003, "独眼" };

struct Fighter {
    Cast who;
    int32_t hp;
    int32_t mp;
};
struct Hit {
    int32_t pos;
    int32_t damage;
};
// Teams are numbered 1 and 2, but fromPos and each hit's pos are zero-based places in the team
// lists of the same round.
struct Action {
    int32_t fromTeam, fromPos, skill, toTeam;
    std::vector<Hit> hits;
};
struct StoryRound {
    bool isSpecial;
    std::vector<Fighter> team1;
    std::vector<Fighter> team2;
    std::vector<Action> fight;
};

const std::vector<StoryRound>& fight1()
{
    // The hits lead over to the second fight: 2330 - 650 = 1680 and 2980 - 370 = 2610 are the HP
    // with which these two open fight2.
    static const std::vector<StoryRound> rounds {
        { false, { { kHaiFeng, 2330, 0 } }, { { kHeiFan, 2980, 0 } },
            { { 1, 0, 21010020, 2, { { 0, 370 } } }, { 2, 0, 21020003, 1, { { 0, 650 } } } } },
    };
    return rounds;
}

// Each round starts from the HP the one before left.
const std::vector<StoryRound>& fight2()
{
    // The HP are typed in, not computed, so a changed hit means changing the next round too. For
    // kHaiFeng, 1680 - 760 - 450 = 470 opens round two, and 470 - 450 = 20 opens round three. A
    // fighter brought to zero or below, such as kAJiang with 300 - 450, is left out of the next
    // list.
    static const std::vector<StoryRound> rounds {
        { false, { { kHaiFeng, 1680, 0 }, { kAJiang, 1060, 0 } },
            { { kHeiFan, 2610, 0 }, { kTieGou, 1680, 0 }, { kDuYan, 1680, 0 } },
            { { 1, 0, 21010021, 2, { { 0, 320 } } }, { 2, 1, 21020001, 1, { { 0, 760 }, { 1, 760 } } },
                { 2, 0, 21010014, 1, { { 0, 450 } } }, { 1, 1, 21010015, 2, { { 1, 640 } } } } },
        { false, { { kHaiFeng, 470, 0 }, { kAJiang, 300, 0 } },
            { { kHeiFan, 2290, 0 }, { kTieGou, 1040, 0 }, { kDuYan, 1680, 0 } },
            { { 1, 0, 21020004, 2, { { 0, 1680 }, { 1, 1680 }, { 2, 1680 } } },
                { 2, 0, 21020005, 1, { { 0, 450 }, { 1, 450 } } }, { 1, 0, 21010001, 2, { { 0, 550 } } } } },
        { true, { { kHaiFeng, 20, 80 } }, { { kHeiFan, 60, 100 } }, {} },
    };
    return rounds;
}

// The talk before each round: who speaks (side 1 or 2, position) and the line.
const StoryFightPage::TalkGroups& talks1()
{
    // The first number of a row is the zero-based place in the team and the second is the side, so
    // { 0, 2 } is the first fighter of side 2.
    static const StoryFightPage::TalkGroups groups {
        { { 0, 1, "前面的船，收帆受检！" }, { 0, 2, "哈，就凭你这条小舢板？" }, { 0, 1, "小舢板也能撞沉大船。" },
            { 0, 2, "好大的口气，来吧！" } },
    };
    return groups;
}

const StoryFightPage::TalkGroups& talks2()
{
    // One group for each round of fight2, in the same order. speak finds the group by round
    // number; a round without a group would stop the talk and never start its opening effect.
    static const StoryFightPage::TalkGroups groups {
        { { 1, 2, "老大，又有人来送死了。" }, { 2, 2, "两个人？够我们热热身。" } },
        { { 0, 2, "你们撑不了多久。" }, { 0, 1, "阿桨，稳住，跟我上！" }, { 0, 2, "一起上也没用！" },
            { 0, 1, "那就试试这一招！" } },
        { { 0, 1, "只剩我们两个了。" }, { 0, 2, "你还站得起来？" }, { 0, 1, "这一局，我赢定了。" } },
    };
    return groups;
}

// Makes new records on each call, so a fight played from them leaves the static tables as they
// are. The teams are filled straight away, which relies on makeRecord delivering a round with
// team1 and team2 in place.
StoryFightPage::Rounds build(const std::vector<StoryRound>& table)
{
    StoryFightPage::Rounds rounds;
    for (const auto& source : table) {
        auto round = makeRecord<FightReportRound>();
        round->isSpecial = source.isSpecial;
        for (int side = 1; side <= 2; ++side) {
            auto& team = side == 1 ? round->team1 : round->team2;
            for (const auto& fighter : side == 1 ? source.team1 : source.team2) {
                auto member = makeRecord<FightMember>();
                member->face = fighter.who.face;
                member->name = fighter.who.name;
                member->hp = fighter.hp;
                member->mp = fighter.mp;
                // The order of adding is what gives a fighter the position that the actions refer
                // to.
                team->members.push_back(member);
            }
        }
        for (const auto& action : source.fight) {
            auto one = makeRecord<FightReportOne>();
            one->fromTeam = action.fromTeam;
            one->fromPos = action.fromPos;
            one->skill = action.skill;
            one->toTeam = action.toTeam;
            for (const auto& hit : action.hits) {
                auto damage = makeRecord<FightReportDamage>();
                damage->pos = hit.pos;
                damage->damage = hit.damage;
                one->toList.push_back(damage);
            }
            round->fight.push_back(one);
        }
        rounds.push_back(round);
    }
    return rounds;
}

}

const StoryFightPage::Row StoryFightPage::kBackground[] = {
    { .name = "bg", .kind = Kind::Custom, .width = fill, .height = fill,
        .x = 0, .y = 0, .make = [](StoryFightPage& page, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return lumo::common::VQUtil::getImage("bg", runtime::Value(page.getAtlas(kStoryBg)), true);
        } },
};

StoryFightPage::StoryFightPage(int32_t bgType) : FightRoundsPage(bgType) {}

// Defined here, where FightSpeekText is a complete type; the header only declares it.
StoryFightPage::~StoryFightPage() = default;

// Returns a copy, which speak needs because it erases each line it has shown; the static tables
// stay whole for the next play.
StoryFightPage::TalkGroups StoryFightPage::getTalkById(int32_t id)
{
    return id == 1 ? talks1() : talks2();
}

StoryFightPage::Rounds StoryFightPage::GetStoryFightRound1()
{
    return build(fight1());
}

StoryFightPage::Rounds StoryFightPage::GetStoryFightReportRound2()
{
    return build(fight2());
}

void StoryFightPage::setData(const std::string& key, const runtime::Value& data)
{
    if (!key.empty())
        return FightRoundsPage::setData(key, data);
    // Without a fight number there is nothing to play; the page keeps what it shows.
    if (!data.isObject() || !data["id"].isNumber())
        return;
    // The number waits here until loading is done; initUI takes -1 to mean that no fight was
    // chosen.
    _playerId = data["id"].toInt32();
    if (atlasLoadComplete()) {
        // A new fight replaces the one shown, with effects of its own.
        removeFightUI();
        // With the atlases already loaded, no further atlas load will lead to initUI, so the
        // effect set's load handler has to build the fight itself.
        _rebuildOnLoad = true;
    }
    newEffectSet();
}

void StoryFightPage::newEffectSet()
{
    clearEffectSet();
    ensureLayer(_effectRoundContainer);
    _effectSet = runtime::make<skills::effects::EffectSet>(effectList(), _effectRoundContainer);
    // The stop callback is set before loading starts, so it is in place by the time an effect can
    // be played.
    _effectSet->setFuncOneEffectStop(runtime::bind(this, &StoryFightPage::oneEffectStopHandler));
    _effectSet->loadRes(runtime::bind(this, &StoryFightPage::effectSetLoadOkHandler));
}

void StoryFightPage::effectSetLoadOkHandler()
{
    if (_rebuildOnLoad) {
        _rebuildOnLoad = false;
        createUIByFight(_playerId);
        return;
    }
    addAtlas(kStoryAtlas);
    addAtlas(kStoryBg);
    loadAtlas();
}

void StoryFightPage::initUI()
{
    FightRoundsPage::initUI();
    if (!_bg) {
        _bg = components::layout::build(*this, kBackground)["bg"];
        // Index 0 puts the background behind whatever the base page has already added.
        if (_bg)
            setChildIndex(_bg.get(), 0);
    }
    if (_playerId != -1)
        createUIByFight(_playerId);
}

void StoryFightPage::createUIByFight(int32_t id)
{
    _data = makeRecord<FightReport>();
    // This number must equal the count of rounds in the table chosen next: one for fight 1, three
    // for the other.
    _data->result->round = id == 1 ? 1 : 3;
    _data->rounds = id == 1 ? GetStoryFightRound1() : GetStoryFightReportRound2();
    _fightId = id;
    _talks = getTalkById(id);
    disposeRows();
    freshLayer(_rolePanel);
    initRoundCell(false, false);
    createRoleCellByRound(0);
    // The round effects' layer survives a change of fight, so it has to be lifted above the role
    // panel just made.
    if (_effectRoundContainer)
        setChildIndex(_effectRoundContainer.get(), numChildren() - 1);
    resetGate();
    freshLayer(_effectBattleContainer);
    _speekDelay = 0;
    createBattle(_effectBattleContainer);
}

runtime::Ref<engine::textures::TextureAtlas> StoryFightPage::rowAtlas()
{
    return getAtlas(kStoryAtlas);
}

void StoryFightPage::startTalk(bool afterOnePeriod)
{
    // Ten ticks of 100 ms make one call of speak a second.
    bag().tick(runtime::listener(this, &StoryFightPage::speak), afterOnePeriod, SPEAK_TICKS);
}

void StoryFightPage::stopTalk()
{
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &StoryFightPage::speak));
}

void StoryFightPage::roundRowsArrived(int32_t round)
{
    // For round 0 the talk starts here only if the battle is already loaded; otherwise battleReady
    // starts it. Later rounds don't wait for that.
    if (round != 0 || _batlleLoadOK)
        startTalk(true);
}

void StoryFightPage::battleReady()
{
    if (_aryMoveEndOK[0])
        startTalk(false);
}

void StoryFightPage::hideBubble()
{
    if (_talkTxt && _talkTxt->parent())
        _talkTxt->removeFromParent(false);
}

void StoryFightPage::speak()
{
    // Every other call only counts, so with a call each second a line stays up for about two
    // seconds before the next one or the opening effect.
    if (_speekDelay <= 0) {
        ++_speekDelay;
        return;
    }
    _speekDelay = 0;
    // The timer keeps running while the round has not arrived, so the question is asked again two
    // calls later.
    if (!roundArrived(_moveRound))
        return;
    if (!_talkTxt)
        _talkTxt = runtime::make<FightSpeekText>(getAtlas(kStoryAtlas));
    if (_moveRound < 0 || static_cast<size_t>(_moveRound) >= _talks.size()) {
        hideBubble();
        stopTalk();
        return;
    }
    auto& group = _talks[static_cast<size_t>(_moveRound)];
    if (group.empty()) {
        hideBubble();
        // The group stays empty, so a timer left running would start the same effect again two
        // calls later.
        stopTalk();
        // Round 0 has two opening effects, 0 and then 1, which moves later rounds up by one: round
        // 1 starts effect 2 and round 2 starts effect 3.
        if (_effectSet)
            _effectSet->startByIndex(_moveRound == 0 ? 0 : _moveRound + 1);
        return;
    }
    // The row is copied because erasing it from the group would leave a reference dangling.
    const TalkRow row = group.front();
    group.erase(group.begin());
    _talkTxt->setText(row.content);
    if (_talkTxt->parent() == this)
        setChildIndex(_talkTxt.get(), numChildren() - 1);
    else
        addChild(_talkTxt);
    const auto& icons = row.pos == 1 ? _leftTeamCells : _rightTeamCells;
    const auto round = static_cast<size_t>(_moveRound);
    // If the speaker's cell can't be found, the line still shows, at the place the bubble had
    // before.
    if (round >= icons.size() || row.index < 0 || static_cast<size_t>(row.index) >= icons[round].size())
        return;
    const auto& icon = icons[round][static_cast<size_t>(row.index)];
    if (!icon || !icon->parent())
        return;
    const double u = lumo::common::Constants::uiScale();
    _talkTxt->setY(icon->parent()->y() + 105 * u);
    // Centres the bubble on a span of 100 from the icon's x: a width of 300 gives -200 >> 1 =
    // -100, so it starts 100 to the left. setText must have run first, as it sets the width.
    _talkTxt->setX(icon->x() + (runtime::ecma::toInt32(100 - _talkTxt->width()) >> 1));
}

void StoryFightPage::oneEffectStopHandler(int32_t index)
{
    // Effect 0 is only the first half of round 0's opening, so its end leads to effect 1 and not
    // to a battle.
    if (index == 0) {
        if (_effectSet)
            _effectSet->startByIndex(1);
        return;
    }
    // Undoes the shift made in speak: the end of effect 1 starts battle round 0, and the end of
    // effect 3 starts round 2. The battle may be gone by then, hence the test.
    if (_battle && index >= 1 && index <= 3)
        _battle->start(index - 1);
}

// Takes down one fight but keeps what the next can use: the bubble is only detached, and the round
// effects' layer stays. The talk timer stops first, since speak reads the cells and the bubble.
void StoryFightPage::removeFightUI()
{
    _data = nullptr;
    stopTalk();
    hideBubble();
    components::layout::drop(_rolePanel);
    components::layout::drop(_effectBattleContainer);
    clearBattle();
    disposeRows();
}

void StoryFightPage::dispose()
{
    // Stops the talk before the bubble is dropped for good; the base is disposed last, after the
    // members this class added.
    removeFightUI();
    clearEffectSet();
    components::layout::drop(_effectRoundContainer);
    components::layout::drop(_talkTxt);
    FightRoundsPage::dispose();
}

}
