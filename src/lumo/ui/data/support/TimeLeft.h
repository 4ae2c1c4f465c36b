#pragma once

#include <cstdint>

// Countdowns the managers and their cells keep from a stamp of the platform clock (milliseconds
// since start): the fortune draw, the coaching tasks and the sweep cooldown.
namespace lumo::ui::data::support {

// The platform clock now, in milliseconds since start.
double clockNow();

// Seconds left of a span that had `spanSeconds` left at `stampMs`, not rounded (the fortune
// draw). A stamp that is not a number counts as now.
double secondsLeft(double spanSeconds, double stampMs, double nowMs = clockNow());

// Whole seconds elapsed since the stamp; 0 for a stamp that is not a number or lies ahead.
int32_t wholeSecondsSince(double stampMs, double nowMs = clockNow());

// A task's seconds left: its span less the whole seconds elapsed since the stamp (coaching).
int32_t wholeSecondsLeft(int32_t spanSeconds, double stampMs, double nowMs = clockNow());

// The sweep cooldown a campaign page starts from: the manager's own count while it is at least
// 1 and not above the record's, else the record's.
int32_t sweepCooldown(int32_t kept, int32_t recordCd);

// A countdown in whole seconds: each step takes off the whole seconds since the last step and
// stamps the clock again, dropping the fraction (the boss start, the revive wait).
struct Countdown {
    double left = 0;
    double stampMs = 0;
    void start(double seconds, double nowMs = clockNow());
    // The seconds left after this step.
    double step(double nowMs = clockNow());
};

}
