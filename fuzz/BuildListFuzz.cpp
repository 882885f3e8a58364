// The bytes are scenes/build.json.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzWorld.h"
#include "platform/BuildList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers running side by side from overwriting each other's input.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("scour-fuzz-build-" + std::to_string(::getpid()) + ".json");
    {
        // The block closes the stream, which flushes it, before Load reads the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << Scour::Fuzzing::AsText(data, size);
    }
    Vantry::Platform::BuildList list;
    std::string error;
    if (!Vantry::Platform::BuildList::Load(file, list, error)) {
        if (error.empty()) {
            Scour::Fuzzing::Fail("a build list that does not load gives no reason");
        }
        return 0;
    }
    for (int i = 0; i < list.Count(); ++i) {
        // A repeated name gives its first place: in a, b, a the name at 2 is found at 0.
        const int at = list.IndexOf(list.NameAt(i));
        if (at < 0 || at > i) {
            Scour::Fuzzing::Fail("a name of the build list is not found at or before its place");
        }
    }
    // One step outside either end; the results are ignored, as only a crash would count.
    list.NameAt(-1);
    list.NameAt(list.Count());
    return 0;
}
