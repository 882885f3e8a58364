/*
 * Turns a JSON sound recipe into a buffer of mono float samples. Render checks the recipe through
 * Reader objects that share one error string, so after a failure later reads do nothing. Each
 * voice, and each track note turned into a voice, is added into a single output buffer by
 * RenderVoice. One noise generator runs through the whole sound, so the order of voices and tracks
 * affects noise output. Peak scaling and the end fade come last, once everything is mixed.
 */
#include "Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <system_error>

namespace Synth {

namespace {

// The initial values double as recipe defaults, since an absent key leaves its field untouched. A
// freqEnd of -1 means no glide, and a lowpass or vibrato of 0 switches that effect off.
struct Voice {
    std::string wave = "sine";
    double start = 0, dur = 0.2, freq = 440, freqEnd = -1, attack = 0.01, release = 0.1, gain = 1,
           lowpass = 0, vibrato = 0;
};

// Reads recipe fields, each checked against its range; the first bad one is named in `error`.
class Reader {
public:
    Reader(const nlohmann::json& j, std::string where, std::string& error)
        : m_j(j), m_where(std::move(where)), m_error(error) {}

    bool Ok() const { return m_error.empty(); }
    // Every key must be one of these.
    void Only(std::initializer_list<const char*> keys) {
        for (auto it = m_j.begin(); Ok() && it != m_j.end(); ++it) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
                Fail(it.key(), "unknown field");
            }
        }
    }
    // Leaves `out` alone when the key is absent, so the caller's initial value acts as the
    // default. An error already recorded has the same effect.
    void Number(const char* key, double lo, double hi, double& out) {
        const auto it = m_j.find(key);
        if (!Ok() || it == m_j.end()) {
            return;
        }
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
            it->get<double>() > hi) {
            Fail(key, "expected a number from " + Text(lo) + " to " + Text(hi));
            return;
        }
        out = it->get<double>();
    }
    void String(const char* key, std::string& out) {
        const auto it = m_j.find(key);
        if (!Ok() || it == m_j.end()) {
            return;
        }
        if (!it->is_string()) {
            Fail(key, "expected a string");
            return;
        }
        out = it->get<std::string>();
    }
    void Bool(const char* key, bool& out) {
        const auto it = m_j.find(key);
        if (!Ok() || it == m_j.end()) {
            return;
        }
        if (!it->is_boolean()) {
            Fail(key, "expected true or false");
            return;
        }
        out = it->get<bool>();
    }
    // The array under `key` (objects only), or an empty one.
    std::vector<nlohmann::json> Objects(const char* key) {
        const auto it = m_j.find(key);
        if (!Ok() || it == m_j.end()) {
            return {};
        }
        if (!it->is_array() ||
            !std::all_of(it->begin(), it->end(), [](const auto& e) { return e.is_object(); })) {
            Fail(key, "expected an array of objects");
            return {};
        }
        return std::vector<nlohmann::json>(it->begin(), it->end());
    }
    // Overwrites any earlier message, so callers test Ok() first. A bad gain in the second voice
    // of `beep` reads `beep.voices[1].gain: expected a number from 0 to 16`.
    void Fail(const std::string& key, const std::string& problem) {
        m_error = m_where + (key.empty() ? "" : "." + key) + ": " + problem;
    }

private:
    static std::string Text(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    const nlohmann::json& m_j;
    std::string m_where;
    std::string& m_error;
};

// Longest time, in seconds, any start, duration, attack, release or beat may take.
constexpr double kMaxSeconds = 30;
constexpr double kMaxHertz = 20000;

// Serves voices and tracks alike: a track that gives dur, freq or freqEnd has already failed in
// Only(), so those fields keep their defaults there.
bool ReadVoice(Reader& r, Voice& v) {
    r.String("wave", v.wave);
    if (r.Ok() && v.wave != "sine" && v.wave != "triangle" && v.wave != "soft" && v.wave != "noise") {
        r.Fail("wave", "expected sine, triangle, soft or noise, got \"" + v.wave + "\"");
    }
    r.Number("start", 0, kMaxSeconds, v.start);
    r.Number("dur", 0, kMaxSeconds, v.dur);
    r.Number("freq", 1, kMaxHertz, v.freq);
    r.Number("freqEnd", 1, kMaxHertz, v.freqEnd);
    r.Number("attack", 0, kMaxSeconds, v.attack);
    r.Number("release", 0, kMaxSeconds, v.release);
    r.Number("gain", 0, 16, v.gain);
    r.Number("lowpass", 0, kMaxHertz, v.lowpass);
    r.Number("vibrato", 0, 100, v.vibrato);
    return r.Ok();
}

// A cheap deterministic noise source, so the build always makes the same files.
struct Noise {
    // Must start nonzero: shifts and xors would leave a zero state at zero for ever.
    std::uint32_t state = 0x12345678u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Adds into `out` rather than replacing, which is how voices mix. It runs past dur by the release
// time.
void RenderVoice(const Voice& v, std::vector<float>& out, bool loop, Noise& noise) {
    const int rate = Synth::kSampleRate;
    const auto first = static_cast<long>(v.start * rate);
    const auto count = static_cast<long>((v.dur + v.release) * rate);
    const double end = v.freqEnd > 0 ? v.freqEnd : v.freq;
    // Coefficient of a one-pole low-pass: 1000 Hz gives about 0.25, while 1 lets the signal
    // through unchanged.
    const double alpha = v.lowpass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * v.lowpass / rate) : 1.0;
    double phase = 0;
    double filtered = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Soft attack, hold, then an exponential fall over the release.
        double env = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
        // With a release of 1 ms or more, the level is down to exp(-5), about 0.7 %, when the loop
        // ends. The floor avoids dividing by zero.
        if (t > v.dur) {
            env *= std::exp(-5.0 * (t - v.dur) / std::max(v.release, 1e-3));
        }
        const double k = std::min(1.0, t / std::max(v.dur, 1e-3));
        // Glides by equal ratios and then holds the end frequency through the release: 440 to 880
        // Hz passes about 622 Hz halfway.
        double f = v.freq * std::pow(end / v.freq, k);
        if (v.vibrato > 0) {
            f *= 1.0 + 0.004 * std::sin(2.0 * std::numbers::pi * v.vibrato * t);
        }
        // Phase counts cycles and is accumulated, not computed as f * t, so a changing frequency
        // makes no jump in the waveform.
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
        if (out.empty()) {
            break;
        }
        if (at >= static_cast<long>(out.size())) {
            if (!loop) {
                break;
            }
            // In a loop of 22050 samples, index 22060 lands on 10, so a tail sounds over the
            // start.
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
    // A4 gives 12 * 5 + 9 = 69, the MIDI number of the 440 Hz reference; C#5 gives 73, about 554
    // Hz. An accidental may cross the octave: Cb4 gives 59, the same as B3.
    const int midi = 12 * (name[at] - '0' + 1) + semis;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// Returns an empty vector on failure, with the reason in `error`. A success holds at least one
// sample, so callers can tell the two apart by emptiness.
std::vector<float> Synth::Render(const nlohmann::json& recipe, std::string& error) {
    error.clear();
    if (!recipe.is_object()) {
        error = "a sound must be an object";
        return {};
    }
    std::string name;
    {
        Reader r(recipe, "sound", error);
        r.String("name", name);
    }
    // The name becomes part of a file name in main, so path separators and dots are refused. It is
    // read first, by its own Reader, because later messages begin with it.
    if (!error.empty() || name.empty() || name.find_first_of("/\\.") != std::string::npos) {
        error = "a sound needs a plain name";
        return {};
    }
    Reader r(recipe, name, error);
    r.Only({"name", "length", "peak", "loop", "voices", "tracks"});
    double length = 0;
    double peakWanted = 0.6;
    bool loop = false;
    r.Number("length", 1.0 / kSampleRate, kMaxSeconds, length);
    if (r.Ok() && length == 0) {
        r.Fail("length", "missing");
    }
    r.Number("peak", 0, 1, peakWanted);
    r.Bool("loop", loop);
    const std::vector<nlohmann::json> voices = r.Objects("voices");
    const std::vector<nlohmann::json> tracks = r.Objects("tracks");
    if (!r.Ok()) {
        return {};
    }
    std::vector<float> out(std::max<size_t>(1, static_cast<size_t>(length * kSampleRate)), 0.0f);
    Noise noise;
    for (size_t i = 0; i < voices.size(); ++i) {
        Reader vr(voices[i], name + ".voices[" + std::to_string(i) + "]", error);
        vr.Only(
            {"wave", "start", "dur", "freq", "freqEnd", "attack", "release", "gain", "lowpass", "vibrato"});
        Voice v;
        if (!ReadVoice(vr, v)) {
            return {};
        }
        RenderVoice(v, out, loop, noise);
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        Reader tr(tracks[i], name + ".tracks[" + std::to_string(i) + "]", error);
        tr.Only({"wave", "start", "attack", "release", "gain", "lowpass", "vibrato", "beat", "notes"});
        Voice base;
        double beat = 0.5;
        std::string text;
        // The result can be ignored: a failure stays in `error`, and tr.Ok() below covers this
        // call and the next two.
        ReadVoice(tr, base);
        tr.Number("beat", 1e-3, kMaxSeconds, beat);
        tr.String("notes", text);
        if (!tr.Ok()) {
            return {};
        }
        double t = base.start;
        std::istringstream notes(text);
        for (std::string token; notes >> token;) {
            const auto colon = token.find(':');
            const std::string note = token.substr(0, colon);
            double beats = 1.0;
            if (colon != std::string::npos) {
                const char* from = token.data() + colon + 1;
                const char* to = token.data() + token.size();
                const auto res = std::from_chars(from, to, beats);
                // Requiring the parse to stop at the token's end rejects `C4:1x`; the negated
                // range test also rejects NaN.
                if (res.ec != std::errc() || res.ptr != to || !(beats > 0 && beats <= 64)) {
                    tr.Fail("notes", "'" + token + "': expected NOTE:BEATS with beats from 0 to 64");
                    return {};
                }
            }
            if (note != "-") {
                Voice v = base;
                v.freq = NoteFrequency(note);
                if (v.freq <= 0) {
                    tr.Fail("notes", "unknown note '" + note + "'");
                    return {};
                }
                v.freqEnd = -1;
                v.start = t;
                // The note holds for 85 % of its slot and its release runs on into the gap: with
                // beat 0.5, `E4:0.5` has a 0.25 s slot and a dur of 0.2125 s.
                v.dur = beats * beat * 0.85;
                // A note past the end of a one-shot sound is never heard; a looping one wraps only tails.
                if (loop || t < length) {
                    RenderVoice(v, out, loop, noise);
                }
            }
            // Rests advance time too: with beat 0.5 and start 0, `C4:1 E4:0.5 -:1` places notes at
            // 0 and 0.5 s and leaves t at 1.25 s.
            t += beats * beat;
        }
    }
    // Normalise to a modest peak, and fade the edges of one-shot sounds so nothing clicks.
    float peak = 0;
    for (float s : out) {
        peak = std::max(peak, std::fabs(s));
    }
    const auto target = static_cast<float>(peakWanted);
    if (peak > 0) {
        for (float& s : out) {
            s *= target / peak;
        }
    }
    if (!loop) {
        // At most 220 samples, about 10 ms, and no more than half the buffer. The ramp counts back
        // from the last sample, which is multiplied by 0.
        const size_t edge = std::min(out.size() / 2, static_cast<size_t>(kSampleRate / 100));
        for (size_t i = 0; i < edge; ++i) {
            out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(edge);
        }
    }
    return out;
}

}  // namespace Synth
