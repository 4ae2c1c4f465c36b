#pragma once

#include <functional>
#include <string_view>

namespace engine::animation {

// The registry of easing functions by name: seventeen built in, more registered by the
// program. An easing function maps a ratio (0 at the start of a cycle, 1 at its end).
class Transitions {
public:
    using Function = std::function<double(double ratio)>;

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    Transitions() = delete;

    // The function registered under the name, or an empty function.
    static Function getTransition(std::string_view name);
    // Stores the function under the name, replacing any earlier one, built-in names included.
    // ("register" itself is a reserved word in C++.)
    static void registerTransition(std::string_view name, Function function);

protected:
    static double linear(double ratio);
    static double easeIn(double ratio);
    static double easeOut(double ratio);
    static double easeInOut(double ratio);
    static double easeOutIn(double ratio);
    static double easeInBack(double ratio);
    static double easeOutBack(double ratio);
    static double easeInOutBack(double ratio);
    static double easeOutInBack(double ratio);
    static double easeInElastic(double ratio);
    static double easeOutElastic(double ratio);
    static double easeInOutElastic(double ratio);
    static double easeOutInElastic(double ratio);
    static double easeInBounce(double ratio);
    static double easeOutBounce(double ratio);
    static double easeInOutBounce(double ratio);
    static double easeOutInBounce(double ratio);
    static double easeCombined(double (*first)(double), double (*second)(double), double ratio);

private:
    static void registerDefaults();
};

}
