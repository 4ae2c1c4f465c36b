#pragma once

// What the manager tests look at besides requests and pushes: system notices, open and queued
// pop-ups, and records made from JSON.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "runtime/JSON.h"
#include "runtime/Value.h"

namespace manager_test {

// The texts of the system notices on the stage, oldest first.
inline std::vector<std::string> notices(engine::core::Engine& engine)
{
    std::vector<std::string> texts;
    auto& stage = engine.stage();
    for (int32_t i = 0; i < stage->numChildren(); ++i) {
        if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
            texts.push_back(view->text());
    }
    return texts;
}

// The open pop-ups of a class, oldest first.
template <class T>
std::vector<runtime::Ref<T>> openPopUps()
{
    std::vector<runtime::Ref<T>> list;
    for (auto& popUp : lumo::ui::common::VQPopUpManager::popUps()) {
        if (auto typed = std::dynamic_pointer_cast<T>(popUp))
            list.push_back(typed);
    }
    return list;
}

// The queued pop-ups of a class, in queue order.
template <class T>
std::vector<runtime::Ref<T>> queuedPopUps()
{
    std::vector<runtime::Ref<T>> list;
    for (auto& popUp : lumo::ui::common::VQPopUpManager::delayPopWindow) {
        if (auto typed = std::dynamic_pointer_cast<T>(popUp))
            list.push_back(typed);
    }
    return list;
}

// A record of class T filled from JSON text, as a reply would fill it.
template <class T>
runtime::Ref<T> record(const std::string& json)
{
    auto r = runtime::make<T>();
    r->fromObject(runtime::JSON::parse(json));
    return r;
}

inline runtime::Value json(const std::string& text)
{
    return runtime::JSON::parse(text);
}

}
