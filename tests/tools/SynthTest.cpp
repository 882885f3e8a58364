/*
 * Feeds JSON recipes to the synth's renderer and checks both outcomes: a refused recipe gives no
 * samples and an error text, an accepted one gives a buffer of the exact length and peak it asks
 * for. The refusals run from a table, so a new rule to check needs only a new row. Each recipe
 * must itself be valid JSON, because it is parsed before the renderer sees it and a parse failure
 * would throw out of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "synth/Synth.h"

namespace {

// One refusal. `what` labels the row in failure output; `expected` is a fragment looked for
// anywhere in the error, so a row may pin just the path, as "pop.voices[0].start:" does, and leave
// the wording after it free.
struct BadRecipe {
    const char* what;
    const char* recipe;
    const char* expected;
};

// Every field is checked, and the message names the sound and the field.
const BadRecipe kBadRecipes[] = {
    {"negative start", R"({"name": "pop", "length": 0.2, "voices": [{"start": -5}]})",
     "pop.voices[0].start: expected a number from 0 to 30"},
    {"huge start", R"({"name": "pop", "length": 0.2, "voices": [{"start": 1e300}]})", "pop.voices[0].start:"},
    {"huge duration", R"({"name": "hum", "length": 1, "voices": [{"dur": 1e12}]})", "hum.voices[0].dur:"},
    {"huge release", R"({"name": "hum", "length": 1, "tracks": [{"release": 1e9, "notes": "C4"}]})",
     "hum.tracks[0].release:"},
    {"loop of no length", R"({"name": "loopy", "length": 1e-9, "loop": true, "voices": [{}]})",
     "loopy.length: expected a number from"},
    {"no length", R"({"name": "loopy", "voices": [{}]})", "loopy.length: missing"},
    {"bad note name", R"({"name": "tune", "length": 1, "tracks": [{"notes": "C4:1 H9:1"}]})",
     "tune.tracks[0].notes: unknown note 'H9'"},
    {"bad beats", R"({"name": "tune", "length": 1, "tracks": [{"notes": "C4:x"}]})",
     "tune.tracks[0].notes: 'C4:x': expected NOTE:BEATS"},
    {"endless beats", R"({"name": "tune", "length": 1, "tracks": [{"notes": "C4:1e308"}]})",
     "tune.tracks[0].notes: 'C4:1e308'"},
    {"wrong type", R"({"name": "pop", "length": "long"})", "pop.length: expected a number"},
    {"wrong type in a voice", R"({"name": "pop", "length": 1, "voices": [{"freq": "high"}]})",
     "pop.voices[0].freq: expected a number"},
    {"voices not a list", R"({"name": "pop", "length": 1, "voices": {"freq": 1}})",
     "pop.voices: expected an array of objects"},
    {"unknown wave", R"({"name": "pop", "length": 1, "voices": [{"wave": "square"}]})",
     "pop.voices[0].wave: expected sine, triangle, soft or noise"},
    {"zero frequency", R"({"name": "pop", "length": 1, "voices": [{"freq": 0}]})", "pop.voices[0].freq:"},
    {"misspelt field", R"({"name": "pop", "length": 1, "voices": [{"frq": 200}]})",
     "pop.voices[0].frq: unknown field"},
    {"loop not a flag", R"({"name": "pop", "length": 1, "loop": 1})", "pop.loop: expected true or false"},
    {"no name", R"({"length": 1})", "a sound needs a plain name"},
    {"name as a path", R"({"name": "../pop", "length": 1})", "a sound needs a plain name"},
    {"not an object", R"([1])", "a sound must be an object"},
};

}  // namespace

TEST(Synth, BadRecipesAreRefusedNamingTheSoundAndTheField) {
    for (const BadRecipe& c : kBadRecipes) {
        // Fresh for each row, so that a message left by one recipe cannot satisfy the next.
        std::string error;
        const auto samples = Synth::Synth::Render(nlohmann::json::parse(c.recipe), error);
        EXPECT_TRUE(samples.empty()) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << " gave: " << error;
    }
}

// The voice starts at 0.4 and lasts 0.3, so it runs past the length of 0.5; the buffer must still
// have exactly the length asked for.
TEST(Synth, AGoodRecipeRendersItsLengthWithinThePeak) {
    std::string error;
    const auto samples =
        Synth::Synth::Render(nlohmann::json::parse(R"({"name": "ok", "length": 0.5, "peak": 0.5, "loop": true,
          "voices": [{"wave": "noise", "start": 0.4, "dur": 0.3, "lowpass": 900}],
          "tracks": [{"wave": "soft", "beat": 0.1, "notes": "C4:1 -:0.5 C#5:2"}]})"),
                             error);
    ASSERT_EQ(samples.size(), static_cast<size_t>(0.5 * Synth::Synth::kSampleRate)) << error;
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    // Near on both sides: a result that is too quiet fails as well as one that is too loud.
    EXPECT_NEAR(peak, 0.5f, 1e-4f);
}
