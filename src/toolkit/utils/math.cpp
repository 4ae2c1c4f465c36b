#include "toolkit/utils/math.h"

#include <cmath>

#include "runtime/Ecma.h"
#include "runtime/Errors.h"

namespace toolkit::utils {

using runtime::ecma::mathMax;
using runtime::ecma::mathMin;
using runtime::ecma::mathRound;

double clamp(double value, double minimum, double maximum)
{
    if (minimum > maximum)
        throw runtime::ArgumentError("minimum should be smaller than maximum.");
    return mathMin(maximum, mathMax(minimum, value));
}

double roundToPrecision(double number, int32_t precision)
{
    double p = std::pow(10.0, precision);
    return mathRound(p * number) / p;
}

// The quotient is first rounded to 10 places, so 0.7 / 0.1 = 6.999... counts as 7.
double roundToNearest(double number, double nearest)
{
    if (nearest == 0)
        return number;
    double r = mathRound(roundToPrecision(number / nearest, 10)) * nearest;
    return roundToPrecision(r, 10);
}

double roundDownToNearest(double number, double nearest)
{
    if (nearest == 0)
        return number;
    return std::floor(roundToPrecision(number / nearest, 10)) * nearest;
}

double roundUpToNearest(double number, double nearest)
{
    if (nearest == 0)
        return number;
    return std::ceil(roundToPrecision(number / nearest, 10)) * nearest;
}

}
