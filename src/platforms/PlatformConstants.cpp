/*
 * Defines the channel name and id table and the reset that restores the mutable settings. The
 * table repeats the header's constants as literal numbers, so a channel added or renumbered there
 * must be changed here too.
 */
#include "platforms/PlatformConstants.h"

#include "runtime/Singletons.h"

namespace platforms {

namespace {

// The document class writes these once at start; each test case starts from the defaults.
RUNTIME_SINGLETON_RESET([] {
    // These literals must match the member initialisers in the header, or a run after a reset
    // starts from other values than a fresh process.
    PlatformConstants::platformFlag = 0;
    PlatformConstants::logoType = -1;
    PlatformConstants::bgType = -1;
    PlatformConstants::versionType = -1;
    PlatformConstants::YD_APPID = 7;
});

}

// Ids are neither sorted nor unique: 9002 appears twice, so a search by id that stops at the first
// match gives "PLATFORM_YD_TEST", not "PLATFORM_YD_3_DEMO". The size is fixed in both declaration
// and definition: a 65th entry does not compile until both are raised, while a removed one leaves
// a last entry with an empty name and id 0, the id of PLATFORM_YD.
const PlatformConstants::Channel PlatformConstants::CHANNELS[64] = {
    { "PLATFORM_RQ", -1 }, { "PLATFORM_YD", 0 }, { "PLATFORM_91", 1 }, { "PLATFORM_9133", 2 },
    { "PLATFORM_MI", 3 }, { "PLATFORM_360", 4 }, { "PLATFORM_XDWAN", 5 }, { "PLATFORM_DUOKU", 6 },
    { "PLATFORM_CHONG", 7 }, { "PLATFORM_ANZHI", 8 }, { "PLATFORM_51", 9 }, { "PLATFORM_UC", 10 },
    { "PLATFORM_SHOUMENG", 11 }, { "PLATFORM_WANDOUJIA", 12 }, { "PLATFORM_QIXIAZI", 13 },
    { "PLATFORM_CHAOHAOWAN", 14 }, { "PLATFORM_COOGUO", 15 }, { "PLATFORM_AIBEI", 16 },
    { "PLATFORM_DIANDIANLE", 17 }, { "PLATFORM_DIANDIANLE_2", 18 }, { "PLATFORM_DIANDIANLE_3", 19 },
    { "PLATFORM_DIANDIANLE_4", 20 }, { "PLATFORM_XUNLEI", 21 }, { "PLATFORM_CW", 22 }, { "PLATFORM_PPW", 23 },
    { "PLATFORM_MMY", 24 }, { "PLATFORM_291", 25 }, { "PLATFORM_MM", 26 }, { "PLATFORM_OPPO", 27 },
    { "PLATFORM_DL", 28 }, { "PLATFORM_LENOVO", 29 }, { "PLATFORM_MCHD", 30 }, { "PLATFORM_JIFENG", 31 },
    { "PLATFORM_MZW", 32 }, { "PLATFORM_SOGOU", 33 }, { "PLATFORM_HUAWEI", 34 }, { "PLATFORM_MEIZU", 35 },
    { "PLATFORM_OPPO2", 36 }, { "PLATFORM_37", 37 }, { "PLATFORM_ZV", 38 }, { "PLATFORM_39", 39 },
    { "PLATFORM_BAIDU", 40 }, { "PLATFORM_YD_YYB", 41 }, { "PLATFORM_TuiTui", 48 }, { "PLATFORM_LengJing", 50 },
    { "PLATFORM_YD_TEST", 9002 }, { "PLATFORM_YD_2", 500 }, { "PLATFORM_MI_2", 503 }, { "PLATFORM_360_2", 504 },
    { "PLATFORM_UC_2", 510 }, { "PLATFORM_291_2", 525 }, { "PLATFORM_ZV_360", 538 },
    { "PLATFORM_YD_3_DEMO", 9002 }, { "PLATFORM_360_3", 604 }, { "PLATFORM_UC_3", 610 }, { "PLATFORM_360_4", 704 },
    { "PLATFORM_UC_4", 710 }, { "PLATFORM_IOS", 1000 }, { "PLATFORM_PP", 1001 }, { "PLATFORM_TONGBUTUI", 1002 },
    { "PLATFORM_AppStore", 1503 }, { "PLATFORM_91IOS", 1004 }, { "PLATFORM_KY", 1005 },
    { "PLATFORM_LengJing_IOS", 1012 },
};

}
