#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace lumo::welcome {

// Screen measures of the start-up stage, the resource folder and the update address.
class Constants_Welcome {
public:
    static constexpr const char* RESOURCES_PATH = "vqResources/";
    static constexpr bool USE_MIPMAP = false;
    static constexpr int32_t DEFAULT_DPI = 326;
    static constexpr int32_t DEFAULT_PC_DPI = 72;
    static constexpr int32_t DESIGN_STAGE_WIDTH = 640;
    static constexpr int32_t DESIGN_STAGE_HEIGHT = 960;

    static inline int32_t DeviceDPI = 326;
    static inline double RatioDPI = std::numeric_limits<double>::quiet_NaN();
    static inline double RatioDPIPC = std::numeric_limits<double>::quiet_NaN();
    static inline int32_t StageWidth = 0;
    static inline int32_t StageHeight = 0;
    static inline int32_t MainBoardHeight = 0;
    static inline double RationScreenWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenMax = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenMin = std::numeric_limits<double>::quiet_NaN();

    // Recomputes the four ratios from StageWidth and StageHeight; the engine's design-unit
    // accessors read the same two ratios.
    static void refreshRatioScreen();
    static double uiScale() { return RationScreenMin; }
    static double scaleDPI();
    static double uiscaleWidthDPITransfer();
    static std::string Config_WebServer();
    static std::string imageExtension() { return "ctf"; }
    static runtime::Ref<runtime::filesystem::File> storageDir();
    // "vqResources/" + path in the storage directory when it exists, else null.
    static runtime::Ref<runtime::filesystem::File> getSafeFile(const std::string& path);
    static std::string getStacKtrace(const std::string& text) { return text; }
    static void addLog(const std::string&) {}

    // Back to the start values (tests).
    static void reset();

private:
    static inline double _scaleDPI = -1;
    static inline double _uiscaleWidthDPITransfer = -1;
};

}
