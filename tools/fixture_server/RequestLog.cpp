#include "RequestLog.h"

#include <array>
#include <string_view>

namespace fixture {

namespace {

// param2 is the own login's password and the store login's SDK data alike; the card payment
// sends a prepaid card's number and password (cardno, cardpwd; card_num, card_pass as its caller names them).
constexpr std::array<std::string_view, 11> SECRET_FIELDS { "param2", "account_pass", "old_pass", "new_pass", "token",
    "signature", "password", "cardno", "cardpwd", "card_num", "card_pass" };

constexpr size_t MAX_VALUE = 48;

void appendPairs(std::string& line, const Pairs& pairs)
{
    for (const auto& [name, value] : pairs) {
        line += ' ';
        line += name.size() > MAX_VALUE ? name.substr(0, MAX_VALUE) + "…" : name;
        line += '=';
        if (isSecretField(name))
            line += "***";
        else if (name == "data")
            line += "<" + std::to_string(value.size()) + " bytes>";
        else if (value.size() > MAX_VALUE)
            line += value.substr(0, MAX_VALUE) + "…";
        else
            line += value;
    }
}

}

bool isSecretField(const std::string& name)
{
    for (auto secret : SECRET_FIELDS) {
        if (name == secret)
            return true;
    }
    return false;
}

std::string describeRequest(const Request& request)
{
    std::string line = request.method + " " + (request.path.size() > 200 ? request.path.substr(0, 200) + "…" : request.path);
    appendPairs(line, request.query);
    appendPairs(line, request.form);
    // Control characters from the wire never reach the terminal.
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return line;
}

}
