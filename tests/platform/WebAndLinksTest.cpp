/*
 * Checks which addresses may be fetched or opened, how picture sizes are read from leading bytes,
 * how the libcurl client reports its transfers, and how a link gets past the parental gate. The
 * client tests run against a web server inside the test; LoopbackClient builds the client and
 * Fetch polls it, since a transfer is driven from the calling thread. The gate tests put in a
 * recording launcher before asking for a link, so a link that gets through ends up as a string in
 * a local vector, and then press buttons and step the world frame by frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/LinkOpener.h"
#include "platform/Node.h"
#include "platform/ParentalGate.h"
#include "platform/PictureCodec.h"
#include "platform/WebAddress.h"
#include "platform/curl/CurlWebClient.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/LocalWebServer.h"
#include "testkit/RecordingLauncher.h"

using namespace Vantry::Platform;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::LocalWebServer;
using Scour::Testing::RecordingLauncher;

TEST(WebAddress, OnlyHttpsIsFetchedAndPlainHttpOnlyToLoopbackWhenAllowed) {
    // Two expected answers for one address: `strict` with the loopback exception off,
    // `loopbackAllowed` with it on.
    struct Case {
        const char* url;
        bool strict;
        bool loopbackAllowed;
    };
    const Case cases[] = {
        {"https://example.org/cat.json", true, true},
        {"HTTPS://Example.org/a", true, true},
        {"http://example.org/cat.json", false, false},
        {"http://127.0.0.1:8080/cat.json", false, true},
        {"http://127.1.2.3/x", false, true},
        {"http://[::1]:80/x", false, true},
        {"http://localhost/x", false, false},
        {"http://127.0.0.1.evil.org/x", false, false},
        {"http://127.0.0.1@evil.org/x", false, false},
        {"https://user@example.org/x", false, false},
        {"ftp://example.org/x", false, false},
        {"file:///etc/passwd", false, false},
        {"https:///nohost", false, false},
        {"https://exa mple.org/", false, false},
        {"https://example.org/\n", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebAddress::IsFetchable(c.url, false), c.strict) << c.url;
        EXPECT_EQ(WebAddress::IsFetchable(c.url, true), c.loopbackAllowed) << c.url;
    }
    // 3020 characters, each one acceptable by itself, so only a limit on length can refuse this.
    EXPECT_FALSE(WebAddress::IsFetchable("https://example.org/" + std::string(3000, 'a'), false));
}

// The second argument is the one extra scheme allowed besides http and https; empty allows none.
// Unlike fetching, opening accepts plain http to an outside host.
TEST(WebAddress, LinksAreWebOrTheStoreSchemeOnly) {
    EXPECT_TRUE(WebAddress::IsOpenable("https://example.org/app", ""));
    EXPECT_TRUE(WebAddress::IsOpenable("http://example.org/app", ""));
    EXPECT_TRUE(WebAddress::IsOpenable("market://details?id=x", "market"));
    EXPECT_TRUE(WebAddress::IsOpenable("MARKET://details?id=x", "market"));
    EXPECT_FALSE(WebAddress::IsOpenable("market://details?id=x", ""));
    // The allowed scheme is not enough alone; something has to follow it.
    EXPECT_FALSE(WebAddress::IsOpenable("market:", "market"));
    EXPECT_FALSE(WebAddress::IsOpenable("javascript:alert(1)", "market"));
    EXPECT_FALSE(WebAddress::IsOpenable("file:///etc/passwd", "market"));
    EXPECT_FALSE(WebAddress::IsOpenable("https://example.org/a b", ""));
    EXPECT_FALSE(WebAddress::IsOpenable("--help", ""));
    EXPECT_FALSE(WebAddress::IsOpenable("https:/x", ""));
}

TEST(PictureHeader, SizesAreReadWithoutDecodingAndOtherTextIsNoPicture) {
    // The explicit length is needed because the bytes contain zeros, at which a plain C string
    // would end. 24 bytes reach just to the end of the height: 8 signature, 4 chunk length, 4
    // chunk type, 4 width, 4 height.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x20", 24);
    auto size = ReadPictureHeader(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 256);
    EXPECT_EQ(size->height, 32);
    // GIF stores its sizes low byte first, so 10 00 is 16; PNG and JPEG store the high byte first.
    size = ReadPictureHeader(std::string("GIF89a\x10\x00\x08\x00", 10));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 16);
    EXPECT_EQ(size->height, 8);
    // A JPEG with an application segment before its frame header.
    const std::string jpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x0b\x08\x00\x30\x00\x40", 17);
    // The segment length 00 04 counts its own two bytes, so skipping four bytes after the marker
    // lands on ff c0. There the height (00 30, 48) comes before the width (00 40, 64).
    size = ReadPictureHeader(jpeg);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 48);
    EXPECT_FALSE(ReadPictureHeader("<html><body>not a picture</body></html>"));
    // Cut right after the width: a header with only half of the size gives no size at all.
    EXPECT_FALSE(ReadPictureHeader(png.substr(0, 20)));
    // A segment length of 1 is impossible, as the length field itself takes two bytes.
    EXPECT_FALSE(ReadPictureHeader(std::string("\xff\xd8\xff\xe0\x00\x01", 6)));
    EXPECT_FALSE(ReadPictureHeader(""));
}

TEST(LogText, NetworkTextIsMadePrintableAndCut) {
    // The newline and the escape character each become one space; the rest of the colour sequence
    // stays as harmless text.
    EXPECT_EQ(Log::Printable("a\nb\x1b[31mc"), "a b [31mc");
    // The limit counts the kept text only; the three dots come on top, making 13 characters.
    EXPECT_EQ(Log::Printable(std::string(300, 'x'), 10), "xxxxxxxxxx...");
}

namespace {

// Polls until the request is done, but gives up after 1000 turns or ten seconds, so a stuck
// transfer fails a test instead of hanging it. The request may therefore come back unfinished. The
// ten seconds lie well above the client's own 3000 ms timeout set in LoopbackClient.
std::shared_ptr<WebRequest> Fetch(CurlWebClient& web, const std::string& url, size_t maxBytes = 1024) {
    auto request = web.Get(url, maxBytes);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < 1000 && !request->IsDone() && std::chrono::steady_clock::now() < deadline; ++i) {
        web.WaitAndPoll(20);
    }
    return request;
}

std::unique_ptr<CurlWebClient> LoopbackClient(bool allowHttp) {
    CurlWebSettings settings;
    settings.allowLoopbackHttp = allowHttp;
    settings.totalTimeoutMs = 3000;
    std::string error;
    auto web = CurlWebClient::Create(settings, error);
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_NE(web, nullptr) << error;
    return web;
}

}  // namespace

TEST(CurlWebClient, OpensLibcurlOnlyForARequestItMakes) {
    LocalWebServer server;
    server.Serve("/ok", "hello");
    auto web = LoopbackClient(false);
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->IsOpen()) << "made, nothing asked";
    // Polling a client that has not opened the library must be allowed and must not open it.
    web->Poll();
    EXPECT_FALSE(web->Get(server.Url("/ok"), 1024)->IsSuccess()) << "plain http refused";
    EXPECT_FALSE(web->IsOpen()) << "a refused address opens nothing";
    auto allowed = LoopbackClient(true);
    EXPECT_TRUE(Fetch(*allowed, server.Url("/ok"))->IsSuccess());
    EXPECT_TRUE(allowed->IsOpen());
}

TEST(CurlWebClient, WithoutLibcurlEveryRequestFailsWithTheReason) {
    LocalWebServer server;
    server.Serve("/ok", "hello");
    struct Case {
        const char* library;
        const char* error;
    };
    // The two ways loading can fail: the library is not found, or it opens but lacks the needed
    // functions. The maths library serves for the second.
    for (const Case& c : {Case{"libcurl-not-here.so.4", "cannot open libcurl-not-here.so.4"},
                          Case{"libm.so.6", "libm.so.6 has no function curl_global_init"}}) {
        SCOPED_TRACE(c.library);
        // A new sink for each case, so the count below starts from zero.
        LogSink sink(false);
        CurlWebSettings settings;
        settings.allowLoopbackHttp = true;
        settings.library = c.library;
        std::string error;
        auto web = CurlWebClient::Create(settings, error);
        ASSERT_NE(web, nullptr);
        // The second request must give the same reason again, while the log carries it only once.
        for (int i = 0; i < 2; ++i) {
            auto request = web->Get(server.Url("/ok"), 1024);
            ASSERT_TRUE(request->IsDone()) << "failed at once, nothing left running";
            EXPECT_FALSE(request->IsSuccess());
            // rfind with position 0 matches only at the start, so the error may go on with further
            // detail after the expected words.
            EXPECT_EQ(request->Error().rfind(c.error, 0), 0u) << request->Error();
        }
        EXPECT_FALSE(web->IsOpen());
        EXPECT_EQ(sink.Count(c.error), 1) << "said once";
        EXPECT_TRUE(sink.Contains("no downloads in this run", LogLevel::Warning));
        web->Poll();
        EXPECT_EQ(web->Running(), 0u);
    }
}

TEST(CurlWebClient, SuccessIsATransferThatWorkedWithA2xxStatus) {
    LocalWebServer server;
    server.Serve("/ok", "hello");
    server.Serve("/gone", "sorry", 404);
    server.Serve("/big", std::string(2048, 'b'));
    auto web = LoopbackClient(true);
    auto ok = Fetch(*web, server.Url("/ok"));
    ASSERT_TRUE(ok->IsDone());
    EXPECT_TRUE(ok->IsSuccess());
    EXPECT_EQ(ok->Body(), "hello");
    EXPECT_EQ(ok->Status(), 200);
    // The transfer itself works here; the 404 alone makes it a failure. The status is kept for the
    // caller, the server's error text is not handed out as a body.
    auto gone = Fetch(*web, server.Url("/gone"));
    EXPECT_FALSE(gone->IsSuccess());
    EXPECT_EQ(gone->Status(), 404);
    EXPECT_TRUE(gone->Body().empty());
    auto big = Fetch(*web, server.Url("/big"), 1024);
    EXPECT_FALSE(big->IsSuccess());
    EXPECT_NE(big->Error().find("larger than 1024"), std::string::npos) << big->Error();
}

TEST(CurlWebClient, PlainHttpIsRefusedWithoutTheTestSettingAndRedirectsMustBeHttps) {
    LocalWebServer server;
    server.Serve("/ok", "hello");
    server.Redirect("/to-http", server.Url("/ok"));
    auto strict = LoopbackClient(false);
    auto refused = Fetch(*strict, server.Url("/ok"));
    EXPECT_FALSE(refused->IsSuccess());
    // No hit shows that the address was refused before anything was sent.
    EXPECT_EQ(server.Hits("/ok"), 0);
    auto loose = LoopbackClient(true);
    // The first address is allowed as loopback, and the target is on that same server, yet the
    // redirect is not followed: the exception covers the address asked for, not where it leads.
    auto redirected = Fetch(*loose, server.Url("/to-http"));
    EXPECT_FALSE(redirected->IsSuccess());
    EXPECT_EQ(server.Hits("/to-http"), 1);
    EXPECT_EQ(server.Hits("/ok"), 0);
}

TEST(ParentalGate, OnlyBothButtonsHeldTogetherForTwoSecondsOpenTheLink) {
    HeadlessWorld world;
    std::vector<std::string> opened;
    world.Rt().Links().SetLauncher(std::make_unique<RecordingLauncher>(opened));
    // An address that may not be opened is refused before a gate comes up, so nobody holds the
    // buttons for nothing.
    EXPECT_FALSE(world.Rt().Links().Open("javascript:alert(1)"));
    EXPECT_EQ(world.Rt().Links().Gate(), nullptr);
    ASSERT_TRUE(world.Rt().Links().Open("https://example.org/app"));
    EXPECT_FALSE(world.Rt().Links().Open("https://example.org/other"));  // one gate at a time
    ParentalGate* gate = world.Rt().Links().Gate();
    ASSERT_NE(gate, nullptr);
    world.Step();
    const Vector2 left = gate->HoldButton(0)->Rect().WorldPosition();
    const Vector2 right = gate->HoldButton(1)->Rect().WorldPosition();

    // One button alone never passes, however long it is held.
    world.Backend().Down(left, 0);
    world.Step(40);
    EXPECT_TRUE(opened.empty());
    // Both, but let go after 1.5 s: the hold starts again from nothing.
    world.Backend().Down(right, 1);
    world.Step(12);
    world.Backend().Up(right, 1);
    world.Step();
    EXPECT_EQ(gate->HeldTime(), 0.0f);
    world.Backend().Down(right, 1);
    // Fifteen steps are still too few and two more are enough. Had the 12 steps before the release
    // counted, the link would have opened within these fifteen.
    world.Step(15);
    EXPECT_TRUE(opened.empty());
    world.Step(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.org/app");
    world.Backend().Up(left, 0);
    world.Backend().Up(right, 1);
    world.Step(2);
    // The gate is gone by now, so the `gate` pointer must not be used from here on.
    EXPECT_EQ(world.Rt().Links().Gate(), nullptr);
    EXPECT_EQ(world.GetStage().Find(ParentalGate::kRootName), nullptr);
}

TEST(ParentalGate, ItIsLaidOutOnTheScreenTheMomentItComesUp) {
    HeadlessWorld world({2340, 1080});
    std::vector<std::string> opened;
    world.Rt().Links().SetLauncher(std::make_unique<RecordingLauncher>(opened));
    world.Step();
    ASSERT_TRUE(world.Rt().Links().Open("https://example.org/app"));
    ParentalGate* gate = world.Rt().Links().Gate();
    // Taken before any step has run since the gate came up; the comparison after the next step
    // would show a layout that only settles a frame later.
    const Vector2 before = gate->HoldButton(1)->Rect().WorldPosition();
    world.Step();
    EXPECT_EQ(gate->HoldButton(1)->Rect().WorldPosition(), before);
    EXPECT_GT(before.x, 1280.0f) << "placed on the wide screen, not on the reference one";
}

TEST(ParentalGate, TheCornerButtonClosesItWithoutOpening) {
    HeadlessWorld world;
    std::vector<std::string> opened;
    world.Rt().Links().SetLauncher(std::make_unique<RecordingLauncher>(opened));
    ASSERT_TRUE(world.Rt().Links().Open("https://example.org/app"));
    world.Step();
    ParentalGate* gate = world.Rt().Links().Gate();
    world.Tap(gate->CloseButton()->Rect().WorldPosition());
    world.Step(30);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(world.Rt().Links().Gate(), nullptr);
    // Closing also ends the one-gate-at-a-time refusal, so the same link can be asked for again.
    EXPECT_TRUE(world.Rt().Links().Open("https://example.org/app"));
}
