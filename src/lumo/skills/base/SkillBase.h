#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lumo/skills/battle/BattleResNeed.h"
#include "runtime/Object.h"
#include "runtime/geom/Point.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace lumo::skills::base {

// The base of every battle animation and celebration effect: who casts on whom with which
// damages, where it draws, what it needs loaded, and one end report per start.
class SkillBase : public runtime::Object {
public:
    static constexpr int32_t MAX_ENEMY_NUM = 8;
    using StopFunc = std::function<void(SkillBase*)>;
    using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

    SkillBase();
    ~SkillBase() override;

    std::string className() const override { return "lumo.skills.base::SkillBase"; }

    virtual void dispose();

    const runtime::Ref<battle::BattleRes>& battleRes() const { return _battleRes; }
    virtual void setBattleRes(runtime::Ref<battle::BattleRes> value) { _battleRes = std::move(value); }
    int32_t index() const { return _index; }
    virtual void setIndex(int32_t value) { _index = value; }
    const DisplayRef& targetRole() const { return _targetRole; }
    virtual void setTargetRole(DisplayRef value) { _targetRole = std::move(value); }
    const DisplayRef& targetEnemy() const { return _targetEnemy; }
    virtual void setTargetEnemy(DisplayRef value) { _targetEnemy = std::move(value); }
    int32_t faceRole() const { return _faceRole; }
    virtual void setFaceRole(int32_t value) { _faceRole = value; }
    int32_t direction() const { return _direction; }
    virtual void setDirection(int32_t value) { _direction = value; }
    // A null container keeps the previous one.
    virtual void setContainer(runtime::Ref<engine::display::DisplayObjectContainer> value);
    const runtime::Ref<engine::display::DisplayObjectContainer>& container() const { return _container; }

    const std::vector<int32_t>& faceEnemys() const { return _faceEnemys; }
    const std::vector<int32_t>& damageEnemys() const { return _damageEnemys; }
    const std::vector<int32_t>& faceEffects() const { return _faceEffects; }
    int32_t uniqueEnemyFaceId() const { return _faceEnemys.empty() ? 0 : _faceEnemys[0]; }
    int32_t uniqueEnemyDamage() const { return _damageEnemys.empty() ? 0 : _damageEnemys[0]; }
    int32_t uniqueEffect() const { return _faceEffects.empty() ? 0 : _faceEffects[0]; }
    // Summed on the first read and kept.
    int32_t totalEnemyDamage();
    virtual void initVecEnemy(int32_t count = 1);
    // A slot outside 0 to 7 or beyond the count given to initVecEnemy is ignored.
    virtual void addEnemyFaceDamageAt(int32_t face, int32_t damage, int32_t slot, int32_t effect);

    virtual battle::ResNeedList resNeedVec() { return {}; }
    virtual int32_t skillType() const { return 0; }

    bool running() const { return _running; }
    void setStopFunc(StopFunc func) { _stopFunc = std::move(func); }
    virtual void start();
    virtual void stop();
    // Builds what the skill shows from the loaded resources before its start, so the frame that
    // starts it imports nothing; a skill not prepared builds at its start. Once per start: a
    // stop takes the pieces down, and a dispose takes down those of a skill that never started.
    void prepare();
    bool prepared() const { return _prepared; }

    void useBackgroundWidthColor();
    const runtime::Ref<engine::display::Image>& backgroundImage() const { return _backgroundImage; }

    // Atlas names of the pictures a skill shows.
    static std::string getFaceIconResUrl(int32_t face);
    static std::string getFaceBodyResUrl(int32_t face);
    static std::string getSkillSmallIconResUrl(int32_t skillId);
    static std::string getEquipSmallIconResUrl(int32_t equipId);
    static std::string getSkillIconResUrl(int32_t skillId);
    static std::string getEquipIconResUrl(int32_t equipId);

    // Sprites of one picture from the resource set; empty when the atlas or picture is missing.
    runtime::Ref<engine::display::Sprite> getSkillSmallIconReplaceObj(int32_t skillId, bool flatten = true);
    runtime::Ref<engine::display::Sprite> getEquipSmallIconReplaceObj(int32_t equipId, bool flatten = true);
    runtime::Ref<engine::display::Sprite> getSkillIconReplaceObj(int32_t skillId, bool flatten = true);
    runtime::Ref<engine::display::Sprite> getEquipIconReplaceObj(int32_t equipId, bool flatten = true, bool center = false);
    runtime::Ref<engine::display::Sprite> getFaceIconReplaceObj(int32_t face, bool flatten = true, bool center = false);
    runtime::Ref<engine::display::Sprite> getFaceBodyReplaceObj(int32_t face, bool center = false);

    // The stage position of a fighter cell (a face image's kept position, else its origin).
    static runtime::geom::Point cellPoint(engine::display::DisplayObject* cell);

protected:
    // Ends the skill at the juggler's next turn, never inside the call that started it.
    void stopOnNextFrame();

    virtual void startProcess() { }
    virtual void stopProcess() { }
    // Whether it built anything for the next start (released by stopProcess).
    virtual bool prepareProcess() { return false; }
    // Shows or hides a cell when it is set.
    static void showCell(const DisplayRef& cell, bool visible);
    // A dodged hit's word: "shanbi" of `words`, 160 units (of `scale`) to the left when the
    // skill faces left; empty without the picture. Flattened.
    runtime::Ref<engine::display::Sprite> dodgeWord(const runtime::Ref<engine::textures::TextureAtlas>& words,
        double scale) const;
    // The icon picture of face `faceId` from the battle's resources; null without it.
    runtime::Ref<engine::display::Image> faceIconImage(int32_t faceId) const;

    DisplayRef _targetRole;
    DisplayRef _targetEnemy;
    int32_t _faceRole = 0;
    std::vector<int32_t> _faceEnemys;
    std::vector<int32_t> _damageEnemys;
    std::vector<int32_t> _faceEffects;
    int32_t _index = 0;
    runtime::Ref<battle::BattleRes> _battleRes;
    int32_t _totalEnemyDamage = -1;
    int32_t _direction = 0;
    bool _running = false;
    bool _prepared = false;
    StopFunc _stopFunc;
    runtime::Ref<engine::display::DisplayObjectContainer> _container;
    runtime::Ref<engine::display::Image> _backgroundImage;

private:
    runtime::Ref<engine::animation::DelayedCall> _deferredStop;

    runtime::Ref<engine::display::Sprite> pictureSprite(const std::string& atlasName, const std::string& texture,
        bool flatten, int centerMode);
};

}
