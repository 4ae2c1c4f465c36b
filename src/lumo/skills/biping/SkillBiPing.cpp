/*
 * Plays one contest as a chain of clips, each stage begun by the end of the one before: opening,
 * background fade-in, looping background, defeat clip. The constructor turns the round into two
 * member lists and works out the size of one drain step. While the opening runs, fighter clips are
 * built ahead of need. Once the background loops, its frame callback lowers the two team counters,
 * redraws the bars and then charges the same loss to single fighters. That order is fixed, because
 * the charge is the difference between the old and new counters.
 */
#include "lumo/skills/biping/SkillBiPing.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/base/SkillClip.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/biping/XueTiao.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::biping {

using battle::BattleResNeed;
using common::Constants;
using net::data::fight::FightMember;
using runtime::Ref;

namespace {

double dpi(double n) { return common::VQUtil::numberDPITrans(n); }

// Whole percent of a part; a zero total gives 0.
int32_t percent(double part, int32_t total) { return total == 0 ? 0 : static_cast<int32_t>(part * 100 / total); }

}

// Null members are dropped here, so the other methods can dereference list entries unchecked. A
// null round or team leaves its list empty, and an empty team makes the loss per step 0.
SkillBiPing::SkillBiPing(Ref<net::data::fight::FightReportRound> round) : _reportRound(std::move(round))
{
    if (_reportRound) {
        if (_reportRound->team1)
            for (const auto& member : _reportRound->team1->members)
                if (member)
                    _members1.push_back(member);
        if (_reportRound->team2)
            for (const auto& member : _reportRound->team2->members)
                if (member)
                    _members2.push_back(member);
    }
    // Sums the member lists, so they have to be filled by now.
    initParams();
    useBackgroundWidthColor();
}

SkillBiPing::~SkillBiPing() = default;

// Any number other than 1 selects team 2.
const std::vector<SkillBiPing::MemberRef>& SkillBiPing::members(int team) const { return team == 1 ? _members1 : _members2; }

// Writes to the round's own member objects, which the lists only refer to, so building this
// animation refills their current values.
void SkillBiPing::initParams()
{
    _dicMemeberToMc.clear();
    // Every member starts whole; a team's totals are its members' sums.
    auto total = [](const std::vector<MemberRef>& team, int32_t& hpMp, int32_t& hp, int32_t& mp) {
        hpMp = hp = mp = 0;
        for (const auto& member : team) {
            member->curhp = member->hp;
            member->curmp = member->mp;
            hpMp += member->hp + member->mp;
            hp += member->hp;
            mp += member->mp;
        }
    };
    total(_members1, _totalHpMp1, _totalHp1, _totalMp1);
    total(_members2, _totalHpMp2, _totalHp2, _totalMp2);
    _curHpMpLeft1 = _totalHpMp1;
    _curHpMpLeft2 = _totalHpMp2;
    // Settled from the starting totals, before any drain; a tie gives 1.
    _loseDirection = _curHpMpLeft1 >= _curHpMpLeft2 ? 1 : 2;
    const int32_t m = std::min(_totalHpMp1, _totalHpMp2);
    const size_t count = _members1.size() + _members2.size();
    // The mean of health plus mana per fighter; the count test covers a contest without fighters.
    const double average = count == 0 ? 0 : static_cast<double>(_totalHpMp1 + _totalHpMp2) / static_cast<double>(count);
    const int32_t n = average > 500 ? 60 : 40;
    _numFramesTotalPingMp = _numFrameTotalPingHp = n;
    // The smaller total is spread over both phases. Totals of 2400 and 1800 for six fighters
    // average 700, so n is 60 and a step takes 1800 / 120 = 15 from a team.
    _hpmpLosePerFrame = static_cast<double>(m) / (n + n);
}

// The request list and the later look-ups both build their paths here and in getPNGResUrl, so the
// two stay in agreement.
std::string SkillBiPing::getXMLresUrl(const std::string& key) { return "resources/skills/biping/" + key + "-clipData.xml"; }

std::string SkillBiPing::getPNGResUrl(const std::string& key)
{
    return "resources/skills/biping/" + key + "." + Constants::imageExtension();
}

// Lists what makeClip, showXueTiao and the face look-ups will ask _battleRes for, so a new key has
// to be added here too. A face shared by two fighters is listed twice.
battle::ResNeedList SkillBiPing::resNeedVec()
{
    battle::ResNeedList list;
    for (const char* key : { RESKEY_BIPINGQIAN, RESKEY_LUOBAI, RESKEY_ROLEENEMY, RESKEY_XUETIAO, RESKEY_BG_FADEIN, RESKEY_BG_LOOP }) {
        list.push_back({ BattleResNeed::TYPE_XML, getXMLresUrl(key) });
        list.push_back({ BattleResNeed::TYPE_BITMAP, getPNGResUrl(key) });
    }
    for (int team : { 2, 1 })
        for (const auto& member : members(team))
            list.push_back({ BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(member->face) });
    return list;
}

SkillBiPing::ClipRef SkillBiPing::makeClip(const std::string& key, const vexil::ReplaceMap& replace, const vexil::ScaleList& scales)
{
    return base::importClip(_battleRes.get(), getXMLresUrl(key), getPNGResUrl(key), replace, scales);
}

// Sets the scale as well as the position, so a caller that wants another scale, as the backgrounds
// do, has to set it after this call.
void SkillBiPing::centerScaleDO(engine::display::DisplayObject& object)
{
    object.setScaleX(Constants::RationScreenMin);
    object.setScaleY(Constants::RationScreenMin);
    object.setX(Constants::StageWidth() * 0.5);
    object.setY(Constants::StageHeight * 0.5);
}

// Fans a team's face icons out downwards, to the left for team 1 and to the right for team 2. The
// offset comes from the list index, so a missing icon leaves a gap and the later ones keep their
// places.
Ref<engine::display::Sprite> SkillBiPing::getBandle(int team)
{
    auto sprite = runtime::make<engine::display::Sprite>();
    const auto& list = members(team);
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t face = list[i]->face;
        const std::string name = "Face_" + std::to_string(face) + "_icon";
        auto atlas = _battleRes ? _battleRes->getAtlas(getFaceIconResUrl(face)) : nullptr;
        // The region is looked up before its texture is taken; a fighter without one just gets no
        // icon.
        if (!atlas || !atlas->getRegion(name))
            continue;
        auto image = runtime::make<engine::display::Image>(atlas->getTexture(name));
        const double step = static_cast<double>(i) * dpi(8);
        image->setX(team == 1 ? -step : step);
        image->setY(step);
        sprite->addChild(image);
    }
    return sprite;
}

void SkillBiPing::startProcess()
{
    _mcbipingqian = makeClip(RESKEY_BIPINGQIAN, { { "rw001", getBandle(1) }, { "rw002", getBandle(2) } });
    if (!_mcbipingqian) {
        // Without the opening no "complete" event would arrive, so the next stage is entered
        // directly and showSide builds the fighter clips.
        onBiPingQianComplete();
        return;
    }
    centerScaleDO(*_mcbipingqian);
    _mcbipingqian->addEventListener("complete", runtime::Listener(this, &SkillBiPing::onBiPingQianComplete));
    _mcbipingqian->setEnterFrameFunc(runtime::bind(this, &SkillBiPing::enterframeHandlerBiPingQian));
    base::showClip(_mcbipingqian, _container.get());
}

// The pointer aims into the table's storage, so use it before the table grows or is cleared. Null
// means no entry; an entry can also hold an empty clip, which has to be tested separately.
SkillBiPing::ClipRef* SkillBiPing::findRoleClip(const FightMember* member)
{
    for (auto& [key, clip] : _dicMemeberToMc)
        if (key.get() == member)
            return &clip;
    return nullptr;
}

SkillBiPing::ClipRef SkillBiPing::makeRoleClip(const MemberRef& member)
{
    return makeClip(RESKEY_ROLEENEMY, { { "rw002", getFaceIconReplaceObj(member->face) } });
}

// Works through team 1, then team 2. With three fighters against two, five calls build a clip
// each, and the sixth finds nothing left and sets the flag. If the opening ends sooner, showSide
// makes the rest.
void SkillBiPing::enterframeHandlerBiPingQian(int32_t, vexil::ConvertedMovieClip*)
{
    if (allRoleCreated)
        return;
    // One fighter clip per frame change spreads their cost over the opening.
    for (int team : { 1, 2 })
        for (const auto& member : members(team))
            if (!findRoleClip(member.get())) {
                // Stored even if the clip is empty, so that a failed one is not tried again on
                // every frame.
                _dicMemeberToMc.emplace_back(member, makeRoleClip(member));
                return;
            }
    allRoleCreated = true;
}

void SkillBiPing::onBiPingQianComplete()
{
    if (_mcbipingqian)
        _mcbipingqian->removeEventListener("complete", runtime::Listener(this, &SkillBiPing::onBiPingQianComplete));
    base::takeDown(_mcbipingqian);
    // The background goes in before the bars and fighters so that it lies behind them.
    showBgFadeIn();
    showXueTiao();
    showRoleEnemys();
}

void SkillBiPing::showBgFadeIn()
{
    _mcbgfadein = makeClip(RESKEY_BG_FADEIN);
    if (!_mcbgfadein) {
        // There is no fade-in clip to take a depth from, so the loop goes above what is in the
        // container now; the bars and fighters are added later.
        showBgLoop(_container ? _container->numChildren() : 0);
        return;
    }
    centerScaleDO(*_mcbgfadein);
    _mcbgfadein->setScaleX(Constants::RationScreenMax);
    _mcbgfadein->setScaleY(Constants::RationScreenMax);
    _mcbgfadein->addEventListener("complete", runtime::Listener(this, &SkillBiPing::onBgFadeInComplete));
    base::showClip(_mcbgfadein, _container.get());
}

void SkillBiPing::onBgFadeInComplete()
{
    if (!_mcbgfadein)
        return;
    _mcbgfadein->removeEventListener("complete", runtime::Listener(this, &SkillBiPing::onBgFadeInComplete));
    // The depth has to be read before the clip is taken down. The bars and fighters were added
    // after the fade-in, so the loop must take over its place and not go on top. A clip that is
    // not found counts as 0.
    const int32_t index = _container ? std::max(_container->getChildIndex(_mcbgfadein.get()), 0) : 0;
    base::takeDown(_mcbgfadein);
    showBgLoop(index);
}

// Starts the drain. This clip's frame callback is the drain's clock, so the counters stand still
// until the fade-in is over.
void SkillBiPing::showBgLoop(int32_t index)
{
    _mcbgloop = makeClip(RESKEY_BG_LOOP);
    if (!_mcbgloop) {
        // Nothing would step the drain: the contest goes straight to its defeat clip.
        endDrain();
        return;
    }
    centerScaleDO(*_mcbgloop);
    _mcbgloop->setScaleX(Constants::RationScreenMax);
    _mcbgloop->setScaleY(Constants::RationScreenMax);
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->add(_mcbgloop);
    // The drain may need more frames than one run of the clip has, and it advances only while the
    // callbacks keep coming.
    _mcbgloop->setLoop(true);
    if (_container)
        _container->addChildAt(_mcbgloop, std::min(index, _container->numChildren()));
    _mcbgloop->setEnterFrameFunc(runtime::bind(this, &SkillBiPing::enterFrameHandlerPingMP));
}

void SkillBiPing::showXueTiao()
{
    if (!_xuetiao) {
        auto atlas = _battleRes ? _battleRes->getAtlasByPNGXML(getPNGResUrl(RESKEY_XUETIAO), getXMLresUrl(RESKEY_XUETIAO)) : nullptr;
        _xuetiao = runtime::make<XueTiao>(atlas);
    }
    _xuetiao->setScaleX(Constants::RationScreenMin);
    _xuetiao->setScaleY(Constants::RationScreenMin);
    _xuetiao->setX(Constants::StageWidth() * 0.5);
    _xuetiao->setY(Constants::StageHeight * 0.1);
    if (_container)
        _container->addChild(_xuetiao);
}

void SkillBiPing::showRoleEnemys()
{
    showSide(1);
    showSide(2);
}

// Lays a team out in two columns with rows filled upwards: indexes 0 and 1 share the lowest row, 2
// and 3 the next. Index 0 gets the column nearer the middle of the stage in both teams, which is
// why the odd test is reversed for team 2.
void SkillBiPing::showSide(int team)
{
    const double rmin = Constants::RationScreenMin;
    const double W = Constants::StageWidth();
    const double H = Constants::StageHeight;
    const auto& list = members(team);
    auto& shown = team == 1 ? _mcvecRoles : _mcvecEnemys;
    for (size_t i = 0; i < list.size(); ++i) {
        ClipRef* found = findRoleClip(list[i].get());
        // The reference is copied out of the table, since adding an entry may move the others.
        ClipRef clip = found ? *found : makeRoleClip(list[i]);
        if (!found)
            _dicMemeberToMc.emplace_back(list[i], clip);
        if (!clip)
            continue;
        clip->gotoAndStop(1.0);
        base::showClip(clip, _container.get());
        clip->setScaleX(rmin);
        clip->setScaleY(rmin);
        const bool odd = i % 2 == 1;
        // True picks the left-hand column, whichever team it is.
        const bool inner = team == 1 ? odd : !odd;
        double x = (team == 1 ? W * 0.25 : W * 0.75) + (inner ? -dpi(10) - 100 * rmin : dpi(10));
        // Index 5 gives floor(5 / 2) = 2, so that fighter stands two row heights above the first
        // row.
        double y = H * 0.7 - dpi(20) - 100 * rmin - std::floor(static_cast<double>(i) / 2) * (100 * rmin + dpi(10));
        clip->setX(x - 62 * rmin);
        clip->setY(y - 180 * rmin);
        shown.push_back(clip);
        clip->setEnterFrameFunc(runtime::bind(this, &SkillBiPing::enterFrameHandlerMcRoleEnemy));
    }
}

// Holds a fighter at the end of a stretch: frames 1 to 10 belong to spent mana, 10 to 19 to spent
// health. drainSide sets the clip going again.
void SkillBiPing::enterFrameHandlerMcRoleEnemy(int32_t frame, vexil::ConvertedMovieClip* clip)
{
    if (clip && (frame == NUM_FRAME_MPOVER || frame == NUM_FRAME_HPOVER))
        clip->stop();
}

void SkillBiPing::enterFrameHandlerPingMP(int32_t, vexil::ConvertedMovieClip*)
{
    _numFramesPingMp += 1;
    // Kept because refreshXueTiao overwrites the counters and the fighters are charged the
    // difference.
    const double p1 = _curHpMpLeft1, p2 = _curHpMpLeft2;
    refreshXueTiao();
    refreshRoleEnemyMc(p1, p2);
    // Hands over on step 39 for a phase length of 40, and on step 59 for 60.
    if (_numFramesPingMp >= _numFramesTotalPingMp - 1 && _mcbgloop)
        _mcbgloop->setEnterFrameFunc(runtime::bind(this, &SkillBiPing::enterFrameHandlerPingXue));
}

// Counts its own steps from 0. What drains depends on the counters and not on the phase, so a team
// with little mana already loses health in the first one.
void SkillBiPing::enterFrameHandlerPingXue(int32_t, vexil::ConvertedMovieClip*)
{
    _numFramesPingHp += 1;
    const double p1 = _curHpMpLeft1, p2 = _curHpMpLeft2;
    refreshXueTiao();
    refreshRoleEnemyMc(p1, p2);
    if (_numFramesPingHp >= _numFrameTotalPingHp)
        endDrain();
}

void SkillBiPing::endDrain()
{
    // Cleared first so that no further step can follow. The loop clip itself goes last, after the
    // defeat clip has been set up, so the background stays until then.
    if (_mcbgloop)
        _mcbgloop->setEnterFrameFunc(nullptr);
    removeXueTiao();
    removeRoleEnemys();
    showLuoBai();
    base::takeDown(_mcbgloop);
}

void SkillBiPing::refreshXueTiao()
{
    // A team's bar drains its magic first, then its health.
    using Setter = void (XueTiao::*)(int32_t);
    // The counter covers both pools, with the health total as the boundary. For 300 health and 100
    // mana, 350 left shows mana 50 and health 100, while 150 left shows mana 0 and health 50.
    auto show = [this](double left, int32_t totalHp, int32_t totalMp, Setter setMp, Setter setHp) {
        // Only the drawing is skipped; the counters still go down, because refreshRoleEnemyMc
        // reads them.
        if (!_xuetiao)
            return;
        XueTiao& bar = *_xuetiao;
        const bool magicLeft = left > totalHp;
        (bar.*setMp)(magicLeft ? percent(left - totalHp, totalMp) : 0);
        (bar.*setHp)(magicLeft ? 100 : percent(left, totalHp));
    };
    _curHpMpLeft2 -= _hpmpLosePerFrame;
    show(_curHpMpLeft2, _totalHp2, _totalMp2, &XueTiao::setMp2, &XueTiao::setHp2);
    // Team 1 is spared the step in which team 2 runs out. refreshRoleEnemyMc makes the same test,
    // and changing only one of them would let bars and fighters drift apart.
    if (_curHpMpLeft2 <= 0)
        return;
    _curHpMpLeft1 -= _hpmpLosePerFrame;
    show(_curHpMpLeft1, _totalHp1, _totalMp1, &XueTiao::setMp1, &XueTiao::setHp1);
}

// Charges a loss to the team in list order, all mana before any health. With mana of 30 and 50 and
// a loss of 40, the first fighter pays 30 and the second 10, keeping 40. A fighter whose pool is
// smaller than the amount still owed is emptied and its clip plays the matching stretch. A loss
// beyond both pools is dropped.
void SkillBiPing::drainSide(int team, double loss)
{
    double spent = 0;
    auto pass = [&](double FightMember::*field, int32_t segment) {
        for (const auto& member : members(team)) {
            if (spent >= loss)
                return;
            double& value = (*member).*field;
            if (value <= 0)
                continue;
            const double rest = loss - spent;
            if (value >= rest) {
                value -= rest;
                // Assigned and not summed, so that rounding cannot leave a remainder and the
                // health pass ends at its first test.
                spent = loss;
                return;
            }
            spent += value;
            value = 0;
            // A fighter clip too short for its segments stays on its pose.
            if (ClipRef* clip = findRoleClip(member.get()); clip && *clip && (*clip)->totalFrames() >= segment) {
                (*clip)->gotoAndStop(static_cast<double>(segment));
                (*clip)->play();
            }
        }
    };
    pass(&FightMember::curmp, 1);
    pass(&FightMember::curhp, NUM_FRAME_MPOVER);
}

// p1 and p2 are the counters from before refreshXueTiao. If this ran ahead of it, both differences
// would be 0 and nobody would be charged.
void SkillBiPing::refreshRoleEnemyMc(double p1, double p2)
{
    drainSide(2, p2 - _curHpMpLeft2);
    if (_curHpMpLeft2 <= 0)
        return;
    drainSide(1, p1 - _curHpMpLeft1);
}

Ref<engine::display::Sprite> SkillBiPing::getRedReplace()
{
    auto sprite = runtime::make<engine::display::Sprite>();
    auto image = runtime::make<engine::display::Image>(common::Assets::RedTexture());
    image->setScaleX(5.5);
    image->setScaleY(4.5);
    // The offsets are 4 * 5.5 = 22 and 4 * 4.5 = 18, which puts the texture's point (4, 4) on the
    // sprite's origin. A new scale needs a new offset.
    image->setX(-22);
    image->setY(-18);
    sprite->addChild(image);
    sprite->flatten();
    return sprite;
}

void SkillBiPing::showLuoBai()
{
    // Makes up for the smaller scale of the whole clip: with ratios of 0.8 and 1.2, r is 1.5 and
    // the red part ends up at 0.8 * 1.5 = 1.2.
    const double r = Constants::RationScreenMax / Constants::RationScreenMin;
    _mcluobai = makeClip(RESKEY_LUOBAI, { { "honhdi", getRedReplace() } }, { { "honhdi", { r, r, 0, 0 } } });
    if (!_mcluobai) {
        // This can run inside the loop clip's frame callback or inside startProcess, so the stop
        // is left to the next frame.
        stopOnNextFrame();
        return;
    }
    centerScaleDO(*_mcluobai);
    base::showClip(_mcluobai, _container.get());
    _mcluobai->addEventListener("complete", runtime::Listener(this, &SkillBiPing::onluobaiComplete));
    _mcluobai->setLoop(false);
    // Mirrors the clip about its own x, the stage centre. It has to follow centerScaleDO, which
    // would set the scale positive again.
    if (_loseDirection == 2)
        _mcluobai->setScaleX(-_mcluobai->scaleX());
}

void SkillBiPing::onluobaiComplete()
{
    if (_mcluobai)
        _mcluobai->removeEventListener("complete", runtime::Listener(this, &SkillBiPing::onluobaiComplete));
    base::takeDown(_mcluobai);
    stop();
}

// Clears the reference after disposal, so a second call, as from stopProcess after endDrain, does
// nothing.
void SkillBiPing::removeXueTiao()
{
    if (!_xuetiao)
        return;
    _xuetiao->removeFromParent(true);
    _xuetiao->dispose();
    _xuetiao = nullptr;
}

void SkillBiPing::removeRoleEnemys()
{
    for (auto* list : { &_mcvecEnemys, &_mcvecRoles }) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            ClipRef clip = *it;
            base::takeDown(clip);
        }
        list->clear();
    }
    // Clips made during the opening and never shown go with the table.
    for (auto& [member, clip] : _dicMemeberToMc)
        base::takeDown(clip);
    _dicMemeberToMc.clear();
}

// Takes down whatever stage was reached, apart from the defeat clip, which onluobaiComplete or
// dispose removes.
void SkillBiPing::stopProcess()
{
    base::takeDown(_mcbipingqian);
    removeRoleEnemys();
    removeXueTiao();
    base::takeDown(_mcbgfadein);
    base::takeDown(_mcbgloop);
}

void SkillBiPing::dispose()
{
    // A defeat clip still playing would otherwise outlive the container and the resource set.
    base::takeDown(_mcluobai);
    SkillBase::dispose();
}

}
