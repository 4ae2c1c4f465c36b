#include "runtime/display/Stage.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runtime/MainLoop.h"
#include "runtime/display/GpuStage.h"
#include "runtime/display/NativeRevision.h"
#include "runtime/events/Event.h"
#include "runtime/events/FocusEvent.h"

namespace runtime::display {

namespace {
Stage* sCurrent = nullptr;
}

Stage::Stage(int width, int height)
    : mStageWidth(width), mStageHeight(height), mFullScreenWidth(width), mFullScreenHeight(height)
{
}

Stage::~Stage()
{
    if (sCurrent == this) {
        sCurrent = nullptr;
        MainLoop::instance().setFrameHandler(nullptr);
    }
}

Ref<Stage> Stage::create(int width, int height)
{
#if defined(__GLIBC__)
    // Large buffers (texture files, decoded pictures, unpacked entries) each get a mapping of
    // their own, so freeing one gives it back. Left alone the allocator raises this threshold
    // to the largest block freed so far and carves later ones out of a heap that never
    // shrinks: 18 MB more on home.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    auto stage = make<Stage>(width, height);
    stage->mGpuStages.push_back(make<GpuStage>(stage.get()));
    sCurrent = stage.get();
    WeakRef<Stage> weak = stage;
    MainLoop::instance().setFrameHandler([weak] {
        if (auto s = weak.lock())
            s->enterFrame();
    });
    return stage;
}

Stage* Stage::current() { return sCurrent; }

void Stage::setStageSize(int width, int height)
{
    if (width == mStageWidth && height == mStageHeight)
        return;
    mStageWidth = width;
    mStageHeight = height;
    events::Event resize(events::Event::RESIZE);
    dispatchEvent(resize);
}

void Stage::setFullScreenSize(int width, int height)
{
    mFullScreenWidth = width;
    mFullScreenHeight = height;
}

void Stage::enterFrame()
{
    events::Event frame(events::Event::ENTER_FRAME);
    dispatchEvent(frame);
}

InteractiveObject* Stage::focus() const { return mFocus.expired() ? nullptr : mFocusRaw; }

void Stage::setFocus(InteractiveObject* value)
{
    InteractiveObject* old = focus();
    if (old == value)
        return;
    Ref<Object> keepOld = old ? old->selfRef() : nullptr;
    mFocusRaw = value;
    mFocus = value ? WeakRef<Object>(value->selfRef()) : WeakRef<Object>();
    // A focused input field shows its caret.
    markNativeChanged();
    if (old) {
        events::FocusEvent out(events::FocusEvent::FOCUS_OUT, true, false, value);
        old->dispatchEvent(out);
    }
    if (value) {
        events::FocusEvent in(events::FocusEvent::FOCUS_IN, true, false, old);
        value->dispatchEvent(in);
    }
}

bool Stage::hasVisibleOverlay() const
{
    for (auto& child : children())
        if (child->visible() && child->alpha() > 0)
            return true;
    return false;
}

}
