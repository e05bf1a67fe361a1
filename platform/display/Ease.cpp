/*
 * Maps a share of time to a share of the way. The ends are settled first, then the curve is
 * chosen. `cubic` and `back` are written as ease-ins, which `out` turns round and `inOut` joins at
 * the middle.
 */
#include "platform/display/Ease.h"

#include <cmath>
#include <numbers>

namespace gw {
namespace {

/// Overshoots by a tenth of the way.
constexpr double kBackPull = 1.70158;
constexpr double kElasticPeriod = 0.3;

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

double out(double (*in)(double), double t) {
    return 1 - in(1 - t);
}

double inOut(double (*in)(double), double t) {
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

/// A fall and three bounces, each half as long and a quarter as high as the one before.
double bounce(double t) {
    constexpr double kFallsInAll = 2.75;
    double time = t * kFallsInAll;
    double reach = 1;
    // Each pass sets time zero at the lowest point of the next arc. At t = 0.5, time 1.375 becomes
    // -0.125 with reach 0.5, which gives 1 - 0.25 + 0.0156, about 0.766.
    for (int arc = 0; arc < 3 && time > reach; ++arc) {
        time -= 1.5 * reach;
        reach /= 2;
    }
    return 1 - reach * reach + time * time;
}

} // namespace

double ease(Ease curve, double t) {
    // Without this, the elastic curve would end near 1.0005.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (curve) {
    case Ease::Linear:
        break;
    case Ease::In:
        return cubic(t);
    case Ease::Out:
        return out(cubic, t);
    case Ease::InOut:
        return inOut(cubic, t);
    case Ease::InBack:
        return back(t);
    case Ease::OutBack:
        return out(back, t);
    case Ease::InOutBack:
        return inOut(back, t);
    case Ease::OutElastic:
        return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kElasticPeriod);
    case Ease::OutBounce:
        return bounce(t);
    }
    return t;
}

} // namespace gw
