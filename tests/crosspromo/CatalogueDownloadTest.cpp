/*
 * Runs the cross promotion download against a local web server and checks what ends up in the
 * cache. A catalogue is fetched and checked, then the pictures it names that are not yet cached,
 * and the stored catalogue is replaced when everything has succeeded. A download begins at the
 * start of the run or with DownloadJson, and RunDownload carries it to its end, so results are
 * looked at after that call. Time comes from promo.now, which lets the tests pass the interval
 * between downloads without waiting. File contents, request counts and log lines show what
 * happened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "crosspromo/CrossPromoManager.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "crosspromo/PromoWorld.h"
#include "platform/Log.h"

using namespace Scour::Testing;
using CrossPromo::CrossPromoPersister;
using CrossPromo::CrossPromoUtils;
using Vantry::Platform::LogLevel;

namespace {

// The values are pasted in without escaping, so they must hold no quotes or backslashes. The
// default link is an https address, which lets a test vary the picture alone.
std::string Entry(const std::string& img, const std::string& url = "https://example.org/app") {
    return R"({"img": ")" + img + R"(", "url": ")" + url + R"("})";
}

// Takes entries that are already JSON text. A comma goes before each one but the first, and an
// empty list gives "[]".
std::string Catalogue(const std::vector<std::string>& banners, const std::vector<std::string>& popups) {
    auto join = [](const std::vector<std::string>& v) {
        std::string s;
        for (size_t i = 0; i < v.size(); ++i) {
            s += (i > 0 ? "," : "") + v[i];
        }
        return s;
    };
    return R"({"banners": [)" + join(banners) + R"(], "popups": [)" + join(popups) + "]}";
}

class CatalogueDownload : public ::testing::Test {
protected:
    // Prepares the server without starting the run, so a test can still change an answer before
    // the first download.
    void SetUp() override {
        promo.server.Serve("/pics/a.png", PngBytes(8, 6, 10));
        promo.server.Serve("/pics/b.png", PngBytes(8, 6, 20));
        promo.server.Serve("/pics/p.png", PngBytes(12, 10, 30));
        good = Catalogue({Entry(promo.server.Url("/pics/a.png")), Entry(promo.server.Url("/pics/b.png"))},
                         {Entry(promo.server.Url("/pics/p.png"))});
        promo.server.Serve("/cat.json", good, 200, "application/json");
    }
    // Starts the run and lets the download that starts with it finish.
    void StartWithGoodCache() {
        // Returns void because the ASSERT macros leave a function with a plain return.
        PromoSettings s;
        s.catalogueUrl = promo.server.Url("/cat.json");
        ASSERT_TRUE(promo.Start(s));
        ASSERT_TRUE(promo.RunDownload());
        // This line is logged when the stored catalogue is replaced; later tests take its absence
        // as the sign that the cache was left alone.
        ASSERT_TRUE(promo.world.Rt().GetLog().Contains("cross promo : refresh stored json", LogLevel::Info));
    }
    PromoWorld promo;
    // The catalogue text from SetUp, kept so that a test can serve it again after a bad answer.
    std::string good;
};

}  // namespace

TEST_F(CatalogueDownload, AGoodCatalogueIsCachedWithItsPicturesAsPng) {
    StartWithGoodCache();
    const CrossPromoPersister& p = *promo.Manager().Persister();
    ASSERT_EQ(p.StoredData().banners.size(), 2u);
    ASSERT_EQ(p.StoredData().popups.size(), 1u);
    EXPECT_EQ(p.StoredData().banners[1].img, promo.server.Url("/pics/b.png"));
    // The downloaded copy is emptied once its content has become the stored catalogue.
    EXPECT_TRUE(p.DownloadedData().banners.empty());
    for (const char* name : {"crosspromo/a.png", "crosspromo/b.png", "crosspromo/p.png"}) {
        const std::string bytes = promo.Read(name);
        ASSERT_GE(bytes.size(), 8u) << name;
        // A PNG file opens with an eight byte signature whose second to fourth bytes are the
        // letters PNG.
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << name;
    }
    // The cache file holds the catalogue as compact JSON, and nothing else is left behind.
    EXPECT_EQ(promo.Read("crosspromo.txt").find(' '), std::string::npos);
    EXPECT_NE(promo.Read("crosspromo.txt").find("\"popups\":[{\"img\""), std::string::npos);
    const auto files = promo.Files();
    EXPECT_EQ(files.size(), 5u);  // the folder, three pictures and the catalogue
    EXPECT_FALSE(promo.Manager().IsDownloading());
}

TEST_F(CatalogueDownload, ARepeatedCatalogueFetchesNothingAndLeavesTheCacheAlone) {
    StartWithGoodCache();
    const auto before = promo.Files();
    const int picturesBefore = promo.server.Hits("/pics/a.png") + promo.server.Hits("/pics/p.png");
    // Removes the refresh line of the first download, which the check below would otherwise find.
    promo.world.Rt().GetLog().ClearLines();
    // A full hour, so the request is let through and the unchanged catalogue alone is why nothing
    // is fetched.
    promo.now += 3600;
    promo.Manager().DownloadJson();
    ASSERT_TRUE(promo.RunDownload());
    // One request at the start and one now: the catalogue is asked for again, the pictures are
    // not.
    EXPECT_EQ(promo.server.Hits("/cat.json"), 2);
    EXPECT_EQ(promo.server.Hits("/pics/a.png") + promo.server.Hits("/pics/p.png"), picturesBefore);
    EXPECT_FALSE(promo.world.Rt().GetLog().Contains("refresh stored json", LogLevel::Info));
    EXPECT_EQ(promo.Files(), before);
}

TEST_F(CatalogueDownload, RawSuffixIsDroppedAndEqualNamesShareOneFile) {
    promo.server.Serve("/raw/icon.png", PngBytes(4, 4));
    // Both addresses come down to icon.png. The two entries stay apart in the catalogue, each with
    // its own link, but one request and one file serve both.
    promo.server.Serve("/cat2.json",
                       Catalogue({Entry(promo.server.Url("/raw/icon.png?raw=1")),
                                  Entry(promo.server.Url("/raw/icon.png"), "market://details?id=x")},
                                 {}));
    PromoSettings s;
    s.catalogueUrl = promo.server.Url("/cat2.json");
    ASSERT_TRUE(promo.Start(s));
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_EQ(promo.Manager().Persister()->StoredData().banners.size(), 2u);
    EXPECT_EQ(promo.Read("crosspromo/icon.png").substr(1, 3), "PNG");
    EXPECT_EQ(promo.server.Hits("/raw/icon.png"), 1);
}

TEST_F(CatalogueDownload, TheIntervalCountsFromTheLastAttemptOnTheInjectedClock) {
    StartWithGoodCache();
    // One second short of the hour. The single second added below makes exactly 3600, which
    // already counts as passed.
    promo.now += 3599;
    promo.Manager().DownloadJson();
    EXPECT_TRUE(promo.world.Rt().GetLog().Contains("cross promo : try to load json, but interval too short",
                                                   LogLevel::Info));
    EXPECT_FALSE(promo.Manager().IsDownloading());
    promo.now += 1;
    promo.Manager().DownloadJson();
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_EQ(promo.server.Hits("/cat.json"), 2);
    // A clock set back a day counts as the interval passed instead of stopping downloads for the run.
    promo.now -= 86400;
    promo.Manager().DownloadJson();
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_EQ(promo.server.Hits("/cat.json"), 3);
}

TEST_F(CatalogueDownload, AFailedAttemptLetsTheNextOneGoAtOnce) {
    // Replaced before Start, because the start itself sets off the first download.
    promo.server.Serve("/cat.json", "down", 503);
    PromoSettings s;
    s.catalogueUrl = promo.server.Url("/cat.json");
    ASSERT_TRUE(promo.Start(s));
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_TRUE(promo.world.Rt().GetLog().Contains("cross promo : Json Load Failed", LogLevel::Info));
    EXPECT_TRUE(promo.Manager().IsImagesDownloadFailed());
    promo.server.Serve("/cat.json", good, 200, "application/json");
    // The clock has not moved since the failure. After a success this call would be turned away as
    // too early, so a failed attempt must not count towards the interval.
    promo.Manager().DownloadJson();
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_EQ(promo.Manager().Persister()->StoredData().banners.size(), 2u);
}

TEST_F(CatalogueDownload, TwoRequestsInOneFrameStartOneDownload) {
    StartWithGoodCache();
    // Well past the interval, so the second call can be refused only because the first is still
    // under way.
    promo.now += 7200;
    promo.Manager().DownloadJson();
    promo.Manager().DownloadJson();
    EXPECT_TRUE(promo.world.Rt().GetLog().Contains(
        "cross promo : try to load json, but still downloading last request", LogLevel::Info));
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_EQ(promo.server.Hits("/cat.json"), 2);
}

TEST_F(CatalogueDownload, ACachedPictureThatDoesNotDecodeIsFetchedAgain) {
    StartWithGoodCache();
    // Cut short, as a crash in the middle of a write would leave it.
    const std::string whole = promo.Read("crosspromo/a.png");
    {
        std::ofstream out(promo.world.DataFolder() / "crosspromo/a.png", std::ios::binary | std::ios::trunc);
        // Half the file keeps the signature, so looking at the first bytes or at the mere
        // existence of the file would not be enough to notice the damage.
        out << whole.substr(0, whole.size() / 2);
    }
    promo.now += 3600;
    promo.Manager().DownloadJson();
    ASSERT_TRUE(promo.RunDownload());
    EXPECT_EQ(promo.server.Hits("/pics/a.png"), 2);
    // The intact picture still decodes and is not asked for again; the one request is from the
    // first download.
    EXPECT_EQ(promo.server.Hits("/pics/b.png"), 1);
    EXPECT_EQ(promo.Read("crosspromo/a.png"), whole);
}

TEST_F(CatalogueDownload, WithoutAnAddressNoRequestIsMade) {
    // The address is left at its default here, and neither frames nor a scene change may lead to a
    // request.
    PromoSettings s;
    ASSERT_TRUE(promo.Start(s));
    promo.world.Step(3);
    promo.Manager().OnChangeScene(1);
    EXPECT_EQ(promo.server.TotalHits(), 0);
    EXPECT_FALSE(promo.Manager().IsDownloading());
    EXPECT_TRUE(promo.world.Rt().GetLog().Contains("cross promo : empty json url", LogLevel::Info));
}

TEST_F(CatalogueDownload, AnUnreadableCacheFileIsAnEmptyCatalogueAndIsKeptAside) {
    std::filesystem::create_directories(promo.world.DataFolder());
    {
        std::ofstream out(promo.world.DataFolder() / "crosspromo.txt");
        // Valid JSON, but with a number where the picture address belongs. It has to be in place
        // before Start, which reads the cache.
        out << "{\"banners\": [{\"img\": 7}]}";
    }
    PromoSettings s;
    ASSERT_TRUE(promo.Start(s));
    EXPECT_TRUE(promo.Manager().Persister()->StoredData().banners.empty());
    EXPECT_TRUE(std::filesystem::exists(promo.world.DataFolder() / "crosspromo.txt.corrupt.1"));
    // A fresh empty catalogue is written at once in place of the file that was moved aside.
    EXPECT_EQ(promo.Read("crosspromo.txt"), "{\"banners\":[],\"popups\":[]}");
}

// Every bad answer leaves the cache as it was: the same files with the same bytes, and nothing written
// anywhere else.
TEST_F(CatalogueDownload, BadAnswersLeaveTheCacheAsItWas) {
    // Bad answers are tried against a filled cache, so that there is something to lose.
    StartWithGoodCache();
    LocalWebServer& srv = promo.server;
    // Pictures that would be fetched if a bad name got through: served, so only the check can stop them.
    for (const char* path : {"/b", "/", "/pics/..", "/pics/%2e%2e", "/pics/a/../../b"}) {
        srv.Serve(path, PngBytes(4, 4));
    }
    // Not in the cache, so a catalogue naming it forces a picture request; a.png would be skipped
    // as already stored.
    const std::string pic = srv.Url("/pics/new.png");
    std::string huge = PngBytes(4, 4);
    // In a PNG the width and height follow the 8 byte signature, the 4 byte chunk length and the 4
    // byte chunk name, so they start at 16. Each is four bytes, highest first: 00 01 86 a0 is
    // 100000. The explicit length 8 is needed because the text contains zero bytes.
    huge.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));  // 100000 x 100000
    std::string tooManyEntries;
    // Each entry repeats a valid, cached picture, so the number of entries is the one thing left
    // to object to.
    std::vector<std::string> many(33, Entry(srv.Url("/pics/a.png")));
    // One bad answer: arrange sets up the server for it and may do nothing when the address alone
    // is what must fail.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string catalogueUrl;
    };
    const std::string cat = srv.Url("/cat.json");
    // The first picture is cached and the second is not, so a failure of the second must discard
    // the catalogue as a whole and not just one entry.
    const std::string withNew = Catalogue({Entry(srv.Url("/pics/a.png")), Entry(pic)}, {});
    // The returned function runs later, in the loop, so it keeps its own copy of the body; the
    // server outlives it and is held by reference.
    auto serveCatalogue = [&srv](std::string body) {
        return [&srv, body] { srv.Serve("/cat.json", body, 200, "application/json"); };
    };
    // Serves a good catalogue first and then lets the given step decide how the new picture
    // answers, so the fault lies in the picture alone.
    auto withPicture = [&srv, withNew](std::function<void()> servePicture) {
        return [&srv, withNew, servePicture] {
            srv.Serve("/cat.json", withNew, 200, "application/json");
            servePicture();
        };
    };
    // Each case is wrong in one respect where possible. The oversized catalogue, for example, is
    // padded with 300 * 1024 = 307200 spaces, past 262144, and is still valid JSON, so its size is
    // what must stop it. "picture 404" needs no step of its own, because the loop has already
    // removed the new picture from the server.
    const std::vector<Case> cases = {
        {"catalogue 404", [&] { srv.Forget("/cat.json"); }, cat},
        {"catalogue 500", [&] { srv.Serve("/cat.json", withNew, 500, "application/json"); }, cat},
        {"refused connection", [] {}, "http://127.0.0.1:1/cat.json"},
        {"stalled server", [&] { srv.Stall("/cat.json"); }, cat},
        {"truncated catalogue", [&] { srv.Truncate("/cat.json", withNew.substr(0, 20), withNew.size()); },
         cat},
        {"catalogue over 256 KiB", serveCatalogue(withNew + std::string(300 * 1024, ' ')), cat},
        {"plain http elsewhere", [] {}, "http://192.0.2.1/cat.json"},
        {"picture 404", withPicture([] {}), cat},
        {"picture 500", withPicture([&] { srv.Serve("/pics/new.png", PngBytes(4, 4), 500); }), cat},
        {"picture truncated",
         withPicture([&] { srv.Truncate("/pics/new.png", PngBytes(4, 4).substr(0, 30), 200); }), cat},
        {"picture stalled", withPicture([&] { srv.Stall("/pics/new.png"); }), cat},
        {"HTML as a picture",
         withPicture([&] { srv.Serve("/pics/new.png", "<html><body>hi</body></html>", 200, "image/png"); }),
         cat},
        {"picture of 100000x100000", withPicture([&] { srv.Serve("/pics/new.png", huge); }), cat},
        {"picture of 2049x1", withPicture([&] { srv.Serve("/pics/new.png", PngBytes(2049, 1)); }), cat},
        {"picture over 4 MiB", withPicture([&] { srv.Serve("/pics/new.png", std::string(5 << 20, 'x')); }),
         cat},
        {"picture that does not decode", withPicture([&] {
             // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep the harmless
             // 4x4 size and lose the image data: the size check passes and decoding has to fail.
             std::string broken = PngBytes(4, 4);
             srv.Serve("/pics/new.png", broken.substr(0, 40));
         }),
         cat},
        {"not JSON", serveCatalogue("{oops"), cat},
        {"empty body", serveCatalogue(""), cat},
        {"an array", serveCatalogue("[]"), cat},
        {"banners not a list", serveCatalogue(R"({"banners": 5})"), cat},
        {"an entry not an object", serveCatalogue(R"({"banners": [5]})"), cat},
        {"img not a string", serveCatalogue(R"({"banners": [{"img": 5, "url": ""}]})"), cat},
        {"url not a string", serveCatalogue(R"({"popups": [{"img": "https://x/a.png", "url": []}]})"), cat},
        {"33 entries", serveCatalogue(Catalogue(many, {})), cat},
        {"script link", serveCatalogue(Catalogue({Entry(pic, "javascript:alert(1)")}, {})), cat},
        {"file link", serveCatalogue(Catalogue({Entry(pic, "file:///etc/passwd")}, {})), cat},
        {"name ..", serveCatalogue(Catalogue({Entry(srv.Url("/pics/.."))}, {})), cat},
        {"name %2e%2e", serveCatalogue(Catalogue({Entry(srv.Url("/pics/%2e%2e"))}, {})), cat},
        {"name a/../../b", serveCatalogue(Catalogue({}, {Entry(srv.Url("/pics/a/../../b"))})), cat},
        {"name of 300 characters",
         serveCatalogue(Catalogue({Entry(srv.Url("/pics/" + std::string(296, 'n') + ".png"))}, {})), cat},
        {"empty name", serveCatalogue(Catalogue({Entry(srv.Url("/pics/"))}, {})), cat},
        {"name with a query", serveCatalogue(Catalogue({Entry(srv.Url("/pics/a.png?v=2"))}, {})), cat},
    };
    // Taken once for the whole table, so a file left behind by one case also shows up in those
    // after it.
    const auto before = promo.Files();
    const auto parent = promo.world.DataFolder().parent_path();
    // The parent is the shared temporary folder: what was there before is not ours.
    const bool parentHadB = std::filesystem::exists(parent / "b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the server back first, as the previous case may have left an error, a stall or a
        // picture behind; arrange must come after this.
        srv.Serve("/cat.json", good, 200, "application/json");
        srv.Forget("/pics/new.png");
        c.arrange();
        promo.Manager().m_jsonUrlAndroid = c.catalogueUrl;
        promo.Manager().InitSystem();  // takes the address again
        // Passes the interval, so a request refused as too early cannot look like a bad answer
        // that was handled well.
        promo.now += 3600;
        promo.world.Rt().GetLog().ClearLines();
        promo.Manager().DownloadJson();
        // Also has to hold for the stalled servers, whose downloads must end by themselves.
        ASSERT_TRUE(promo.RunDownload());
        EXPECT_FALSE(promo.world.Rt().GetLog().Contains("refresh stored json", LogLevel::Info));
        EXPECT_EQ(promo.Files(), before);
        // The catalogue in memory must survive as well as the files; the good one has two banners.
        EXPECT_EQ(promo.Manager().Persister()->StoredData().banners.size(), 2u);
        // A name with ".." parts used as a path could land here or in the data folder: from the
        // crosspromo folder, "../../b" leads to the parent and "a/../../b" to the data folder, so
        // both places are checked.
        EXPECT_EQ(std::filesystem::exists(parent / "b"), parentHadB);
        EXPECT_FALSE(std::filesystem::exists(promo.world.DataFolder() / "b"));
    }
}
