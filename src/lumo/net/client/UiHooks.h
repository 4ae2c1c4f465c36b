#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Singletons.h"

namespace lumo::net::client {

// Calls from the network layer up into the UI shell and the hub. The UI registers them at
// start-up; an unset hook does nothing, so the client runs (and is tested) without pages.
struct UiHooks {
    // A page the network layer calls without naming its class: the crew cultivation page,
    // which the role module's ascend reply has ask for the role bag again.
    class RoleBagPage {
    public:
        virtual ~RoleBagPage() = default;
        virtual void updateData() = 0;
    };

    using PagePredicate = std::function<bool(runtime::Object&)>;

    // Loading.showLoading(time, text) / Loading.hideLoading().
    static inline std::function<void(int32_t time, const std::string& text)> showLoading;
    static inline std::function<void()> hideLoading;
    // GameHandle.addSystemNotice(text).
    static inline std::function<void(const std::string& text)> addSystemNotice;
    // The first page on the UI shell's stage view that satisfies the predicate, or null.
    static inline std::function<runtime::Ref<runtime::Object>(const PagePredicate&)> findUiOnStage;
    // DataCenter.warData.jumpRound: the fight page's skip delay.
    static inline std::function<void(int32_t)> setJumpRound;
    // A command-script request whose last attempt failed (an error status, a reply that is
    // not JSON, a dropped or broken connection): nothing will answer it.
    static inline std::function<void(int32_t moduleId, int32_t act)> requestFailed;

    static void callShowLoading(int32_t time = 10, const std::string& text = {})
    {
        if (showLoading)
            showLoading(time, text);
    }
    static void callHideLoading()
    {
        if (hideLoading)
            hideLoading();
    }
    static void callAddSystemNotice(const std::string& text)
    {
        if (addSystemNotice)
            addSystemNotice(text);
    }
    static void callSetJumpRound(int32_t rounds)
    {
        if (setJumpRound)
            setJumpRound(rounds);
    }
    static void callRequestFailed(int32_t moduleId, int32_t act)
    {
        if (requestFailed)
            requestFailed(moduleId, act);
    }
    // GameHandle.getUiFromStage(T).
    template <class T>
    static runtime::Ref<T> getUiFromStage()
    {
        if (!findUiOnStage)
            return nullptr;
        auto found = findUiOnStage([](runtime::Object& page) { return dynamic_cast<T*>(&page) != nullptr; });
        return std::dynamic_pointer_cast<T>(found);
    }

private:
    // A test case starts with no UI installed.
    static inline const bool resetRegistered = (runtime::registerSingletonReset([] {
        showLoading = nullptr;
        hideLoading = nullptr;
        addSystemNotice = nullptr;
        findUiOnStage = nullptr;
        setJumpRound = nullptr;
        requestFailed = nullptr;
    }),
        true);
};

}
