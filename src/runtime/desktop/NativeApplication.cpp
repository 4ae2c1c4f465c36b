/*
 * Keeps one shared application object and turns changes in its state into events. Focus changes
 * dispatch immediately, while launch arguments wait in the main loop's queue; exit records its
 * code and asks that loop to quit.
 */
#include "runtime/desktop/NativeApplication.h"

#include <SDL.h>

#include "runtime/MainLoop.h"
#include "runtime/Singletons.h"
#include "runtime/events/InvokeEvent.h"

namespace runtime::desktop {

const Ref<NativeApplication>& NativeApplication::nativeApplication()
{
    static Ref<NativeApplication> app = make<NativeApplication>();
    // A test case starts active with no exit asked for; the instance stays (listeners hold it).
    [[maybe_unused]] static const bool resetRegistered = (registerSingletonReset([] {
        app->mExitRequested = false;
        app->mExitCode = 0;
        app->mActive = true;
    }),
        true);
    return app;
}

void NativeApplication::setSystemIdleMode(const std::string& value)
{
    if (value != "normal" && value != "keepAwake")
        return;
    // Stored even when SDL video is not up, so the getter reports it; the screen saver is touched
    // only once video is initialised.
    mSystemIdleMode = value;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (value == "keepAwake")
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void NativeApplication::invoke(std::vector<std::string> arguments, std::string currentDirectory)
{
    // The queued task holds no ownership: if the object is gone when it runs, lock() yields null
    // and the event is dropped.
    WeakRef<Object> weak = weak_from_this();
    MainLoop::instance().post([weak, arguments = std::move(arguments), currentDirectory = std::move(currentDirectory)] {
        if (auto self = std::static_pointer_cast<NativeApplication>(weak.lock())) {
            events::InvokeEvent event(events::InvokeEvent::INVOKE, arguments, currentDirectory);
            self->dispatchEvent(event);
        }
    });
}

void NativeApplication::exit(int errorCode)
{
    mExitCode = errorCode;
    mExitRequested = true;
    MainLoop::instance().quit();
}

void NativeApplication::activate()
{
    if (mActive)
        return;
    // Set before dispatching, so a listener calling activate() again returns early instead of
    // recursing.
    mActive = true;
    events::Event event(events::Event::ACTIVATE);
    dispatchEvent(event);
}

void NativeApplication::deactivate()
{
    // Since mActive starts true, a first deactivate() dispatches and an immediate second one does
    // nothing.
    if (!mActive)
        return;
    mActive = false;
    events::Event event(events::Event::DEACTIVATE);
    dispatchEvent(event);
}

}
