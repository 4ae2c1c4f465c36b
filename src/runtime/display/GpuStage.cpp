#include "runtime/display/GpuStage.h"

#include "runtime/MainLoop.h"
#include "runtime/events/Event.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuDevice.h"

namespace runtime::display {

GpuStage::GpuStage(Stage* stage) : mStage(stage) {}

GpuStage::~GpuStage()
{
    if (mContext && !mContext->isDisposed())
        mContext->dispose(false);
}

void GpuStage::requestGpuContext(const std::string&, const std::string& profile)
{
    mProfile = profile;
    // A context that exists already is announced again, as a fresh request would be.
    mRequested = true;
    postCreate();
}

void GpuStage::postCreate()
{
    if (mPending)
        return;
    mPending = true;
    WeakRef<Object> weak = weak_from_this();
    MainLoop::instance().post([weak] {
        if (auto self = std::static_pointer_cast<GpuStage>(weak.lock()))
            self->createContext();
    });
}

void GpuStage::createContext()
{
    mPending = false;
    if (!mContext || mContext->isDisposed()) {
        std::string error;
        auto device = gpu::GpuDevice::acquire(error);
        if (!device) {
            events::ErrorEvent event(events::ErrorEvent::ERROR, "GPU context unavailable: " + error, CONTEXT_UNAVAILABLE);
            dispatchEvent(event);
            return;
        }
        mContext = Ref<gpu::GpuContext>(new gpu::GpuContext(device, this, mProfile));
    }
    events::Event created(events::Event::GPU_CONTEXT_CREATE);
    dispatchEvent(created);
}

void GpuStage::simulateContextLoss()
{
    if (mContext && !mContext->isDisposed())
        mContext->dispose(true);
}

void GpuStage::contextDisposed(bool recreate)
{
    if (recreate)
        postCreate();
}

void GpuStage::contextPresented(gpu::GpuContext& context)
{
    // With no window host nothing swaps: without a flush the driver keeps every frame's
    // commands, and their memory, queued without end.
    if (presentHook)
        presentHook(*this, context);
    else
        context.flush();
}

}
