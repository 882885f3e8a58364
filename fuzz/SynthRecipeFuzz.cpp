// The bytes are a recipe file of the sound tool; every recipe in it is rendered.
#include <cmath>
#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // tested first below.
    const auto recipes = nlohmann::json::parse(data, data + size, nullptr, false);
    if (recipes.is_discarded() || !recipes.is_object() || !recipes.contains("sounds") ||
        !recipes["sounds"].is_array()) {
        return 0;
    }
    // The checks above make this lookup valid; on a const object, operator[] needs the key to
    // exist.
    for (const auto& recipe : recipes["sounds"]) {
        std::string error;
        const auto samples = Synth::Synth::Render(recipe, error);
        if (samples.empty() && error.empty()) {
            Scour::Fuzzing::Fail("a recipe that renders nothing gives no reason");
        }
        for (const float s : samples) {
            // Written as a negation so that a NaN, which fails both comparisons, is caught too.
            if (!(s >= -1.0f && s <= 1.0f)) {
                Scour::Fuzzing::Fail("a sample outside -1..1");
            }
        }
    }
    return 0;
}
