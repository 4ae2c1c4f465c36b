/*
 * Declares a battle animation for one report round between two teams, run through the start, stop
 * and dispose hooks of its base class. Construction already works out totals, step size and
 * direction, so the accessors give usable values before the animation starts. The private handlers
 * then lead one way, from the opening to the defeat clip. The drain is recorded twice, in the team
 * counters here and in the current values of the round's members, and both have to move together.
 */
#pragma once

#include <utility>
#include <vector>

#include "lumo/skills/base/SkillBase.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"
#include "lumo/net/Forward.h"

namespace vexil {
class ConvertedMovieClip;
}

namespace lumo::skills::biping {

class XueTiao;

// A contest round: the teams' hit points and mana drain against each other on two bar sets
// while each fighter reacts, then the defeat clip plays and the animation ends.
class SkillBiPing final : public base::SkillBase {
public:
    static constexpr const char* RESKEY_BIPINGQIAN = "bipingqian";
    static constexpr const char* RESKEY_LUOBAI = "luobai";
    static constexpr const char* RESKEY_ROLEENEMY = "roleenemy";
    static constexpr const char* RESKEY_XUETIAO = "biping";
    static constexpr const char* RESKEY_BG_FADEIN = "bgfadein";
    static constexpr const char* RESKEY_BG_LOOP = "bgloop";
    // Ends the mana stretch of a fighter clip and is also the frame where its health stretch
    // starts.
    static constexpr int32_t NUM_FRAME_MPOVER = 10;
    static constexpr int32_t NUM_FRAME_HPOVER = 19;

    explicit SkillBiPing(runtime::Ref<net::data::fight::FightReportRound> round);
    ~SkillBiPing() override;

    std::string className() const override { return "lumo.skills.biping::SkillBiPing"; }

    battle::ResNeedList resNeedVec() override;
    void dispose() override;

    static std::string getXMLresUrl(const std::string& key);
    static std::string getPNGResUrl(const std::string& key);

    // The length of the first phase alone; initParams gives the second the same value.
    int32_t numFramesTotal() const { return _numFramesTotalPingMp; }
    // Either 1 or 2, and unaffected by the drain.
    int32_t loseDirection() const { return _loseDirection; }
    double curHpMpLeft1() const { return _curHpMpLeft1; }
    double curHpMpLeft2() const { return _curHpMpLeft2; }
    double hpmpLosePerFrame() const { return _hpmpLosePerFrame; }
    const runtime::Ref<XueTiao>& xuetiao() const { return _xuetiao; }
    const runtime::Ref<vexil::ConvertedMovieClip>& mcluobai() const { return _mcluobai; }
    const runtime::Ref<vexil::ConvertedMovieClip>& mcbgloop() const { return _mcbgloop; }
    // Counts table entries, so a fighter whose clip could not be made is included.
    size_t roleClipCount() const { return _dicMemeberToMc.size(); }

    // One drain step: both phases drain alike and differ only in their frame counts.
    void refreshXueTiao();
    void refreshRoleEnemyMc(double p1, double p2);

protected:
    void startProcess() override;
    void stopProcess() override;

private:
    using MemberRef = runtime::Ref<net::data::fight::FightMember>;
    using ClipRef = runtime::Ref<vexil::ConvertedMovieClip>;

    void initParams();
    // The result can be empty, and callers have to test for it.
    ClipRef makeClip(const std::string& key, const vexil::ReplaceMap& replace = {}, const vexil::ScaleList& scales = {});
    void centerScaleDO(engine::display::DisplayObject& object);
    runtime::Ref<engine::display::Sprite> getBandle(int team);
    ClipRef makeRoleClip(const MemberRef& member);
    ClipRef* findRoleClip(const net::data::fight::FightMember* member);
    const std::vector<MemberRef>& members(int team) const;

    void onBiPingQianComplete();
    void enterframeHandlerBiPingQian(int32_t frame, vexil::ConvertedMovieClip* clip);
    void showBgFadeIn();
    void onBgFadeInComplete();
    // index is the child position at which the loop enters the container.
    void showBgLoop(int32_t index);
    void showXueTiao();
    void showRoleEnemys();
    void showSide(int team);
    void enterFrameHandlerMcRoleEnemy(int32_t frame, vexil::ConvertedMovieClip* clip);
    void enterFrameHandlerPingMP(int32_t frame, vexil::ConvertedMovieClip* clip);
    void enterFrameHandlerPingXue(int32_t frame, vexil::ConvertedMovieClip* clip);
    void endDrain();
    void showLuoBai();
    void onluobaiComplete();
    void removeRoleEnemys();
    void removeXueTiao();
    void drainSide(int team, double loss);
    runtime::Ref<engine::display::Sprite> getRedReplace();

    // Read only by the constructor; after that the two lists hold their own references to the
    // members.
    runtime::Ref<net::data::fight::FightReportRound> _reportRound;
    std::vector<MemberRef> _members1;
    std::vector<MemberRef> _members2;
    ClipRef _mcbipingqian, _mcluobai, _mcbgfadein, _mcbgloop;
    runtime::Ref<XueTiao> _xuetiao;
    // Fighter clips put on show, by team. The table below holds them too, along with any that were
    // built but not shown.
    std::vector<ClipRef> _mcvecRoles, _mcvecEnemys;
    // Kept in order of creation and searched by member address. An empty clip marks an attempt
    // that failed.
    std::vector<std::pair<MemberRef, ClipRef>> _dicMemeberToMc;
    int32_t _numFramesTotalPingMp = 40;
    int32_t _numFrameTotalPingHp = 40;
    // Steps done in each phase. Neither is set back to 0, so one object plays its contest once.
    int32_t _numFramesPingMp = 0;
    int32_t _numFramesPingHp = 0;
    int32_t _loseDirection = 1;
    int32_t _totalHpMp1 = 0, _totalHpMp2 = 0, _totalHp1 = 0, _totalMp1 = 0, _totalHp2 = 0, _totalMp2 = 0;
    // Fractions matter here: a smaller total of 1000 over 80 steps loses 12.5 a step.
    double _curHpMpLeft1 = 0, _curHpMpLeft2 = 0;
    double _hpmpLosePerFrame = 0;
    bool allRoleCreated = false;
};

}
