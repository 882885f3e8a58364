#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Synth {

// Renders one sound recipe to mono samples in -1..1.
//
// A recipe: {"name", "length" (s), "peak" (0..1, default 0.6), "loop" (tails wrap to the start),
//   "voices": [{"wave": "sine"|"triangle"|"soft"|"noise", "start", "dur", "freq", "freqEnd",
//               "attack", "release", "gain", "lowpass" (Hz), "vibrato" (Hz)}],
//   "tracks": [{"wave", "gain", "attack", "release", "beat" (s), "start", "lowpass",
//               "notes": "C4:1 E4:0.5 -:1 ..." (note name or "-" for a rest, then beats)}]}
class Synth {
public:
    // The mixer device opens at this rate, in mono, so that clips load without conversion.
    static constexpr int kSampleRate = 22050;
    static std::vector<float> Render(const nlohmann::json& recipe, std::string& error);
    // "A4" is 440 Hz; sharps as "C#5". 0 for a name it does not know.
    static float NoteFrequency(const std::string& name);
};

}  // namespace Synth
