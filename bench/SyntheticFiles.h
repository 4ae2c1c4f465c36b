#pragma once

// Resource-like files for the unpacking benchmarks: every fifth is random bytes (does not
// compress), the rest text from a small vocabulary (about 4:1).

#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline std::vector<uint8_t> syntheticFile(std::mt19937& random, size_t index, size_t size)
{
    static const char* words[] = { "atlas", "frame", "texture", "skill", "hero", "battle", "reward", "guild", "x=", "y=",
        "width", "height", "rotated", "0", "1", "12", "255", "\n", "<SubTexture", "/>" };
    std::vector<uint8_t> data;
    data.reserve(size);
    if (index % 5 == 4) {
        while (data.size() < size)
            data.push_back(uint8_t(random()));
        return data;
    }
    while (data.size() < size) {
        const char* w = words[random() % 20];
        data.insert(data.end(), w, w + std::char_traits<char>::length(w));
        data.push_back(' ');
    }
    data.resize(size);
    return data;
}
