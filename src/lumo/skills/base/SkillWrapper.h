#pragma once

#include "lumo/skills/base/SkillBase.h"
#include "runtime/Bind.h"

namespace lumo::skills::base {

// A skill that plays two parts in turn (a front, then the inner skill) and hands every
// setting on to both: its own value first, then the inner skill, then the front; the
// resource set goes to the front before the inner skill.
template <class Base>
class SkillWrapper : public Base {
public:
    void setDirection(int32_t value) override
    {
        Base::setDirection(value);
        each([&](SkillBase& part) { part.setDirection(value); });
    }
    void setFaceRole(int32_t value) override
    {
        Base::setFaceRole(value);
        each([&](SkillBase& part) { part.setFaceRole(value); });
    }
    void setTargetRole(SkillBase::DisplayRef value) override
    {
        if (value == this->_targetRole)
            return;
        Base::setTargetRole(value);
        each([&](SkillBase& part) { part.setTargetRole(value); });
    }
    void setTargetEnemy(SkillBase::DisplayRef value) override
    {
        if (value == this->_targetEnemy)
            return;
        Base::setTargetEnemy(value);
        each([&](SkillBase& part) { part.setTargetEnemy(value); });
    }
    void setBattleRes(runtime::Ref<battle::BattleRes> value) override
    {
        Base::setBattleRes(value);
        if (front())
            front()->setBattleRes(value);
        if (inner())
            inner()->setBattleRes(value);
    }
    void setContainer(runtime::Ref<engine::display::DisplayObjectContainer> value) override
    {
        Base::setContainer(value);
        each([&](SkillBase& part) { part.setContainer(value); });
    }
    void initVecEnemy(int32_t count = 1) override
    {
        Base::initVecEnemy(count);
        each([&](SkillBase& part) { part.initVecEnemy(count); });
    }
    void addEnemyFaceDamageAt(int32_t face, int32_t damage, int32_t slot, int32_t effect) override
    {
        if (slot < 0 || slot >= SkillBase::MAX_ENEMY_NUM || static_cast<size_t>(slot) >= this->_faceEnemys.size())
            return;
        Base::addEnemyFaceDamageAt(face, damage, slot, effect);
        each([&](SkillBase& part) { part.addEnemyFaceDamageAt(face, damage, slot, effect); });
    }
    battle::ResNeedList resNeedVec() override
    {
        battle::ResNeedList list = front() ? front()->resNeedVec() : battle::ResNeedList {};
        if (inner())
            for (auto& need : inner()->resNeedVec())
                list.push_back(std::move(need));
        return list;
    }

    // The front's stop callback: while the wrapper may go on, the inner skill starts (the
    // wrapper ends at once without one); a front stopped by the wrapper's own stop starts nothing.
    void frontStopHandler(SkillBase*)
    {
        if (!innerMayFollow())
            return;
        if (!inner()) {
            this->stop();
            return;
        }
        inner()->setStopFunc(runtime::bind(this, &SkillWrapper::skillStopHandler));
        inner()->start();
    }
    // The inner skill's stop callback: the wrapper ends.
    void skillStopHandler(SkillBase*) { this->stop(); }

    // Parts prepared ahead and never started are taken down with the wrapper.
    void dispose() override
    {
        Base::dispose();
        each([](SkillBase& part) { part.dispose(); });
    }

protected:
    bool prepareProcess() override
    {
        each([](SkillBase& part) { part.prepare(); });
        return false;
    }
    virtual SkillBase* front() const = 0;
    virtual SkillBase* inner() const = 0;
    virtual bool innerMayFollow() const { return this->_running; }

    // The front plays first; its end leads on to the inner skill.
    void startFront()
    {
        front()->setStopFunc(runtime::bind(this, &SkillWrapper::frontStopHandler));
        front()->start();
    }
    // The inner skill stops first, then the front.
    void stopParts()
    {
        if (inner())
            inner()->stop();
        front()->stop();
    }

private:
    template <class F>
    void each(F&& f)
    {
        if (inner())
            f(*inner());
        if (front())
            f(*front());
    }
};

}
