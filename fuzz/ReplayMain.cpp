// Runs a fuzz target without libFuzzer: every file given (folders: every file in them) once, then -runs=N
// random mutations of those inputs with the dictionary's tokens. The same -seed plays the same inputs.
// Used by the test builds, whose compiler has no libFuzzer; the fuzz preset links libFuzzer instead.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Defined by the fuzz target that is linked with this main.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Binary mode keeps line ends and control bytes as they are on disk. A file that cannot be opened
// reads as an empty input.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A libFuzzer dictionary: one "token" per line, # comments, \xNN and \" escapes.
std::vector<std::string> ReadDictionary(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // The token lies between the first and the last quote, so a name before it, as in
        // kw="abc", is ignored. A line with a lone quote finds it at both places and is skipped.
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) {
            continue;
        }
        std::string token;
        for (size_t i = open + 1; i < close; ++i) {
            // Both digits must stand before the closing quote. In "\x41b" the digits 41 give 'A',
            // i moves from the backslash to the 1, and the next round takes the b: the token is
            // Ab.
            if (line[i] == '\\' && i + 1 < close && line[i + 1] == 'x' && i + 3 < close) {
                token += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else if (line[i] == '\\' && i + 1 < close) {
                // After any other backslash the next character is taken as it is, which covers \"
                // and \\.
                token += line[++i];
            } else {
                token += line[i];
            }
        }
        out.push_back(token);
    }
    return out;
}

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Works on its own copy, so the pool stays as loaded; one to eight edits build on one another.
std::string Mutate(std::string s, const std::vector<std::string>& dict, std::mt19937& rng, size_t maxLen) {
    const int edits = 1 + static_cast<int>(rng() % 8u);
    for (int e = 0; e < edits; ++e) {
        // May equal the size, which suits inserting at the end; the cases that need a byte at this
        // place check for it.
        const size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 6u) {
            case 0:
                if (!s.empty() && at < s.size()) {
                    s[at] = static_cast<char>(s[at] ^ (1 << (rng() % 8u)));
                }
                break;
            case 1:
                s.insert(at, 1, static_cast<char>(rng() % 256u));
                break;
            case 2:
                if (at < s.size()) {
                    // Takes 1 to 16 bytes but no more than are left: with 5 left the divisor is 5,
                    // so 1 to 5 go.
                    s.erase(at, 1 + rng() % std::min<size_t>(16, s.size() - at));
                }
                break;
            case 3:
                if (at < s.size()) {
                    const std::string piece = s.substr(at, 1 + rng() % 32u);
                    s.insert(rng() % (s.size() + 1), piece);
                }
                break;
            // Covers draws 4 and 5, so two draws in six insert a token; without a dictionary they
            // change nothing.
            default:
                if (!dict.empty()) {
                    s.insert(at, dict[rng() % dict.size()]);
                }
                break;
        }
    }
    // Cut after the last edit, since insertions may have grown the input past the limit.
    if (s.size() > maxLen) {
        s.resize(maxLen);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    long mutations = 0;
    unsigned seed = 1;
    size_t maxLen = 8192;
    std::vector<std::string> dict;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0) {
            mutations = std::stol(arg.substr(6));
        } else if (arg.rfind("-seed=", 0) == 0) {
            seed = static_cast<unsigned>(std::stoul(arg.substr(6)));
        } else if (arg.rfind("-max_len=", 0) == 0) {
            maxLen = std::stoul(arg.substr(9));
        } else if (arg.rfind("-dict=", 0) == 0) {
            dict = ReadDictionary(arg.substr(6));
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
                if (entry.is_regular_file()) {
                    corpus.push_back(ReadFile(entry.path()));
                }
            }
        } else if (std::filesystem::is_regular_file(arg)) {
            corpus.push_back(ReadFile(arg));
        } else {
            std::fprintf(stderr, "%s: no such input or option: %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    for (const std::string& input : corpus) {
        Run(input);
    }
    long runs = static_cast<long>(corpus.size());
    // The standard fixes the numbers mt19937 gives for a seed, and they are narrowed with % rather
    // than by library distributions, whose results may differ between libraries.
    std::mt19937 rng(seed);
    // Inputs too long for mutating are run above, once.
    std::vector<std::string> pool;
    for (const std::string& input : corpus) {
        if (input.size() <= maxLen) {
            pool.push_back(input);
        }
    }
    if (pool.empty()) {
        // One empty input to grow from; the remainder by pool.size() below would otherwise divide
        // by zero.
        pool.emplace_back();
    }
    for (long i = 0; i < mutations; ++i) {
        Run(Mutate(pool[rng() % pool.size()], dict, rng, maxLen));
        ++runs;
    }
    std::printf("%s: %ld inputs run, seed %u, no failure\n", argv[0], runs, seed);
    return 0;
}
