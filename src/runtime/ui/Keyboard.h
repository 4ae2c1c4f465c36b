/*
 * Plain integer constants to compare with a key event's code.
 */
#pragma once

#include <cstdint>

namespace runtime::ui {

// Key codes of the native key events (those the game reads).
class Keyboard {
public:
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t DELETE = 46;
    // The letter's uppercase ASCII code, whatever the case typed.
    static constexpr uint32_t A = 65;
    // This code and the next two exceed 16 bits, so storing a key code in a narrower type than
    // uint32_t would cut them off.
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t MENU = 16777234;
    static constexpr uint32_t SEARCH = 16777247;
};

}
