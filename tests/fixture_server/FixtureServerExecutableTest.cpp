/*
 * Runs the built server program as a child process and checks its first line of output, its HTTP
 * answers and its exit code. start() forks the program with its output on a pipe and waits for one
 * line; finish() must follow for each started process, to collect its exit status and close the
 * pipe.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "WorldClient.h"
#include "support/ManualLoop.h"

namespace {

std::string executable()
{
    return std::filesystem::path(testing_support::respackPath("")).parent_path().parent_path().string() + "/tools/fixture_server/fixture_server";
}

// The server started with these options; its first line of output and its process.
struct Started {
    pid_t pid = -1;
    std::string firstLine;
    // Stays open until finish(), because a child that writes to a pipe without a reader is ended
    // by SIGPIPE.
    FILE* output = nullptr;
};

// The options are taken by value because execv wants pointers to writable characters, which the
// copies provide.
Started start(std::vector<std::string> options)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    Started started;
    started.pid = ::fork();
    if (started.pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        std::string path = executable();
        std::vector<char*> argv { path.data() };
        for (auto& o : options)
            argv.push_back(o.data());
        // execv finds the end of the arguments by this null pointer; the path itself stands first,
        // as argv[0].
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    started.output = ::fdopen(pipeFds[0], "r");
    // Blocks until the child prints a line or exits. Error output shares the pipe, so the line is
    // either the origin or the reason for a refusal, and stays empty if nothing was printed.
    char line[512] = {};
    if (std::fgets(line, sizeof line, started.output))
        started.firstLine = line;
    if (!started.firstLine.empty() && started.firstLine.back() == '\n')
        started.firstLine.pop_back();
    return started;
}

int finish(Started& started)
{
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    std::fclose(started.output);
    // A child ended by a signal gives 128 plus its number, for example 137 for signal 9, so it
    // cannot pass for a clean exit with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}

TEST(FixtureServerExecutable, PrintsItsOriginFirstAppliesItsFaultsAndStopsOnTerm)
{
    // Port 0 lets the system choose a free port, so the address is known only from the first line.
    // The fault counts one request: the first 7/1 gets 503, the second 200.
    Started server = start({ "--port", "0", "--fault", "7/1:status=503:1", "--release", "plain" });
    ASSERT_EQ(server.firstLine.rfind("http://127.0.0.1:", 0), 0u) << server.firstLine;
    httplib::Client client(server.firstLine);
    auto first = client.Post("/game/cmd.php?moduleId=7&actId=1", "data=%7B%7D", "application/x-www-form-urlencoded");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 503);
    auto second = client.Post("/game/cmd.php?moduleId=7&actId=1", "data=%7B%7D", "application/x-www-form-urlencoded");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 200);
    auto version = client.Get("/update/version.json");
    ASSERT_TRUE(version);
    EXPECT_NE(version->body.find("plain.txt"), std::string::npos);
    EXPECT_EQ(client.Get("/nowhere")->status, 404);
    ::kill(server.pid, SIGTERM);
    EXPECT_EQ(finish(server), 0);
}

TEST(FixtureServerExecutable, RefusesWhatItCannotServe)
{
    struct Case {
        std::vector<std::string> options;
        int code;
        std::string says;
    };
    // Code 2 stands for a bad command line, such as a port above 65535 or an unknown option; code
    // 1 for a well-formed option whose rule, release or folder cannot be used.
    for (const Case& c : std::vector<Case> {
             { { "--port", "70000" }, 2, "--port" },
             { { "--fault", "2/2:explode" }, 1, "unknown kind" },
             { { "--release", "nothing-like-it" }, 1, "no version.json" },
             { { "--world", "/nonexistent" }, 1, "no folder" },
             { { "--bogus" }, 2, "unknown" },
         }) {
        Started server = start(c.options);
        EXPECT_NE(server.firstLine.find(c.says), std::string::npos) << server.firstLine;
        EXPECT_EQ(finish(server), c.code) << c.options.front();
    }
}
