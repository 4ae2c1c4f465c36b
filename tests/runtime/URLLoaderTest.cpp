/*
 * Runs URLLoader and URLVariables against small in-process servers and temporary files, and checks
 * which events come out, in what order, and what data is left behind. A typical test starts a
 * server, attaches a LoaderRecorder to a loader, calls load(), and then turns the shared MainLoop
 * until a terminal event has been recorded. Only after that are the recorded lines, the loader's
 * data and the requests seen by the server compared. Replies that a well-behaved server would not
 * give, such as a body that never ends, are written by hand through serveShaped. The body cap is
 * static state shared by the loaders of the process, so the tests that change it set it back at
 * the end.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"
#include "runtime/utils/ByteArray.h"
#include "support/HttpServer.h"
#include "support/OneShotServer.h"
#include "support/TempDir.h"

using namespace runtime;
using namespace runtime::net;
using runtime::events::ErrorEvent;
using runtime::events::HTTPStatusEvent;
using runtime::events::ProgressEvent;
using runtime::utils::ByteArray;
using testing_support::HttpServer;
using testing_support::OneShotServer;

namespace {

// Records every event of a loader as a line of text.
class LoaderRecorder {
public:
    // The listeners capture this, so the recorder must stay in place and alive for as long as the
    // loader can still dispatch events. It has to be attached before load() for the first event to
    // be recorded.
    explicit LoaderRecorder(URLLoader& loader)
    {
        // Capturing the bare pointer is enough here because the type names are string literals,
        // which live as long as the program.
        for (const char* type : { "open", "complete" })
            loader.addEventListener(type, Listener::fn([this, type] { lines.push_back(type); }));
        // The cast drops the fraction, so a count of 11 is recorded as "progress 11";
        // std::to_string on a double would write "11.000000" and break the exact comparisons.
        loader.addEventListener("progress", Listener::fn([this](ProgressEvent& e) {
            lines.push_back("progress " + std::to_string(static_cast<int>(e.bytesLoaded())));
        }));
        loader.addEventListener("httpStatus", Listener::fn([this](HTTPStatusEvent& e) {
            lines.push_back("httpStatus " + std::to_string(e.status()));
        }));
        for (const char* type : { "ioError", "securityError" }) {
            loader.addEventListener(type, Listener::fn([this, type](ErrorEvent& e) {
                lines.push_back(std::string(type) + " " + std::to_string(e.errorID()));
                // Holds the message of the latest error only; a later error overwrites it, while
                // lines keeps both.
                text = e.text();
            }));
        }
    }

    // Looks through the whole history rather than at the last line, so a recorder reused for a
    // second load must have its lines cleared first. Otherwise the old terminal event ends the
    // wait at once.
    bool finished() const
    {
        for (auto& l : lines) {
            if (l == "complete" || l.starts_with("ioError") || l.starts_with("securityError"))
                return true;
        }
        return false;
    }

    std::vector<std::string> lines;
    std::string text;
};

// The predicate is evaluated by the loop while this call is still on the stack, which makes the
// capture by reference valid. Callers assert the result, because the checks that follow mean
// nothing if the load has not finished.
bool runUntilFinished(LoaderRecorder& recorder) { return MainLoop::instance().runUntil([&] { return recorder.finished(); }); }

}

TEST(URLLoaderTest, GetDeliversEventsInOrderFromTheLoopNeverFromLoad)
{
    HttpServer server;
    server.serve("GET", "/config", "hello world");
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);

    auto request = make<URLRequest>(server.url("/config"));
    // With GET the variables have no body to travel in, so they are expected after a "?" in the
    // request target.
    request->setData(make<URLVariables>("channel=7&v=1.2"));
    loader->load(request);
    // Nothing may be recorded yet: load() only starts the work, and listeners run once the loop
    // turns. A caller can therefore still add listeners after load() returns.
    EXPECT_TRUE(events.lines.empty());

    ASSERT_TRUE(runUntilFinished(events));
    // The exact list also fixes the number of events: one status, and one progress line whose 11
    // is the length of "hello world".
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open", "httpStatus 200", "progress 11", "complete" }));
    EXPECT_EQ(loader->data().toString(), "hello world");
    EXPECT_EQ(loader->bytesLoaded(), 11);
    EXPECT_EQ(loader->bytesTotal(), 11);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/config?channel=7&v=1.2");
}

TEST(URLLoaderTest, StatusOutside2xxIsAnIOErrorAfterItsStatus)
{
    HttpServer server;
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    std::string url = server.url("/missing");
    loader->load(make<URLRequest>(url));
    ASSERT_TRUE(runUntilFinished(events));
    // No reply was registered for /missing, so the status and the nine-byte body come from the
    // test server itself. The body is still read and reported as progress before the status turns
    // the load into an error.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open", "httpStatus 404", "progress 9", "ioError 2032" }));
    EXPECT_EQ(events.text, "Error #2032: Stream Error. URL: " + url);
    // The server did answer, so the request counts as sent although the load failed. This is what
    // tells the case apart from a refused connection.
    EXPECT_TRUE(loader->requestSent());
}

TEST(URLLoaderTest, ABodyPastTheCapIsAnIOError)
{
    HttpServer server;
    server.serve("GET", "/big", std::string(10000, 'x'));
    // Exactly as long as the cap set below, which shows that the limit is inclusive: 4096 bytes
    // pass, and only more than that is refused.
    server.serve("GET", "/small", std::string(4096, 'y'));
    URLLoader::setMaxBodySize(4096);
    for (const char* path : { "/big", "/small" }) {
        auto loader = make<URLLoader>();
        LoaderRecorder events(*loader);
        loader->load(make<URLRequest>(server.url(path)));
        ASSERT_TRUE(runUntilFinished(events));
        if (std::string(path) == "/big") {
            EXPECT_EQ(events.lines.back(), "ioError 2032");
            // Either form of "no data" is accepted; what matters is that no truncated body is
            // handed out as if it were the reply.
            EXPECT_TRUE(loader->data().isUndefined() || loader->data().toString().empty());
        } else {
            EXPECT_EQ(events.lines.back(), "complete");
            EXPECT_EQ(loader->data().toString().size(), 4096u);
        }
    }
    // The cap belongs to the class and not to one loader, so a leftover 4096 would make larger
    // replies fail in tests that run later in the same process.
    URLLoader::setMaxBodySize(URLLoader::DEFAULT_MAX_BODY_SIZE);
}

TEST(URLLoaderTest, RefusedConnectionIsMarkedAsNeverSent)
{
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    loader->load(make<URLRequest>("http://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()) + "/x"));
    ASSERT_TRUE(runUntilFinished(events));
    // "open" comes even though no connection is made, so it must not be read as a sign that the
    // server was reached.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open", "ioError 2032" }));
    EXPECT_FALSE(loader->requestSent());
}

TEST(URLLoaderTest, CloseWhileLoadingCancelsWithNoFurtherEvents)
{
    HttpServer server;
    server.on("GET", "/slow", [](const HttpServer::Request&) { return HttpServer::Response { 200, "late", "text/plain", 300 }; });
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    // Kept in a variable because the same listener object is needed again to remove it. The
    // recorder registered its own "open" listener earlier, and the expected list below holds that
    // one line.
    auto closeOnOpen = Listener::fn([&] { loader->close(); });
    loader->addEventListener("open", closeOnOpen);
    loader->load(make<URLRequest>(server.url("/slow")));

    MainLoop::instance().runUntil([] { return false; }, 600);
    // The predicate above is never true, so the loop keeps running well after the close; a status,
    // progress or error event that slipped through would show up in this list.
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open" }));
    EXPECT_TRUE(loader->data().isUndefined());

    // The loader is reusable after a cancelled transfer.
    server.serve("GET", "/fast", "ok");
    // Must go before the second load, which would otherwise be closed by its own "open" event as
    // well.
    loader->removeEventListener("open", closeOnOpen);
    loader->load(make<URLRequest>(server.url("/fast")));
    ASSERT_TRUE(MainLoop::instance().runUntil([&] { return loader->data().toString() == "ok"; }));
}

TEST(URLLoaderTest, PostSendsRawBytesExactly)
{
    HttpServer server;
    server.serve("POST", "/upload", "stored");
    auto body = make<ByteArray>();
    // Covers each byte value once, including zero and bytes that are not valid UTF-8, so treating
    // the body as text anywhere on the way would cut or change it.
    for (int i = 0; i < 256; ++i)
        body->writeByte(i);
    auto request = make<URLRequest>(server.url("/upload"));
    request->setMethod(URLRequestMethod::POST);
    request->setContentType("application/octet-stream");
    request->setData(body);

    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    loader->load(request);
    ASSERT_TRUE(runUntilFinished(events));
    ASSERT_EQ(server.requestCount(), 1u);
    auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(sent.body, std::string(body->bytes().begin(), body->bytes().end()));
}

TEST(URLLoaderTest, PostEncodesFormVariablesInOrder)
{
    HttpServer server;
    server.serve("POST", "/api", "ok");
    auto vars = make<URLVariables>();
    vars->set("user name", "a&b=c");
    // Two characters outside ASCII, three UTF-8 bytes each, so six percent escapes are expected in
    // the body.
    vars->set("city", "北京");
    vars->set("n", 12.5);
    auto request = make<URLRequest>(server.url("/api"));
    request->setMethod(URLRequestMethod::POST);
    request->setData(vars);

    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    loader->load(request);
    ASSERT_TRUE(runUntilFinished(events));
    auto sent = server.requests().at(0);
    // Separators inside a name or value have to be escaped or the server would split the pair
    // wrongly: "a&b=c" becomes "a%26b%3Dc". A space is written as %20, not as "+".
    EXPECT_EQ(sent.body, "user%20name=a%26b%3Dc&city=%E5%8C%97%E4%BA%AC&n=12.5");
    // The test sets no content type, so this one follows from the data being URLVariables.
    EXPECT_EQ(sent.header("Content-Type"), "application/x-www-form-urlencoded");
    // For POST the variables go into the body alone; the target gets no query, unlike in the GET
    // test.
    EXPECT_EQ(sent.target, "/api");
}

TEST(URLLoaderTest, DataFormatsGiveBytesAndVariables)
{
    HttpServer server;
    // The length is given explicitly because the literal starts with a zero byte; without it the
    // string would be empty.
    server.serve("GET", "/bin", std::string("\x00\x01\xFE", 3));
    server.serve("GET", "/vars", "result=1&msg=hello+there&id=3&id=4");
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);

    loader->setDataFormat(URLLoaderDataFormat::BINARY);
    loader->load(make<URLRequest>(server.url("/bin")));
    ASSERT_TRUE(runUntilFinished(events));
    auto bytes = loader->data().as<ByteArray>();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), 3u);
    EXPECT_EQ(bytes->at(2), 0xFE);

    // Without this the "complete" of the binary load would satisfy finished() before the second
    // load had delivered anything.
    events.lines.clear();
    loader->setDataFormat(URLLoaderDataFormat::VARIABLES);
    loader->load(make<URLRequest>(server.url("/vars")));
    ASSERT_TRUE(runUntilFinished(events));
    auto vars = loader->data().as<URLVariables>();
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->get("msg").toString(), "hello there");
    // A name that occurs twice gives an array of its values, here "3" and "4", instead of keeping
    // just the last.
    EXPECT_EQ(vars->get("id").length(), 2u);
}

TEST(URLLoaderTest, ReadsLocalFilesThroughTheirUrl)
{
    testing_support::TempDir dir;
    // The space in the directory name forces a real conversion between path and URL in both
    // directions; a path pasted in unchanged would not exercise it.
    testing_support::TempDir::write(dir / "res dir/local.json", "{\"a\":1}");
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    loader->load(make<URLRequest>(filesystem::File(dir / "res dir/local.json").url()));
    // Local files follow the same rule as HTTP: no event is delivered from inside load(), even
    // though the file could be read at once.
    EXPECT_TRUE(events.lines.empty());
    ASSERT_TRUE(runUntilFinished(events));
    EXPECT_EQ(events.lines.back(), "complete");
    EXPECT_EQ(loader->data().toString(), "{\"a\":1}");

    events.lines.clear();
    loader->load(make<URLRequest>(filesystem::File(dir / "absent.json").url()));
    ASSERT_TRUE(runUntilFinished(events));
    EXPECT_EQ(events.lines.back(), "ioError 2032");
}

TEST(URLLoaderTest, OtherSchemesAreSecurityErrors)
{
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    loader->load(make<URLRequest>("ftp://127.0.0.1/file"));
    EXPECT_TRUE(events.lines.empty());
    ASSERT_TRUE(runUntilFinished(events));
    // The scheme is rejected without an "open", so the error is the only event. It still arrives
    // through the loop and not from load().
    EXPECT_EQ(events.lines, (std::vector<std::string> { "securityError 2048" }));
}

TEST(URLLoaderTest, TimeoutIsOffByDefaultAndEndsASlowTransferWhenSet)
{
    HttpServer server;
    server.on("GET", "/slow", [](const HttpServer::Request&) { return HttpServer::Response { 200, "late", "text/plain", 1000 }; });
    auto loader = make<URLLoader>();
    EXPECT_EQ(loader->timeout(), 0);
    LoaderRecorder events(*loader);
    // Shorter than the 1000 given to the slow reply, so the timeout has to end the transfer before
    // "late" can arrive.
    loader->setTimeout(200);
    loader->load(make<URLRequest>(server.url("/slow")));
    ASSERT_TRUE(runUntilFinished(events));
    EXPECT_EQ(events.lines.back(), "ioError 2032");
}

TEST(URLVariablesTest, DecodesAndEncodesInInsertionOrder)
{
    // Four pairs make three entries, since the second "b" joins the first. In decoding both "+"
    // and an escape are resolved, so "x+y%21" is read as "x y!".
    URLVariables vars("b=2&a=x+y%21&b=3&empty=");
    ASSERT_EQ(vars.entries().size(), 3u);
    EXPECT_EQ(vars.entries()[0].first, "b");
    EXPECT_EQ(vars.get("a").toString(), "x y!");
    EXPECT_EQ(vars.get("b").length(), 2u);
    EXPECT_EQ(vars.getProperty("empty").toString(), "");
    // Repeated names are written together at the place of their first occurrence, so "b=3" moves
    // ahead of "a". The space comes back as %20, which means that decoding and encoding need not
    // reproduce the input text.
    EXPECT_EQ(vars.toString(), "b=2&b=3&a=x%20y%21&empty=");
}

TEST(URLVariablesTest, MalformedTextRaisesAndChangesNothing)
{
    URLVariables vars("keep=1");
    // Covers a pair without "=", an escape with non-hex digits and an escape cut short. The first
    // text starts with a valid "a=1", so storing pairs while still parsing would leave that one
    // behind.
    for (const char* bad : { "a=1&novalue", "a=%zz", "a=%4" }) {
        try {
            vars.decode(bad);
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.errorID(), 2101) << bad;
        }
    }
    // The same object went through the three failed decodes, so any partial change made by one of
    // them would be visible here.
    EXPECT_EQ(vars.toString(), "keep=1");
}

TEST(URLLoaderTest, UntrustedCertificateFailsBeforeTheRequestIsSent)
{
    HttpServer server(HttpServer::Transport::SelfSignedTls);
    server.serve("GET", "/secret", "must not be read");
    auto loader = make<URLLoader>();
    LoaderRecorder events(*loader);
    loader->load(make<URLRequest>(server.url("/secret")));
    ASSERT_TRUE(runUntilFinished(events));
    EXPECT_EQ(events.lines, (std::vector<std::string> { "open", "ioError 2032" }));
    EXPECT_FALSE(loader->requestSent());
    // Checked on the server's side too: the handshake failed, so the path never reached it. The
    // loader's own flag could not prove that alone.
    EXPECT_EQ(server.requestCount(), 0u);
}

namespace {

// An HTTP/1.1 reply written by hand: a declared length or chunked, the body, and then the
// connection held open until the client leaves, so a client that waits for the rest hangs.
struct ShapedReply {
    const char* name;
    bool chunked;
    // Used only when the reply is not chunked. It may differ from sent, so a reply can announce
    // far more than it delivers.
    size_t declared;
    size_t sent;
    // True means the server is done after sending. False leaves a chunked body without its
    // terminator and keeps the connection open, so the client has to give up by itself.
    bool completes;
};

// Reads one request, builds the complete reply in memory and writes it to fd. The body is made of
// 100-byte pieces, each filled with one letter that advances from "a" to "z" and starts over, so a
// test can tell from a byte whether it sits at the right offset.
void serveShaped(int fd, const ShapedReply& shape)
{
    std::string request;
    char buffer[4096];
    // A request may arrive in several parts, so the bytes are collected until the blank line that
    // ends the headers; a client that leaves earlier ends the exchange.
    while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, static_cast<size_t>(n));
    }
    std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
    reply += shape.chunked ? "Transfer-Encoding: chunked\r\n\r\n" : "Content-Length: " + std::to_string(shape.declared) + "\r\n\r\n";
    for (size_t at = 0; at < shape.sent; at += 100) {
        // The piece at offset 900 is number 9 and holds "j"; the one at 4900 is number 49, and 49
        // % 26 = 23 gives "x". The tests below compare against these two letters. The last piece
        // is shortened when sent is not a multiple of 100.
        std::string piece(std::min<size_t>(100, shape.sent - at), static_cast<char>('a' + at / 100 % 26));
        if (shape.chunked) {
            char size[16];
            // Chunk sizes are hexadecimal, so a full piece of 100 bytes is announced as "64".
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            reply += size + piece + "\r\n";
        } else {
            reply += piece;
        }
    }
    // The zero-length chunk is what marks the end of a chunked body. Leaving it out makes the
    // reply endless from the client's point of view, however many bytes were sent.
    if (shape.chunked && shape.completes)
        reply += "0\r\n\r\n";
    ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (shape.completes)
        return;
    // Bounded only so a broken client cannot hang the suite.
    timeval wait { 20, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // Input is thrown away; the loop ends when the client closes, which gives 0, or when the
    // receive timeout expires, which gives -1.
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
}

}

// The cap of the process, or the smaller limit of a loader whose caller expects small replies.
TEST(HttpBodyCap, AReplyPastTheCapIsRefusedAndOneAtItArrivesWhole)
{
    constexpr size_t cap = 1000;
    const ShapedReply shapes[] = {
        { "declared at the cap", false, cap, cap, true },
        { "declared one past the cap, refused before the body", false, cap + 1, 10, false },
        { "declared far past the cap", false, size_t(1) << 40, 10, false },
        { "chunked at the cap", true, 0, cap, true },
        { "chunked past the cap, never ending", true, 0, 5 * cap, false },
    };
    // The shapes run twice with the same limit from different sources. In the second pass the
    // process cap is back at its default, so only the loader's own limit can cause the refusal.
    for (bool byLoader : { false, true })
    for (const ShapedReply& shape : shapes) {
        SCOPED_TRACE(std::string(shape.name) + (byLoader ? ", the loader's limit" : ", the process cap"));
        URLLoader::setMaxBodySize(byLoader ? URLLoader::DEFAULT_MAX_BODY_SIZE : cap);
        // The reply runs while this iteration's shape is still in scope, as the lambda refers to
        // it. A new server is made for each case because it handles a single connection.
        OneShotServer server([&](int fd) { serveShaped(fd, shape); });
        auto loader = make<URLLoader>();
        loader->setDataFormat(URLLoaderDataFormat::BINARY);
        if (byLoader)
            loader->setBodyLimit(cap);
        LoaderRecorder events(*loader);
        loader->load(make<URLRequest>("http://127.0.0.1:" + std::to_string(server.port) + "/body"));
        ASSERT_TRUE(runUntilFinished(events));
        // Holds for refused replies as well: bytes beyond the limit must not be counted as loaded,
        // even when a read brings in more than still fits.
        EXPECT_LE(loader->bytesLoaded(), static_cast<double>(cap));
        if (shape.completes) {
            EXPECT_EQ(events.lines.back(), "complete");
            auto bytes = loader->data().as<ByteArray>();
            ASSERT_TRUE(bytes);
            ASSERT_EQ(bytes->length(), cap);
            EXPECT_EQ(bytes->at(0), 'a');
            // Offset 999 lies in the tenth piece, so "j" here and "a" at the start show that the
            // body arrived in order and whole.
            EXPECT_EQ(bytes->at(cap - 1), 'j');
        } else {
            EXPECT_EQ(events.lines.back(), "ioError 2032");
            EXPECT_TRUE(loader->data().isUndefined());
            if (!shape.chunked) {
                EXPECT_EQ(loader->bytesLoaded(), 0) << "a declared length past the cap keeps none of the body";
            }
        }
        // A connection that was still open would keep serveShaped waiting in its last recv, so it
        // is dropped while the server object still exists.
        loader->close();
    }
    URLLoader::setMaxBodySize(URLLoader::DEFAULT_MAX_BODY_SIZE);
}

// A download goes to its file as it arrives: the file holds the body (also the part that came
// before a failure), memory none of it, and the next load starts the file afresh.
TEST(HttpBodyCap, ABodyFileTakesTheReplyAsItArrives)
{
    testing_support::TempDir dir;
    const std::string file = dir / "body";
    auto fileText = [&] { return filesystem::readWholeFile(file); };
    const ShapedReply whole { "chunked, whole", true, 0, 5000, true };
    const ShapedReply endless { "chunked past the limit", true, 0, 50000, false };
    // The order matters: the third load finds the file left by the failed one, so a size of
    // exactly 5000 shows that old content was dropped and not appended to.
    for (const ShapedReply* shape : { &whole, &endless, &whole }) {
        SCOPED_TRACE(shape->name);
        OneShotServer server([&](int fd) { serveShaped(fd, *shape); });
        auto loader = make<URLLoader>();
        loader->setDataFormat(URLLoaderDataFormat::BINARY);
        loader->setBodyFile(file);
        loader->setBodyLimit(10000);
        LoaderRecorder events(*loader);
        loader->load(make<URLRequest>("http://127.0.0.1:" + std::to_string(server.port) + "/body"));
        ASSERT_TRUE(runUntilFinished(events));
        if (shape->completes) {
            EXPECT_EQ(events.lines.back(), "complete");
            ASSERT_TRUE(loader->data().as<ByteArray>());
            // A successful load still gives a ByteArray in the binary format, but an empty one;
            // callers have to read the file for the content.
            EXPECT_EQ(loader->data().as<ByteArray>()->length(), 0u);
            EXPECT_EQ(loader->bytesLoaded(), 5000);
            ASSERT_EQ(fileText().size(), 5000u);
            // The last 100 bytes are the piece at offset 4900, so they also prove that the pieces
            // were written in order.
            EXPECT_EQ(fileText().substr(4900), std::string(100, 'x'));
        } else {
            EXPECT_EQ(events.lines.back(), "ioError 2032");
            EXPECT_TRUE(loader->partialBody().empty());
            EXPECT_GT(fileText().size(), 0u);
            EXPECT_LE(fileText().size(), 10000u);
            // The count of loaded bytes matches what reached the file, so a caller can rely on it
            // to know how much of a failed download is there.
            EXPECT_EQ(double(fileText().size()), loader->bytesLoaded());
        }
        loader->close();
    }
    // A file that cannot be made fails the load before anything is asked.
    auto loader = make<URLLoader>();
    // The parent directory does not exist and is not created on demand, so opening the file fails.
    loader->setBodyFile(dir / "missing/body");
    LoaderRecorder events(*loader);
    loader->load(make<URLRequest>("http://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()) + "/x"));
    ASSERT_TRUE(runUntilFinished(events));
    EXPECT_EQ(events.lines.back(), "ioError 2032");
    EXPECT_FALSE(loader->requestSent());
}
