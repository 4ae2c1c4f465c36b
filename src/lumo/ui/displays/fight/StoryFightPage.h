#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/fight/FightRoundsPage.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::fight {

class FightSpeekText;

// The story fight (page code "0702"): a scripted demonstration the client plays without the
// server. Opened with data {id}: 1 plays the one-round fight, any other id the three-round
// one. Before each round the fighters talk in speech bubbles; when a round's talk is over its
// opening effect and its battle round play. After the last round the page stays.
class StoryFightPage : public FightRoundsPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::StoryFightPage";
    // Ticks of 100 ms between two calls of the talk timer; a line shows on every second call.
    static constexpr int32_t SPEAK_TICKS = 10;

    struct TalkRow {
        int32_t index = 0;
        int32_t pos = 0;
        std::string content;
    };
    using TalkGroups = std::vector<std::vector<TalkRow>>;
    using Rounds = net::data::RecordList<net::data::fight::FightReportRound>;

    explicit StoryFightPage(int32_t bgType = 0);
    ~StoryFightPage() override;
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void dispose() override;

    // Fresh lists on every call; a group per round.
    static TalkGroups getTalkById(int32_t id);
    static Rounds GetStoryFightRound1();
    static Rounds GetStoryFightReportRound2();

    int32_t playerId() const { return _playerId; }
    int32_t fightId() const { return _fightId; }
    int32_t fightRoundId() const { return _moveRound; }
    const runtime::Ref<FightSpeekText>& talkTxt() const { return _talkTxt; }
    const TalkGroups& talks() const { return _talks; }

protected:
    bool buildsWithoutAtlases() const override { return false; }

    void roundRowsArrived(int32_t round) override;
    void battleReady() override;
    void lastRoundOver() override {}
    int32_t damageType() const override { return 0; }
    runtime::Ref<engine::textures::TextureAtlas> rowAtlas() override;

    virtual void effectSetLoadOkHandler();
    virtual void createUIByFight(int32_t id);
    virtual void speak();
    virtual void oneEffectStopHandler(int32_t index);
    virtual void removeFightUI();

private:
    using Row = components::layout::Row<StoryFightPage>;
    static const Row kBackground[];

    void newEffectSet();
    void startTalk(bool afterOnePeriod);
    void stopTalk();
    void hideBubble();

    int32_t _playerId = -1;
    int32_t _fightId = 1;
    TalkGroups _talks;
    runtime::Ref<FightSpeekText> _talkTxt;
    int32_t _speekDelay = 0;
    runtime::Ref<engine::display::Sprite> _effectRoundContainer;
    runtime::Ref<engine::display::Sprite> _effectBattleContainer;
    // A new fight waits for its new effect set before it is drawn.
    bool _rebuildOnLoad = false;
};

}
