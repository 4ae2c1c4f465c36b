#pragma once

#include <string>

namespace lumo::common {

// Process-wide configuration: the addresses of the game server the player chose.
class Constants {
public:
    // The chosen server's command address: its base address followed by "cmd.php".
    static const std::string& Config_CmdURL() { return _Config_CmdURL; }
    static void setConfig_CmdURL(std::string url) { _Config_CmdURL = std::move(url); }

    // The chosen server's script base address (ends with a slash).
    static const std::string& Config_BaseURL() { return _Config_BaseURL; }
    static void setConfig_BaseURL(std::string url) { _Config_BaseURL = std::move(url); }

private:
    static inline std::string _Config_CmdURL;
    static inline std::string _Config_BaseURL;
};

}
