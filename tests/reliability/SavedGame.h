#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/GamePersisters.h"
#include "pretend/PtdPersister.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// The game's save files on a given folder: an engine with the shipped persisters, started like a launch.
class SavedGame {
public:
    explicit SavedGame(const std::filesystem::path& folder);

    HeadlessWorld& World() { return m_world; }
    Vantry::Pretend::PtdPersister& Ptd() { return *m_ptd; }
    Vantry::Core::GamePersisters& Persisters() { return *m_persisters; }

    // The volume "ptddata.txt" holds in `folder`; none when the file is missing or does not load.
    static std::optional<float> SavedVolume(const std::filesystem::path& folder);
    // Files in `folder` that are neither save files nor set aside: temporaries left behind.
    static std::string Leftovers(const std::filesystem::path& folder);

private:
    HeadlessWorld m_world;
    Vantry::Core::GamePersisters* m_persisters = nullptr;
    Vantry::Pretend::PtdPersister* m_ptd = nullptr;
};

}  // namespace Scour::Testing
