#pragma once

#include <cstdint>

namespace lumo::common {

// Shared text colours (24-bit RGB) and the pages' common font name.
struct UIConfig {
    static constexpr uint32_t COLOR_SHEN_ZHONG = 0x43281C;
    static constexpr uint32_t COLOR_ZHONG = 0x442E13;
    static constexpr uint32_t COLOR_LIGHT = 0xEDE4D1;
    static constexpr uint32_t COLOR_RED = 0xFF0000;
    static constexpr uint32_t COLOR_GREEN = 0x00FF00;
    static constexpr uint32_t COLOR_TUHUANG = 0x964432;
    // One below pure white.
    static constexpr uint32_t COLOR_WHITE = 0xFFFFFE;
    static constexpr uint32_t COLOR_BLACK = 0x000000;
    static constexpr uint32_t COLOR_HUI = 0x999999;
    static constexpr uint32_t COLOR_SHENLV = 0x033647;
    static constexpr uint32_t COLOR_ORANGE = 0xE87400;
    static constexpr uint32_t COLOR_PKPRIZE_DESC = 0xDBA068;
    static constexpr uint32_t COLOR_QIAN_LV = 0x704711;
    static constexpr uint32_t COLOR_SHEN_HEI = 0x160700;
    static constexpr uint32_t COLOR_HUANG_1 = 0xEEA03E;
    static constexpr uint32_t COLOR_SHEN_HUANG = 0x5C3822;
    static constexpr uint32_t COLOR_YELLOW = 0xFFFF66;
    static constexpr uint32_t COLOR_JINSE = 0xFFD700;
    static constexpr const char* COMMON_FONT = "Verdana";
};

}
