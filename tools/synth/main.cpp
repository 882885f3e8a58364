// Writes every sound of a recipe file as NAME.wav into a folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Synth.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth RECIPES.json OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const auto recipes = nlohmann::json::parse(in, nullptr, false);
    if (recipes.is_discarded() || !recipes.contains("sounds")) {
        std::cerr << argv[1] << ": not a recipe file\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    int failures = 0;
    for (const auto& recipe : recipes["sounds"]) {
        const std::string name = recipe.value("name", std::string());
        if (name.empty() || name.find_first_of("/\\.") != std::string::npos) {
            std::cerr << argv[1] << ": a sound needs a plain name\n";
            ++failures;
            continue;
        }
        std::string error;
        const auto samples = Synth::Synth::Render(recipe, error);
        if (samples.empty()) {
            std::cerr << argv[1] << ": " << name << ": " << error << "\n";
            ++failures;
            continue;
        }
        if (!Synth::WavWriter::Write(folder / (name + ".wav"), samples, Synth::Synth::kSampleRate)) {
            std::cerr << "cannot write " << (folder / (name + ".wav")) << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
