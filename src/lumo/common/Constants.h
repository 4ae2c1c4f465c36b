#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace lumo::common {

// Process-wide configuration: the design screen, the ratios measured at start-up, the game
// server the player chose, the account server's script addresses and the resource lookup.
class Constants {
public:
    Constants() = delete;

    static constexpr const char* RESOURCES_PATH = "vqResources/";
    static constexpr const char* VERSION = "1.0.7";
    static constexpr bool USE_MIPMAP = false;
    static constexpr int32_t openSubTeamChapter = 8;
    static constexpr bool openBaoShi = false;
    static constexpr int32_t DEFAULT_DPI = 326;
    static constexpr int32_t DEFAULT_PC_DPI = 72;
    static constexpr int32_t DESIGN_STAGE_WIDTH = 640;
    static constexpr int32_t DESIGN_STAGE_HEIGHT = 960;

    // Build settings. The defaults point at the local fixture servers; a build passes its
    // own through the CMake cache (see src/CMakeLists.txt). The key is never logged.
    struct BuildSettings {
        std::string accountServer;  // scheme and host, no trailing slash
        std::string updateServer;   // scheme and host, no trailing slash
        std::string weiXinFollowUrl;
        std::string weiXinHomeUrl;
        int32_t ppAppId = 0;
        std::string ppAppKey;
    };
    static BuildSettings& buildSettings();

    static std::string ZhiFuBao_ChongZhi_Url();
    static std::string ZhiFuBao_ChongZhi_Complete_Url();
    static int32_t ppAppId() { return buildSettings().ppAppId; }
    static const std::string& ppAppKey() { return buildSettings().ppAppKey; }

    // Measured at start-up (Game.initConstants).
    static inline int32_t DeviceDPI = 326;
    static inline double RatioDPI = std::numeric_limits<double>::quiet_NaN();
    static inline double RatioDPIPC = std::numeric_limits<double>::quiet_NaN();
    static inline int32_t StageHeight = 0;
    static inline double RationScreenWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenMax = std::numeric_limits<double>::quiet_NaN();
    static inline double RationScreenMin = std::numeric_limits<double>::quiet_NaN();

    static inline int32_t Config_Channel = 0;
    // The open skill information panel; the skill and team data managers refresh it.
    static inline runtime::Ref<runtime::Object> currentSkillInfoPanel;
    static inline int32_t icon_skill_offsetY = 0;
    static inline int32_t icon_offsetX = 5;
    static inline int32_t icon_offsetY = 5;
    static inline int32_t icon_mask_offset = 0;

    static int32_t StageWidth() { return _StageWidth; }
    static void setStageWidth(int32_t v) { _StageWidth = v; }
    static int32_t MainBoardHeight() { return _MainBoardHeight; }
    static void setMainBoardHeight(int32_t v) { _MainBoardHeight = v; }

    // The chosen server's command address: its base address followed by "cmd.php".
    static const std::string& Config_CmdURL() { return _Config_CmdURL; }
    static void setConfig_CmdURL(std::string url) { _Config_CmdURL = std::move(url); }
    // The chosen server's script base address (ends with a slash).
    static const std::string& Config_BaseURL() { return _Config_BaseURL; }
    static void setConfig_BaseURL(std::string url) { _Config_BaseURL = std::move(url); }

    static void refreshRatioScreen();
    // 1 / RatioDPI, taken at the first read and kept.
    static double scaleDPI();
    static double uiscaleWidthDPITransfer();
    static double uiScale() { return RationScreenMin; }

    static const std::string& Config_ServerIP() { return _Config_ServerIP; }
    static void setConfig_ServerIP(std::string ip) { _Config_ServerIP = std::move(ip); }
    static int32_t Config_ServerID() { return _Config_ServerID; }
    static void setConfig_ServerID(int32_t id) { _Config_ServerID = id; }
    static int32_t Config_ServerPort() { return _Config_ServerPort; }
    static void setConfig_ServerPort(int32_t port) { _Config_ServerPort = port; }

    // Account-server script addresses: the entrance configuration's channel address and the
    // script name, or fixed addresses for the game's own account platform (flag -1).
    static std::string Channel_Url();
    static std::string ChongZhi_Url();
    static std::string AppStoreVerify_Url();
    static std::string Exchange_CDKey_Url();
    static std::string YiBao_ChongZhi_Url();
    static std::string Recent_login_Url();
    static std::string YiBao_Refresh_Url();
    static std::string config_authUrl();
    static std::string config_regUrl();
    static std::string config_changePassUrl();
    static std::string Config_WebServer();

    static void openWeiXin();

    static std::string imageExtension() { return "ctf"; }
    // Appends to "log.txt" in the storage directory.
    static void logLocalFile(std::string_view text);
    static std::string getStacKtrace(std::string str) { return str; }
    static runtime::Ref<runtime::filesystem::File> storageDir();
    static runtime::Ref<runtime::filesystem::File> libDir();

    // "vqResources/" + path in the storage directory, else in the application directory,
    // else null. Names come from data files, so a path that is absolute or holds "..", a
    // backslash or NUL is refused (null and a log line).
    static runtime::Ref<runtime::filesystem::File> getSafeFile(std::string_view path);
    static bool isSafeRelativePath(std::string_view path);

    // Every field back to its start value (tests).
    static void resetForTests();

private:
    static inline int32_t _StageWidth = 0;
    static inline int32_t _MainBoardHeight = 0;
    static inline double _scaleDPI = -1;
    static inline double _uiscaleWidthDPITransfer = -1;
    static inline std::string _Config_ServerIP;
    static inline int32_t _Config_ServerID = 0;
    static inline int32_t _Config_ServerPort = 0;
    static inline std::string _Config_BaseURL;
    static inline std::string _Config_CmdURL;
};

}
