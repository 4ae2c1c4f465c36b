/*
 * Maps names to easing functions and holds the built-in curves. The map is created on first use:
 * both getTransition() and registerTransition() fill it with the defaults when it is missing, so
 * neither depends on a setup call. The in-out and out-in curves are joined from two simpler ones
 * by easeCombined().
 */
#include "engine/animation/Transitions.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "runtime/Singletons.h"

namespace engine::animation {

namespace {

using Registry = std::map<std::string, Transitions::Function, std::less<>>;

std::unique_ptr<Registry>& registry()
{
    // A function-local static is built on the first call, so static initializers elsewhere can use
    // the registry before the globals here are ready.
    static std::unique_ptr<Registry> transitions;
    return transitions;
}

// Back to the built-in transitions only (made again on first use).
[[maybe_unused]] const bool resetRegistered = (runtime::registerSingletonReset([] { registry().reset(); }), true);

constexpr double kOvershoot = 1.70158;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPeriod = 0.3;
// A quarter period makes the sine -1 where easeOutElastic() starts, so the curve begins at 0.
constexpr double kPhase = kPeriod / 4;

}

// Replaces the whole map, so call it only while there is none; otherwise registered functions are
// lost.
void Transitions::registerDefaults()
{
    registry() = std::make_unique<Registry>();
    const std::pair<const char*, double (*)(double)> defaults[] = {
        { LINEAR, linear },
        { EASE_IN, easeIn },
        { EASE_OUT, easeOut },
        { EASE_IN_OUT, easeInOut },
        { EASE_OUT_IN, easeOutIn },
        { EASE_IN_BACK, easeInBack },
        { EASE_OUT_BACK, easeOutBack },
        { EASE_IN_OUT_BACK, easeInOutBack },
        { EASE_OUT_IN_BACK, easeOutInBack },
        { EASE_IN_ELASTIC, easeInElastic },
        { EASE_OUT_ELASTIC, easeOutElastic },
        { EASE_IN_OUT_ELASTIC, easeInOutElastic },
        { EASE_OUT_IN_ELASTIC, easeOutInElastic },
        { EASE_IN_BOUNCE, easeInBounce },
        { EASE_OUT_BOUNCE, easeOutBounce },
        { EASE_IN_OUT_BOUNCE, easeInOutBounce },
        { EASE_OUT_IN_BOUNCE, easeOutInBounce },
    };
    for (auto [name, function] : defaults)
        (*registry())[name] = function;
}

Transitions::Function Transitions::getTransition(std::string_view name)
{
    if (!registry())
        registerDefaults();
    auto it = registry()->find(name);
    return it == registry()->end() ? Function() : it->second;
}

void Transitions::registerTransition(std::string_view name, Function function)
{
    if (!registry())
        registerDefaults();
    auto it = registry()->find(name);
    if (it == registry()->end())
        registry()->emplace(std::string(name), std::move(function));
    else
        it->second = std::move(function);
}

double Transitions::linear(double ratio) { return ratio; }

double Transitions::easeIn(double ratio) { return ratio * ratio * ratio; }

double Transitions::easeOut(double ratio)
{
    const double inv = ratio - 1.0;
    return inv * inv * inv + 1;
}

double Transitions::easeInOut(double ratio) { return easeCombined(easeIn, easeOut, ratio); }

double Transitions::easeOutIn(double ratio) { return easeCombined(easeOut, easeIn, ratio); }

// Dips below 0 before rising: the lowest value is about -0.1, near ratio 0.42.
double Transitions::easeInBack(double ratio)
{
    return std::pow(ratio, 2) * ((kOvershoot + 1.0) * ratio - kOvershoot);
}

double Transitions::easeOutBack(double ratio)
{
    const double inv = ratio - 1.0;
    return std::pow(inv, 2) * ((kOvershoot + 1.0) * inv + kOvershoot) + 1.0;
}

double Transitions::easeInOutBack(double ratio) { return easeCombined(easeInBack, easeOutBack, ratio); }

double Transitions::easeOutInBack(double ratio) { return easeCombined(easeOutBack, easeInBack, ratio); }

double Transitions::easeInElastic(double ratio)
{
    // Pins the ends: at ratio 0 the formula alone gives about -0.0005.
    if (ratio == 0 || ratio == 1)
        return ratio;
    const double inv = ratio - 1.0;
    return -1.0 * std::pow(2.0, 10.0 * inv) * std::sin((inv - kPhase) * kTwoPi / kPeriod);
}

double Transitions::easeOutElastic(double ratio)
{
    if (ratio == 0 || ratio == 1)
        return ratio;
    return std::pow(2.0, -10.0 * ratio) * std::sin((ratio - kPhase) * kTwoPi / kPeriod) + 1;
}

double Transitions::easeInOutElastic(double ratio) { return easeCombined(easeInElastic, easeOutElastic, ratio); }

double Transitions::easeOutInElastic(double ratio) { return easeCombined(easeOutElastic, easeInElastic, ratio); }

// Plays easeOutBounce() backwards and upside down, so 0 still maps to 0 and 1 to 1.
double Transitions::easeInBounce(double ratio) { return 1.0 - easeOutBounce(1.0 - ratio); }

// Neighbouring arcs meet at height 1, as s equals p squared. At ratio 0.5 the second arc applies:
// 0.5 - 1.5 / 2.75 is about -0.045, and the result is about 0.766.
double Transitions::easeOutBounce(double ratio)
{
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    if (ratio < 1.0 / p)
        return s * std::pow(ratio, 2);
    if (ratio < 2.0 / p) {
        ratio -= 1.5 / p;
        return s * std::pow(ratio, 2) + 0.75;
    }
    if (ratio < 2.5 / p) {
        ratio -= 2.25 / p;
        return s * std::pow(ratio, 2) + 0.9375;
    }
    ratio -= 2.625 / p;
    return s * std::pow(ratio, 2) + 0.984375;
}

double Transitions::easeInOutBounce(double ratio) { return easeCombined(easeInBounce, easeOutBounce, ratio); }

double Transitions::easeOutInBounce(double ratio) { return easeCombined(easeOutBounce, easeInBounce, ratio); }

// Runs first over the lower half and second over the upper, each at double speed and half height.
// easeInOut(0.25) is 0.5 * easeIn(0.5) = 0.0625, and easeInOut(0.75) is 0.5 * 0.875 + 0.5 =
// 0.9375. Ratio 0.5 itself goes to second.
double Transitions::easeCombined(double (*first)(double), double (*second)(double), double ratio)
{
    if (ratio < 0.5)
        return 0.5 * first(ratio * 2.0);
    return 0.5 * second((ratio - 0.5) * 2.0) + 0.5;
}

}
