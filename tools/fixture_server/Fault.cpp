/*
 * Turns one-line fault rules into Fault values and back, and decides which requests a rule applies
 * to. parse() splits a rule at its colons and checks the kind against the KINDS table, which
 * text() reads again to write the rule out. matches() works out on each call whether the target is
 * a module action or a path pattern, so parse() checks no more of the target than that it is not
 * empty.
 */
#include "Fault.h"

#include <fnmatch.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace fixture {

namespace {

struct KindName {
    Fault::Kind kind;
    const char* name;
    bool takesValue;
};

constexpr std::array<KindName, 9> KINDS { {
    { Fault::Kind::Delay, "delay", true },
    { Fault::Kind::Hang, "hang", false },
    { Fault::Kind::Drop, "drop", false },
    { Fault::Kind::NotJson, "nonjson", false },
    { Fault::Kind::Status, "status", true },
    { Fault::Kind::Cut, "cut", true },
    { Fault::Kind::BadSize, "badsize", false },
    { Fault::Kind::BadMd5, "badmd5", false },
    { Fault::Kind::File, "file", true },
} };

// A name of the static folder itself: nothing that climbs out of it or hides in a subfolder.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

// The whole text must be the number: "12x", "+5", " 5" and "" are refused, as is one too large for
// a long. A leading minus is accepted, so callers check the range themselves.
bool parseNumber(const std::string& text, long& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool isModAct(const std::string& target, int& mod, int& act)
{
    size_t slash = target.find('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    long m = 0, a = 0;
    if (!parseNumber(target.substr(0, slash), m) || !parseNumber(target.substr(slash + 1), a))
        return false;
    mod = static_cast<int>(m);
    act = static_cast<int>(a);
    return true;
}

}

Fault Fault::parse(const std::string& rule)
{
    size_t first = rule.find(':');
    if (first == std::string::npos || first == 0)
        throw std::invalid_argument("fault rule \"" + rule + "\": expected TARGET:KIND[=N][:TIMES]");
    Fault fault;
    fault.target = rule.substr(0, first);
    std::string rest = rule.substr(first + 1);
    size_t second = rest.find(':');
    std::string kindText = rest.substr(0, second);
    if (second != std::string::npos) {
        long times = 0;
        // 0 is refused because the server counts down and removes rules from 1 upwards; a rule
        // stored with 0 would stay for good.
        if (!parseNumber(rest.substr(second + 1), times) || times < 1 || times > 1000000)
            throw std::invalid_argument("fault rule \"" + rule + "\": TIMES must be a positive whole number");
        fault.remaining = static_cast<int>(times);
    }
    size_t eq = kindText.find('=');
    // Without "=" eq is npos and substr takes the whole text, so "drop" and "delay=50" both yield
    // the bare name.
    std::string name = kindText.substr(0, eq);
    for (const auto& entry : KINDS) {
        if (name != entry.name)
            continue;
        fault.kind = entry.kind;
        // Catches both mistakes: "delay" lacks its number, "drop=1" has one it cannot use.
        if (entry.takesValue != (eq != std::string::npos))
            throw std::invalid_argument("fault rule \"" + rule + "\": " + name + (entry.takesValue ? " needs =N" : " takes no value"));
        if (fault.kind == Kind::File) {
            fault.file = kindText.substr(eq + 1);
            if (!isPlainName(fault.file))
                throw std::invalid_argument("fault rule \"" + rule + "\": file must name a file of the static folder");
            return fault;
        }
        if (entry.takesValue && (!parseNumber(kindText.substr(eq + 1), fault.value) || fault.value < 0 || fault.value > 100000000))
            throw std::invalid_argument("fault rule \"" + rule + "\": N must be a whole number from 0");
        if (fault.kind == Kind::Status && (fault.value < 100 || fault.value > 599))
            throw std::invalid_argument("fault rule \"" + rule + "\": status must be from 100 to 599");
        return fault;
    }
    throw std::invalid_argument("fault rule \"" + rule + "\": unknown kind \"" + name
        + "\" (delay=N, hang, drop, nonjson, status=N, cut=N, badsize, badmd5, file=NAME)");
}

std::string Fault::text() const
{
    std::string out = target + ":";
    for (const auto& entry : KINDS) {
        if (entry.kind == kind)
            out += entry.name + (kind == Kind::File ? "=" + file : entry.takesValue ? "=" + std::to_string(value) : std::string());
    }
    // Writes the count still left, so a ":3" rule that has spoiled one request reads ":2".
    if (remaining >= 0)
        out += ":" + std::to_string(remaining);
    return out;
}

bool Fault::matches(const std::string& path, int mod, int act) const
{
    int m = 0, a = 0;
    if (isModAct(target, m, a))
        return m == mod && a == act;
    // "cmd.php" becomes "*cmd.php" and so matches "/yunfan/cmd.php". Without flags fnmatch lets
    // "*" run across "/". front() needs the non-empty target that parse() ensures.
    std::string pattern = target.front() == '/' || target.front() == '*' ? target : "*" + target;
    return ::fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

}
