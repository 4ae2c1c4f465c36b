#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What battle playback and the effects report as they play, for scripted plays to wait on
// ("round:N", "skill:CLASS", "effect:KEY"). Game code only writes here and nothing it does
// reads it back; reports are kept only while a scripted play listens, so a normal run keeps
// nothing.
class ScenarioReport {
public:
    enum class Kind { Round, Skill, Effect };
    struct Entry {
        Kind kind;
        std::string name; // Skill: the class name; Effect: the key
        int32_t round = 0;
    };

    // A battle round starts (counted from 1).
    static void round(int32_t n);
    // A skill animation of that class (its className()) starts playing.
    static void skill(const std::string& className);
    // An effect of that key starts playing.
    static void effect(const std::string& key);

    static bool listening();
    // Starts or stops keeping reports; either way the log starts empty.
    static void listen(bool on);
    static const std::vector<Entry>& entries();
};
