#pragma once

#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace runtime::desktop {

// The running application: "activate"/"deactivate" with window focus, "invoke" with the
// command-line arguments once the loop runs, exit().
class NativeApplication : public events::EventDispatcher {
public:
    static const Ref<NativeApplication>& nativeApplication();

    std::string className() const override { return "runtime.desktop::NativeApplication"; }

    // "normal" or "keepAwake" (the screen saver is held off while the window is open).
    const std::string& systemIdleMode() const { return mSystemIdleMode; }
    void setSystemIdleMode(const std::string& value);
    const std::string& applicationID() const { return mApplicationID; }
    void setApplicationID(std::string value) { mApplicationID = std::move(value); }
    // The descriptor's versionNumber.
    const std::string& versionNumber() const { return mVersionNumber; }
    void setVersionNumber(std::string value) { mVersionNumber = std::move(value); }

    // Queues "invoke" with the arguments (an InvokeEvent) for the next loop iteration.
    void invoke(std::vector<std::string> arguments, std::string currentDirectory = {});
    // Stops the loop; the process then ends with the code.
    void exit(int errorCode = 0);
    int exitCode() const { return mExitCode; }
    bool exitRequested() const { return mExitRequested; }

    // Raised by the host on window focus changes.
    void activate();
    void deactivate();

private:
    std::string mSystemIdleMode = "normal";
    std::string mApplicationID = "lumo";
    std::string mVersionNumber = "1.0.0";
    int mExitCode = 0;
    bool mExitRequested = false;
    bool mActive = true;
};

}
