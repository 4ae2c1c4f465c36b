/*
 * Names the channels by id and holds the settings that select one for the running process. The ids
 * are compile-time constants, while the settings are shared mutable statics that code such as
 * PlatformConfig and WelcomeBG reads when it needs them. Nothing is notified of a change, so a
 * setting has to be in place before its first reader runs.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace platforms {

// The build's channel switch and the channel id table. `platformFlag` is written once by the
// document class before any game code runs; everything that differs between channels tests it.
class PlatformConstants {
public:
    // The only negative id, so -1 in platformFlag names a real channel and cannot serve as a
    // marker for none.
    static constexpr int32_t PLATFORM_RQ = -1;
    // Equals the initial platformFlag, so a process that never writes the flag runs as this
    // channel.
    static constexpr int32_t PLATFORM_YD = 0;
    static constexpr int32_t PLATFORM_91 = 1;
    static constexpr int32_t PLATFORM_9133 = 2;
    static constexpr int32_t PLATFORM_MI = 3;
    static constexpr int32_t PLATFORM_360 = 4;
    static constexpr int32_t PLATFORM_XDWAN = 5;
    static constexpr int32_t PLATFORM_DUOKU = 6;
    static constexpr int32_t PLATFORM_CHONG = 7;
    static constexpr int32_t PLATFORM_ANZHI = 8;
    static constexpr int32_t PLATFORM_51 = 9;
    static constexpr int32_t PLATFORM_UC = 10;
    static constexpr int32_t PLATFORM_SHOUMENG = 11;
    static constexpr int32_t PLATFORM_WANDOUJIA = 12;
    static constexpr int32_t PLATFORM_QIXIAZI = 13;
    static constexpr int32_t PLATFORM_CHAOHAOWAN = 14;
    static constexpr int32_t PLATFORM_COOGUO = 15;
    static constexpr int32_t PLATFORM_AIBEI = 16;
    static constexpr int32_t PLATFORM_DIANDIANLE = 17;
    static constexpr int32_t PLATFORM_DIANDIANLE_2 = 18;
    static constexpr int32_t PLATFORM_DIANDIANLE_3 = 19;
    static constexpr int32_t PLATFORM_DIANDIANLE_4 = 20;
    static constexpr int32_t PLATFORM_XUNLEI = 21;
    static constexpr int32_t PLATFORM_CW = 22;
    static constexpr int32_t PLATFORM_PPW = 23;
    static constexpr int32_t PLATFORM_MMY = 24;
    static constexpr int32_t PLATFORM_291 = 25;
    static constexpr int32_t PLATFORM_MM = 26;
    static constexpr int32_t PLATFORM_OPPO = 27;
    static constexpr int32_t PLATFORM_DL = 28;
    static constexpr int32_t PLATFORM_LENOVO = 29;
    static constexpr int32_t PLATFORM_MCHD = 30;
    static constexpr int32_t PLATFORM_JIFENG = 31;
    static constexpr int32_t PLATFORM_MZW = 32;
    static constexpr int32_t PLATFORM_SOGOU = 33;
    static constexpr int32_t PLATFORM_HUAWEI = 34;
    static constexpr int32_t PLATFORM_MEIZU = 35;
    static constexpr int32_t PLATFORM_OPPO2 = 36;
    static constexpr int32_t PLATFORM_37 = 37;
    static constexpr int32_t PLATFORM_ZV = 38;
    static constexpr int32_t PLATFORM_39 = 39;
    static constexpr int32_t PLATFORM_BAIDU = 40;
    static constexpr int32_t PLATFORM_YD_YYB = 41;
    static constexpr int32_t PLATFORM_TuiTui = 48;
    static constexpr int32_t PLATFORM_LengJing = 50;
    // Shares its value with PLATFORM_YD_3_DEMO: no comparison can tell the two apart, and a switch
    // with a case for both does not compile.
    static constexpr int32_t PLATFORM_YD_TEST = 9002;
    // From here the ids ending in _2 equal the base id plus 500, as 3 + 500 = 503 for
    // PLATFORM_MI_2. The relation is not used in code, which compares whole ids: a test for
    // PLATFORM_UC (10) does not match 510.
    static constexpr int32_t PLATFORM_YD_2 = 500;
    static constexpr int32_t PLATFORM_MI_2 = 503;
    static constexpr int32_t PLATFORM_360_2 = 504;
    static constexpr int32_t PLATFORM_UC_2 = 510;
    static constexpr int32_t PLATFORM_291_2 = 525;
    static constexpr int32_t PLATFORM_ZV_360 = 538;
    static constexpr int32_t PLATFORM_YD_3_DEMO = 9002;
    static constexpr int32_t PLATFORM_360_3 = 604;
    static constexpr int32_t PLATFORM_UC_3 = 610;
    static constexpr int32_t PLATFORM_360_4 = 704;
    static constexpr int32_t PLATFORM_UC_4 = 710;
    static constexpr int32_t PLATFORM_IOS = 1000;
    // The one id PlatformConfig tests: it selects Platform_PP, and any other value gets the
    // neutral PlatformBase.
    static constexpr int32_t PLATFORM_PP = 1001;
    static constexpr int32_t PLATFORM_TONGBUTUI = 1002;
    static constexpr int32_t PLATFORM_AppStore = 1503;
    static constexpr int32_t PLATFORM_91IOS = 1004;
    static constexpr int32_t PLATFORM_KY = 1005;
    static constexpr int32_t PLATFORM_LengJing_IOS = 1012;

    struct Channel {
        // Views the characters without owning them; the string literals in the table last for the
        // whole program.
        std::string_view name;
        int32_t id;
    };
    // The channel ids in declaration order.
    static const Channel CHANNELS[64];

    // An inline static is one variable shared by all translation units, so a write in one place is
    // seen by readers everywhere.
    static inline int32_t platformFlag = 0;
    // Values below 1 leave WelcomeBG with its default logo; from 1 up the number becomes part of
    // the texture name.
    static inline int32_t logoType = -1;
    static inline int32_t bgType = -1;
    static inline int32_t versionType = -1;
    static inline int32_t YD_APPID = 7;

    // The channels whose login page shows the game's own account form.
    static bool usesOwnAccountForm(int32_t flag)
    {
        // Variants do not follow from their base channel, so each must be listed.
        // PLATFORM_YD_3_DEMO passes as well through its shared id 9002, while PLATFORM_PP (1001)
        // gives false although its neighbour PLATFORM_IOS (1000) gives true.
        return flag == PLATFORM_YD || flag == PLATFORM_YD_YYB || flag == PLATFORM_YD_2 || flag == PLATFORM_IOS
            || flag == PLATFORM_AppStore || flag == PLATFORM_YD_TEST;
    }
};

}
