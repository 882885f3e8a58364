#pragma once

#include <string>

#include "pretend/PtdSystem.h"

namespace Vantry::Audio {
class SfxManager;
}
namespace Vantry::Core {
class GamePersisters;
}
namespace Vantry::Pretend {
class PtdPersister;
}

namespace Ostrel::Cleaning {

// The cleaning game's global system: applies the saved volumes, switches the music by build index (0 menu,
// 1 intro, others the game, kept running between rooms) and offers the sound and music switches.
class ScourSystem : public Vantry::Pretend::PtdSystem {
public:
    VANTRY_BEHAVIOUR(ScourSystem)

    static constexpr const char* m_bgmMenu = "bg_menu";
    static constexpr const char* m_bgmIntro = "bg_intro";
    static constexpr const char* m_bgmGame = "bg_game";

    void StartSystem(Vantry::Core::VantryEngine& engine) override;
    void OnChangeScene(int index) override;

    bool IsSoundOn() const;
    void SetIsSoundOn(bool on);
    bool IsBGMOn() const;
    void SetIsBGMOn(bool on);
    std::string GetCurrentBGM() const override { return m_currentBGM; }

private:
    void Stop(const char* track);
    void ApplyVolumes();
    // Starts the track unless it plays; true when it was started.
    bool StartOnce(const char* track);

    std::string m_currentBGM;
    Vantry::Audio::SfxManager* m_sfxManager = nullptr;
    Vantry::Core::GamePersisters* m_persisters = nullptr;
    Vantry::Pretend::PtdPersister* m_ptdPersister = nullptr;
};

}  // namespace Ostrel::Cleaning
