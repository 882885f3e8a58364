#include <gtest/gtest.h>

#include "testkit/LocalWebServer.h"

namespace Scour::Testing {

// The download tests start a server each; one stopped the moment it was made must still stop, or the test
// hangs.
TEST(LocalWebServerTest, AServerStoppedAsSoonAsItIsMadeStops) {
    for (int i = 0; i < 300; ++i) {
        LocalWebServer server;
        ASSERT_GT(server.Port(), 0);
    }
}

}  // namespace Scour::Testing
