#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "crosspromo/CrossPromoManager.h"
#include "platform/Clock.h"
#include "platform/curl/CurlWebClient.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/LocalWebServer.h"

namespace Scour::Testing {

class FakeClock : public Vantry::Platform::IClock {
public:
    explicit FakeClock(std::int64_t& now) : m_now(now) {}
    std::int64_t UtcSeconds() const override { return m_now; }

private:
    std::int64_t& m_now;
};

// What the promotion scene of a test is made with.
struct PromoSettings {
    std::string catalogueUrl;
    int interval = 3600;
    std::string storeScheme = "market";
    // Banner scene list and the slots of a bottom banner 1000 units wide.
    std::string bannerScenes = "[]";
    int bannerSlots = 4;
    int buildIndex = 0;
};

// A headless run with the promotion system over the real web client, a local server and a clock the test
// sets.
class PromoWorld {
public:
    explicit PromoWorld(long totalTimeoutMs = 1500);

    bool Start(const PromoSettings& settings, std::string* error = nullptr);
    CrossPromo::CrossPromoManager& Manager();
    // Steps frames until the download in progress ends; false when it did not end in time.
    bool RunDownload();
    // Every file below the data folder with its content.
    std::map<std::string, std::string> Files() const;
    std::string Read(const std::string& relative) const;

    std::int64_t now = 1'700'000'000;
    HeadlessWorld world;
    LocalWebServer server;
    Vantry::Platform::CurlWebClient* web = nullptr;
};

// A PNG of that size in one colour.
std::string PngBytes(int width, int height, unsigned char red = 200);

}  // namespace Scour::Testing
