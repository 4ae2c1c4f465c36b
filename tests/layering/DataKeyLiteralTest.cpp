/*
 * Searches the sources below src/lumo for string literals that equal a known data key and reports
 * each with its file and line. The keys are read from the header that declares them, a small
 * scanner collects the literals of the other sources, and the two are compared as whole texts,
 * with escapes left as spelled. The scanner has its own test, because a literal it missed would
 * simply not be reported.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ManualLoop.h"

// A data key spelled as text at a call site drops data silently when it is misspelt, so the
// game names every key through ClientDataType. This test reads the sources instead of
// trusting review.
namespace {

namespace fs = std::filesystem;

const char* const kKeysHeader = "lumo/game/dataCenter/ClientDataType.h";

// Where the text of a key names something else, by file (below src/) and text. None today.
struct Allowed {
    const char* file;
    const char* text;
};
const std::vector<Allowed> kAllowed = {};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty text. For the key header that means no keys,
    // which the count check in the test turns into a failure.
    text << in.rdbuf();
    return text.str();
}

// The key texts of ClientDataType, as its constants spell them.
std::set<std::string> keyTexts(const std::string& header)
{
    // Captures teamRes from a declaration such as DataKey<int> kTeam { "teamRes" }. The raw string
    // needs its re delimiter because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain one.
    static const std::regex constant(R"re(DataKey<[^;]*>\s+\w+\s*\{\s*"([^"]*)"\s*\})re");
    std::set<std::string> keys;
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it)
        keys.insert((*it)[1].str());
    return keys;
}

struct Literal {
    int line;
    std::string text;
};

// The string literals of C++ source text with their lines; comments, character literals and
// raw strings are passed over (raw strings hold JSON and markup, never a key).
std::vector<Literal> stringLiterals(const std::string& source)
{
    std::vector<Literal> found;
    int line = 1;
    for (size_t i = 0; i < source.size(); ++i) {
        char c = source[i];
        if (c == '\n') {
            ++line;
        } else if (source.compare(i, 2, "//") == 0) {
            while (i + 1 < source.size() && source[i + 1] != '\n')
                ++i;
        } else if (source.compare(i, 2, "/*") == 0) {
            size_t close = source.find("*/", i + 2);
            size_t stop = close == std::string::npos ? source.size() : close + 2;
            // The skipped text is not visited again, so its line breaks are added here; without
            // this, later literals would be reported too high up.
            line += static_cast<int>(std::count(source.begin() + static_cast<long>(i), source.begin() + static_cast<long>(stop), '\n'));
            // Left on the last character consumed, because the loop's own ++i moves past it.
            i = stop - 1;
        } else if (c == 'R' && source.compare(i + 1, 1, "\"") == 0) {
            // Raw strings are handled ahead of the quote branch, which would otherwise take the
            // quote after R for the start of an ordinary literal.
            size_t open = source.find('(', i + 2);
            if (open == std::string::npos)
                break;
            // Rebuilds the end mark from the delimiter: an opening R"re( gives )re", and quotes
            // before that mark are ignored.
            std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
            size_t end = source.find(close, open);
            size_t stop = end == std::string::npos ? source.size() : end + close.size();
            line += static_cast<int>(std::count(source.begin() + static_cast<long>(i), source.begin() + static_cast<long>(stop), '\n'));
            i = stop - 1;
        } else if (c == '\'' || c == '"') {
            std::string text;
            size_t j = i + 1;
            for (; j < source.size() && source[j] != c && source[j] != '\n'; ++j) {
                // A backslash takes the next character along, so an escaped quote does not end the
                // literal. Both characters are kept.
                if (source[j] == '\\' && j + 1 < source.size())
                    text += source[j++];
                text += source[j];
            }
            // Character literals are walked as well, since the quote in '"' would otherwise open a
            // string, but they are not collected.
            if (c == '"')
                found.push_back({ line, text });
            i = j;
        }
    }
    return found;
}

}

TEST(DataKeyLiterals, TheScannerSeesOnlyStringLiterals)
{
    const std::string source = "// \"playerData\" in a comment\n"
                               "a(\"playerData\"); /* \"teamRes\"\n */ b('\"');\n"
                               "c(R\"(\"teamRes\")\", \"say \\\"hi\\\"\");\n"
                               "d(\"teamRes\");\n";
    std::vector<std::pair<int, std::string>> got;
    for (const Literal& literal : stringLiterals(source))
        got.emplace_back(literal.line, literal.text);
    const std::vector<std::pair<int, std::string>> expected = { { 2, "playerData" }, { 4, "say \\\"hi\\\"" },
        { 5, "teamRes" } };
    EXPECT_EQ(got, expected);
}

TEST(DataKeyLiterals, NoKeyIsSpelledOutsideClientDataType)
{
    fs::path src = testing_support::sourcePath("src");
    std::set<std::string> keys = keyTexts(readFile(src / kKeysHeader));
    // Guards against an empty search: if the header's form changed and the pattern matched little,
    // the scan below would find no problem and pass.
    ASSERT_GT(keys.size(), 100u) << "the keys of " << kKeysHeader << " were not found";
    EXPECT_EQ(keys.count("teamRes"), 1u);

    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(src / "lumo")) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::string file = fs::relative(entry.path(), src).generic_string();
        // The header spells every key by its nature, so it is left out of the scan.
        if (file == kKeysHeader)
            continue;
        for (const Literal& literal : stringLiterals(readFile(entry.path()))) {
            if (!keys.count(literal.text))
                continue;
            // An exemption needs both file and text to match, so it does not cover the same text
            // in another file.
            bool allowed = std::any_of(kAllowed.begin(), kAllowed.end(),
                [&](const Allowed& a) { return file == a.file && literal.text == a.text; });
            if (!allowed)
                problems.push_back("src/" + file + ":" + std::to_string(literal.line) + ": \"" + literal.text + "\"");
        }
    }
    // Directory iteration has no specified order; sorting makes the report the same on each run.
    std::sort(problems.begin(), problems.end());
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << "data keys spelled as text; name them through ClientDataType:\n" << report;
}
