#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/VantryEngine.h"
#include "crosspromo/CrossPromoManager.h"
#include "game/GameBehaviours.h"
#include "platform/WebRequest.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;

namespace {

class CountingWebClient : public IWebClient {
public:
    explicit CountingWebClient(std::vector<std::string>& asked) : m_asked(asked) {}
    std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t) override {
        m_asked.push_back(url);
        auto r = std::make_shared<WebRequest>(url);
        r->Fail("counted");
        return r;
    }
    void Poll() override {}

private:
    std::vector<std::string>& m_asked;
};

}  // namespace

// The game as shipped has the promotion system but no catalogue address: it never touches the network,
// through the whole title and a room.
TEST(PromotionOff, TheShippedGameMakesNoNetworkRequest) {
    Scour::Testing::HeadlessWorld world;
    std::vector<std::string> asked;
    world.Rt().SetWebClient(std::make_unique<CountingWebClient>(asked));
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.Rt().Boot(&error)) << error;
    world.Step(4);
    auto* promo = Vantry::Core::VantryEngine::Instance()->GetSystem<CrossPromo::CrossPromoManager>();
    ASSERT_NE(promo, nullptr);
    // The game system switched the popup off before the first scene.
    EXPECT_FALSE(promo->AdsStatus());
    ASSERT_TRUE(world.Rt().Scenes().LoadScene("Bathroom"));
    world.Step(4);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(world.Rt().GetLog().Contains("cross promo : empty json url", LogLevel::Info));
    EXPECT_FALSE(promo->IsDownloading());
}
