#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace Synth {

namespace {

struct Voice {
    std::string wave = "sine";
    double start = 0, dur = 0.2, freq = 440, freqEnd = -1, attack = 0.01, release = 0.1, gain = 1,
           lowpass = 0, vibrato = 0;
};

Voice ReadVoice(const nlohmann::json& j, const Voice& base) {
    Voice v = base;
    v.wave = j.value("wave", v.wave);
    v.start = j.value("start", v.start);
    v.dur = j.value("dur", v.dur);
    v.freq = j.value("freq", v.freq);
    v.freqEnd = j.value("freqEnd", v.freqEnd);
    v.attack = j.value("attack", v.attack);
    v.release = j.value("release", v.release);
    v.gain = j.value("gain", v.gain);
    v.lowpass = j.value("lowpass", v.lowpass);
    v.vibrato = j.value("vibrato", v.vibrato);
    return v;
}

// A cheap deterministic noise source, so the build always makes the same files.
struct Noise {
    std::uint32_t state = 0x12345678u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

void RenderVoice(const Voice& v, std::vector<float>& out, bool loop, Noise& noise) {
    const int rate = Synth::kSampleRate;
    const auto first = static_cast<long>(v.start * rate);
    const auto count = static_cast<long>((v.dur + v.release) * rate);
    const double end = v.freqEnd > 0 ? v.freqEnd : v.freq;
    const double alpha = v.lowpass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * v.lowpass / rate) : 1.0;
    double phase = 0;
    double filtered = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Soft attack, hold, then an exponential fall over the release.
        double env = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
        if (t > v.dur) {
            env *= std::exp(-5.0 * (t - v.dur) / std::max(v.release, 1e-3));
        }
        const double k = std::min(1.0, t / std::max(v.dur, 1e-3));
        double f = v.freq * std::pow(end / v.freq, k);
        if (v.vibrato > 0) {
            f *= 1.0 + 0.004 * std::sin(2.0 * std::numbers::pi * v.vibrato * t);
        }
        phase += f / rate;
        phase -= std::floor(phase);
        double s = 0;
        if (v.wave == "noise") {
            s = noise.Next();
        } else if (v.wave == "triangle") {
            s = 4.0 * std::fabs(phase - 0.5) - 1.0;
        } else if (v.wave == "soft") {
            // A warm, piano-like tone: fundamental with quiet low partials.
            const double w = 2.0 * std::numbers::pi * phase;
            s = std::sin(w) + 0.3 * std::sin(2 * w) * std::exp(-3 * t) +
                0.1 * std::sin(3 * w) * std::exp(-5 * t);
        } else {
            s = std::sin(2.0 * std::numbers::pi * phase);
        }
        filtered += alpha * (s - filtered);
        long at = first + i;
        if (at >= static_cast<long>(out.size())) {
            if (!loop) {
                break;
            }
            at %= static_cast<long>(out.size());
        }
        out[static_cast<size_t>(at)] += static_cast<float>(filtered * env * v.gain);
    }
}

}  // namespace

float Synth::NoteFrequency(const std::string& name) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return 0.0f;
    }
    int semis = kSemis[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semis;
        ++at;
    } else if (name[at] == 'b') {
        --semis;
        ++at;
    }
    if (at >= name.size() || name[at] < '0' || name[at] > '8') {
        return 0.0f;
    }
    const int midi = 12 * (name[at] - '0' + 1) + semis;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::vector<float> Synth::Render(const nlohmann::json& recipe, std::string& error) {
    const double length = recipe.value("length", 0.0);
    if (!(length > 0 && length <= 30)) {
        error = "length must be within (0, 30] seconds";
        return {};
    }
    const bool loop = recipe.value("loop", false);
    std::vector<float> out(static_cast<size_t>(length * kSampleRate), 0.0f);
    Noise noise;
    for (const auto& j : recipe.value("voices", nlohmann::json::array())) {
        RenderVoice(ReadVoice(j, Voice{}), out, loop, noise);
    }
    for (const auto& track : recipe.value("tracks", nlohmann::json::array())) {
        const Voice base = ReadVoice(track, Voice{});
        const double beat = track.value("beat", 0.5);
        double t = base.start;
        std::istringstream notes(track.value("notes", std::string()));
        for (std::string token; notes >> token;) {
            const auto colon = token.find(':');
            const std::string note = token.substr(0, colon);
            const double beats = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
            if (note != "-") {
                Voice v = base;
                v.freq = NoteFrequency(note);
                if (v.freq <= 0) {
                    error = "unknown note '" + note + "'";
                    return {};
                }
                v.freqEnd = -1;
                v.start = t;
                v.dur = beats * beat * 0.85;
                RenderVoice(v, out, loop, noise);
            }
            t += beats * beat;
        }
    }
    // Normalise to a modest peak, and fade the edges of one-shot sounds so nothing clicks.
    float peak = 0;
    for (float s : out) {
        peak = std::max(peak, std::fabs(s));
    }
    const float target = static_cast<float>(recipe.value("peak", 0.6));
    if (peak > 0) {
        for (float& s : out) {
            s *= target / peak;
        }
    }
    if (!loop) {
        const size_t edge = std::min(out.size() / 2, static_cast<size_t>(kSampleRate / 100));
        for (size_t i = 0; i < edge; ++i) {
            out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(edge);
        }
    }
    return out;
}

}  // namespace Synth
