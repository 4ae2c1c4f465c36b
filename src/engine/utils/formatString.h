#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::utils {

// One argument of formatString, turned into text the way the script would.
class FormatArg {
public:
    FormatArg(std::string_view s) : mText(s) {}
    FormatArg(const std::string& s) : mText(s) {}
    FormatArg(const char* s) : mText(s) {}
    FormatArg(bool b) : mText(b ? "true" : "false") {}
    FormatArg(int32_t i) : mText(std::to_string(i)) {}
    FormatArg(uint32_t u) : mText(std::to_string(u)) {}
    FormatArg(double d);

    const std::string& text() const { return mText; }

private:
    std::string mText;
};

// Replaces every "{i}" by the text of argument i, for i = 0, 1, ... in turn (so text that
// an earlier argument brings in is replaced by later ones); placeholders without an
// argument stay.
std::string formatString(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string formatString(std::string_view format, const Args&... args)
{
    return formatString(format, { FormatArg(args)... });
}

}
