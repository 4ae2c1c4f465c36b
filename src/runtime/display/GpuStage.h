#pragma once

#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace runtime::display {

class Stage;

// The GPU layer under the native display list. Its context is requested once and
// announced with "gpuContextCreate" on a later loop iteration ("error" with an ErrorEvent
// when no GPU is available); a lost or disposed-and-recreated context is announced again.
class GpuStage : public events::EventDispatcher {
public:
    static constexpr int CONTEXT_UNAVAILABLE = 3600;

    explicit GpuStage(Stage* stage);
    ~GpuStage() override;

    std::string className() const override { return "runtime.display::GpuStage"; }

    double x() const { return mX; }
    void setX(double value) { mX = value; }
    double y() const { return mY; }
    void setY(double value) { mY = value; }
    bool visible() const { return mVisible; }
    void setVisible(bool value) { mVisible = value; }

    const Ref<gpu::GpuContext>& gpuContext() const { return mContext; }
    // renderMode "auto" or "software"; profile "baseline", "baselineConstrained", …
    void requestGpuContext(const std::string& renderMode = "auto", const std::string& profile = "baseline");

    // Drops the context as a device loss would and brings up a new one, announced by a
    // second "gpuContextCreate".
    void simulateContextLoss();

    // Internal: called by the context when it is disposed and when it presents a frame.
    void contextDisposed(bool recreate);
    void contextPresented(gpu::GpuContext& context);
    // Internal: the host's compositor, run on every present.
    static inline void (*presentHook)(GpuStage& stage, gpu::GpuContext& context) = nullptr;
    Stage* nativeStage() const { return mStage; }

private:
    // A context made on a later loop turn, once however often it is asked for meanwhile.
    void postCreate();
    void createContext();
    Stage* mStage;
    Ref<gpu::GpuContext> mContext;
    std::string mProfile = "baseline";
    double mX = 0;
    double mY = 0;
    bool mVisible = true;
    bool mRequested = false;
    bool mPending = false;
};

}
