#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Value.h"

namespace lumo::ui::components {

// What the widgets and the shell's services ask of particular pages, which lie above them
// (components/ and common/ include no page header). The pages' side fills them; unset, the
// tutorial reads as unfinished, as a new crew's does, and no crew page is found.
struct PageHooks {
    // GuideManager.getInstance().isFinished().
    static inline std::function<bool()> guideFinished;
    // The crew page on the stage shows that line-up position; false when it is not there.
    static inline std::function<bool(int32_t position)> selectTeamRole;

    // GuideManager.getInstance().isNeedGuide(step) and showGuide(...).
    static inline std::function<bool(int32_t step)> guideNeeded;
    static inline std::function<void(int32_t step, double x, double y, std::function<void()> done, double scale,
        int32_t arrowDirection, double npcX, double npcY)>
        showGuide;
    // The role information pop-up for a role of the player's own (a RoleData).
    static inline std::function<void(const runtime::Value& role)> showRoleInfo;
    // The ascension pop-up for a role of the player's own (a RoleData).
    static inline std::function<void(const runtime::Value& role)> showAscension;
    // The role selection page holding a list points its own tutorial hint.
    static inline std::function<void()> roleSelectGuide;
    // Opens the details of a skill (a SkillData) of the player's own, as its bag shows it.
    static inline std::function<void(const runtime::Value& skill)> showSkillInfo;
    // The skill page on the stage shows the training recipe at that index.
    static inline std::function<void(int32_t index)> selectTrainingRecipe;

    // The break-through page on the stage: its picked realm soul (a soul id, null when none);
    // false when the page is not there.
    static inline std::function<bool(runtime::Value& pick)> realmSoulPick;
    // That page takes a new pick (null drops it) and redraws its heads.
    static inline std::function<void(const runtime::Value& pick)> pickRealmSoul;
    // The cultivation page on the stage shows the fusion target at that index.
    static inline std::function<void(int32_t index)> selectFusionTarget;
    // The aura upgrade window on the stage takes one unit of that material item.
    static inline std::function<void(const runtime::Value& item)> addAuraMaterial;

    static bool isGuideFinished() { return guideFinished && guideFinished(); }
    static bool callSelectTeamRole(int32_t position) { return selectTeamRole && selectTeamRole(position); }
    static void callSelectTrainingRecipe(int32_t index)
    {
        if (selectTrainingRecipe)
            selectTrainingRecipe(index);
    }
    static void callShowSkillInfo(const runtime::Value& skill)
    {
        if (showSkillInfo)
            showSkillInfo(skill);
    }
};

}
