#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lumo/ui/GameUI.h"
#include "lumo/ui/PageRegistry.h"
#include "runtime/JSON.h"
#include "support/ManualLoop.h"

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The dialogs and windows the game builds, by the name a `popup:` wait gives: every class of
// src/lumo that derives, directly or through others, from the popup frame or the card pages'
// frame and that some source constructs (`make<...Class>`), and every class a source makes
// straight into the pop-up manager; each named by its header's NAME.
std::set<std::string> dialogNames()
{
    // A class's base and, for a base template (`PromptWindow<SmallPopupWindow>`), the frame it
    // is given: either may lead to a dialog's frame.
    std::map<std::string, std::vector<std::string>> basesOf;
    std::map<std::string, std::string> nameOf;
    std::set<std::string> made, popped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testing_support::sourcePath("src/lumo"))) {
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp")
            continue;
        const std::string text = readFile(entry.path());
        for (size_t at = text.find("make<"); at != std::string::npos; at = text.find("make<", at + 5)) {
            const size_t end = text.find('>', at);
            if (end == std::string::npos)
                break;
            std::string type = text.substr(at + 5, end - at - 5);
            if (auto colon = type.rfind("::"); colon != std::string::npos)
                type = type.substr(colon + 2);
            made.insert(type);
            // addPopUp(runtime::make<Class>(...)) or a pop-up queued for when the shown one closes
            // (addDelayPop), the call broken over lines or not.
            for (const std::string call : { "addPopUp(", "addDelayPop(" }) {
                const size_t open = text.rfind(call, at);
                if (open == std::string::npos)
                    continue;
                std::string between = text.substr(open + call.size(), at - open - call.size());
                std::erase_if(between, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
                if (between == "runtime::" || between.empty())
                    popped.insert(type);
            }
        }
        if (extension != ".h")
            continue;
        // "class Name : public Base" (a final or a qualified base alike), and the NAME after it.
        for (size_t at = text.find("class "); at != std::string::npos; at = text.find("class ", at + 6)) {
            if (at > 0 && isIdentifierChar(text[at - 1]))
                continue;
            size_t p = at + 6, q = p;
            while (q < text.size() && isIdentifierChar(text[q]))
                ++q;
            const std::string name = text.substr(p, q - p);
            const size_t colon = text.find_first_not_of(" final", q);
            if (name.empty() || colon == std::string::npos || text[colon] != ':' || text.compare(colon, 2, "::") == 0)
                continue;
            const size_t publicAt = text.find("public ", colon);
            const size_t brace = text.find('{', colon);
            if (publicAt == std::string::npos || brace == std::string::npos || publicAt > brace)
                continue;
            size_t b = publicAt + 7, e = b;
            while (e < text.size() && (isIdentifierChar(text[e]) || text[e] == ':'))
                ++e;
            auto unqualified = [](std::string base) {
                if (auto last = base.rfind("::"); last != std::string::npos)
                    base = base.substr(last + 2);
                return base;
            };
            std::vector<std::string>& bases = basesOf[name];
            bases = { unqualified(text.substr(b, e - b)) };
            if (e < text.size() && text[e] == '<') {
                size_t a = e + 1, z = a;
                while (z < text.size() && (isIdentifierChar(text[z]) || text[z] == ':'))
                    ++z;
                bases.push_back(unqualified(text.substr(a, z - a)));
            }
            const size_t next = text.find("class ", brace);
            const size_t constant = text.find("NAME = \"", brace);
            if (constant != std::string::npos && (next == std::string::npos || constant < next)) {
                const size_t open = constant + 8;
                nameOf[name] = text.substr(open, text.find('"', open) - open);
            }
        }
    }
    std::set<std::string> out;
    for (auto& [name, bases] : basesOf) {
        std::set<std::string> seen;
        std::vector<std::string> next = bases;
        bool dialog = false;
        while (!dialog && !next.empty()) {
            const std::string at = next.back();
            next.pop_back();
            if (!seen.insert(at).second)
                continue;
            dialog = at == "PopupFrame" || at == "CardPageFrame";
            if (auto up = basesOf.find(at); up != basesOf.end())
                next.insert(next.end(), up->second.begin(), up->second.end());
        }
        if (((dialog && made.count(name)) || popped.count(name)) && nameOf.count(name))
            out.insert(nameOf[name]);
    }
    return out;
}

struct Coverage {
    struct Row {
        std::string scenario, shot;
        bool operator==(const Row&) const = default;
    };
    // A dialog class that serves several flows (one question window for many questions) has a
    // row for each use, each with its own picture.
    std::map<std::string, std::vector<Row>> rows;
    // "- `X`: why" items of the section "Not pictured yet", which fail, and of "Reached by no
    // flow", which pass only with the reason no flow reaches them.
    std::set<std::string> notYet;
    std::map<std::string, std::string> noFlow;
};

// fixtures/e2e/README.md: "| `X` | scenario | shot |" rows and the items of its sections.
Coverage readCoverage()
{
    Coverage coverage;
    std::istringstream lines(readFile(testing_support::sourcePath("fixtures/e2e/README.md")));
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("## ", 0) == 0) {
            section = line.substr(3);
            continue;
        }
        auto quoted = [&](size_t from) {
            const size_t open = line.find('`', from), close = line.find('`', open + 1);
            return open == std::string::npos || close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
        };
        if (line.rfind("| `", 0) == 0) {
            std::vector<std::string> cells;
            std::istringstream parts(line.substr(1));
            for (std::string cell; std::getline(parts, cell, '|');) {
                const size_t b = cell.find_first_not_of(' '), e = cell.find_last_not_of(' ');
                cells.push_back(b == std::string::npos ? std::string() : cell.substr(b, e - b + 1));
            }
            EXPECT_EQ(cells.size(), 3u) << line;
            if (cells.size() == 3) {
                auto& uses = coverage.rows[quoted(0)];
                const Coverage::Row row { cells[1], cells[2] };
                EXPECT_EQ(std::count(uses.begin(), uses.end(), row), 0) << "twice: " << line;
                uses.push_back(row);
            }
        } else if (line.rfind("- `", 0) == 0) {
            const std::string name = quoted(0);
            const size_t colon = line.find("`: ");
            const std::string why = colon == std::string::npos ? std::string() : line.substr(colon + 3);
            if (section == "Reached by no flow") {
                EXPECT_FALSE(why.empty()) << "no reason: " << line;
                EXPECT_TRUE(coverage.noFlow.emplace(name, why).second) << "twice: " << line;
            } else {
                EXPECT_EQ(section, "Not pictured yet") << line;
                EXPECT_TRUE(coverage.notYet.insert(name).second) << "twice: " << line;
            }
        }
    }
    return coverage;
}

// Whether the scenario's own steps wait for the page code or dialog and picture `shot` after it,
// in the same start.
std::string picturedAfterWait(const std::string& scenario, const std::string& shown, const std::string& shot)
{
    const auto path = testing_support::sourcePath("fixtures/e2e/" + scenario + ".json");
    if (!std::filesystem::exists(path))
        return "no scenario " + scenario;
    runtime::Value file = runtime::JSON::parse(readFile(path));
    bool waited = false;
    const runtime::Value& starts = file["starts"];
    for (size_t s = 0; s < starts.length(); ++s) {
        waited = false;
        for (size_t i = 0; i < starts[s].length(); ++i) {
            const runtime::Value& step = starts[s][i];
            if (step.has("waitPage") && step["waitPage"].toString() == shown)
                waited = true;
            if (step.has("waitFor")) {
                const std::string state = step["waitFor"].toString();
                if (state == "page:" + shown || state == "popup:" + shown)
                    waited = true;
            }
            if (waited && step.has("shot") && step["shot"].toString() == shot)
                return "";
        }
    }
    return waited ? scenario + " takes no picture " + shot + " after its wait for " + shown
                  : scenario + " does not wait for " + shown;
}

}

// Each page code the shell registers and each dialog class the game builds is pictured by a
// scenario after its wait for it, unless no flow of the game reaches it, said with the reason;
// one still listed as not pictured yet fails. The lists name nothing else.
TEST(ScenarioCoverage, EveryRegisteredPageAndDialogIsPictured)
{
    std::set<std::string> shown = dialogNames();
    ASSERT_GT(shown.size(), 50u) << "the dialog scan found too few classes to be reading the sources";
    EXPECT_TRUE(shown.count("lumo.ui.displays.notice::GongGaoPopWindow"));
    EXPECT_TRUE(shown.count("lumo.ui.displays.pop::LevelUpWindow")) << "a window queued for later is a dialog too";
    for (auto& [code, entry] : lumo::ui::pageRegistry())
        shown.insert(code);

    const Coverage coverage = readCoverage();
    for (auto& name : shown) {
        const bool pictured = coverage.rows.count(name) > 0, noFlow = coverage.noFlow.count(name) > 0;
        EXPECT_TRUE(pictured || noFlow) << name << " is pictured by no scenario"
                                        << (coverage.notYet.count(name) ? " (listed as not pictured yet)" : " (fixtures/e2e/README.md)");
        EXPECT_FALSE(pictured && noFlow) << name << " is pictured and listed as reached by no flow";
        EXPECT_FALSE(pictured && coverage.notYet.count(name)) << name << " is pictured and still listed as not pictured";
    }
    for (auto& [name, uses] : coverage.rows) {
        EXPECT_TRUE(shown.count(name)) << name << " is no registered page or dialog";
        for (auto& row : uses)
            EXPECT_EQ(picturedAfterWait(row.scenario, name, row.shot), "") << name;
    }
    for (auto& name : coverage.notYet)
        EXPECT_TRUE(shown.count(name)) << name << " is no registered page or dialog";
    for (auto& [name, why] : coverage.noFlow)
        EXPECT_TRUE(shown.count(name)) << name << " is no registered page or dialog";
}

// A scenario proves a flow by the taps a player makes; a request sent or a page opened by the
// script stands in for a tap, so each says why no tap does it (a fixture-only fight, the
// server's clock, a state no reply of the world brings).
TEST(ScenarioCoverage, EveryScriptedRequestAndOpenedPageSaysWhy)
{
    std::vector<std::string> unexplained;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::sourcePath("fixtures/e2e"))) {
        if (entry.path().extension() != ".json")
            continue;
        ++files;
        const runtime::Value file = runtime::JSON::parse(readFile(entry.path()));
        const runtime::Value& starts = file["starts"];
        for (size_t s = 0; s < starts.length(); ++s) {
            for (size_t i = 0; i < starts[s].length(); ++i) {
                const runtime::Value& step = starts[s][i];
                if (!step.has("send") && !step.has("open"))
                    continue;
                const runtime::Value& why = step["why"];
                if (!why.isString() || why.asString().find_first_not_of(' ') == std::string::npos)
                    unexplained.push_back(entry.path().filename().string() + ", start " + std::to_string(s + 1) + ", step "
                        + std::to_string(i + 1) + ": " + runtime::JSON::stringify(step));
            }
        }
    }
    EXPECT_GT(files, 0u) << "no scenario was read";
    for (auto& line : unexplained)
        ADD_FAILURE() << "no why: " << line;
}
