// Writes every sound of a recipe file as NAME.wav into a folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Synth.h"
#include "WavWriter.h"
#include "platform/JsonInput.h"

// Exits with 2 for a wrong argument count, 1 if the input or some sound fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth RECIPES.json OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json recipes;
    std::string error;
    // A failed read skips Parse, so `error` is still empty and the fallback text is printed.
    if (!in || !Vantry::Platform::JsonInput::Parse(text.str(), recipes, error)) {
        std::cerr << argv[1] << ": " << (error.empty() ? "cannot be read" : error) << "\n";
        return 1;
    }
    if (!recipes.is_object() || !recipes.contains("sounds") || !recipes["sounds"].is_array()) {
        std::cerr << argv[1] << ": not a recipe file (expected {\"sounds\": [...]})\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    int failures = 0;
    for (const auto& recipe : recipes["sounds"]) {
        // Render clears `error` on entry, so a message from one sound does not carry over to the
        // next. A bad recipe is counted and the rest are still rendered.
        const auto samples = Synth::Synth::Render(recipe, error);
        if (samples.empty()) {
            std::cerr << argv[1] << ": " << error << "\n";
            ++failures;
            continue;
        }
        // Render has already rejected a missing or non-string name, so this get does not throw.
        const std::string name = recipe["name"].get<std::string>();
        if (!Synth::WavWriter::Write(folder / (name + ".wav"), samples, Synth::Synth::kSampleRate)) {
            std::cerr << "cannot write " << (folder / (name + ".wav")) << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
