#pragma once

#include <string>
#include <string_view>

namespace engine::utils {

// A name (blend mode, smoothing) kept once for the program's life, so that two equal names
// are one object and compare by address: the render walk compares them for every object.
class InternedName {
public:
    explicit InternedName(std::string_view text);

    const std::string& str() const { return *mText; }
    operator const std::string&() const { return *mText; }
    operator std::string_view() const { return *mText; }

    friend bool operator==(InternedName a, InternedName b) { return a.mText == b.mText; }

private:
    const std::string* mText;
};

}
