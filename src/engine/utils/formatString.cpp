/*
 * Builds the text one argument at a time: each pass scans the last result and copies it into a
 * fresh string with that argument's placeholder swapped for its text.
 */
#include "engine/utils/formatString.h"

#include "runtime/Ecma.h"

namespace engine::utils {

FormatArg::FormatArg(double d) : mText(runtime::ecma::numberToString(d)) {}

std::string formatString(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string result(format);
    int index = 0;
    for (const FormatArg& arg : args) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        std::string next;
        size_t from = 0;
        // Only the old string is searched, so an argument 0 whose text is itself "{0}" is inserted
        // once and not expanded again.
        for (size_t at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, from)) {
            next.append(result, from, at - from);
            next.append(arg.text());
            from = at + placeholder.size();
        }
        next.append(result, from, std::string::npos);
        result = std::move(next);
    }
    return result;
}

}
