#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/EnumCount.h"

namespace Vantry::Platform {
struct PointerEventData;
}

namespace Ostrel::Cleaning {

class ScourMenu;

enum class ScourMenuAction : std::int32_t { ToGame = 0, ToggleSound = 1, ToggleBGM = 2, MoreGames = 3 };

// A button of the main menu: a tap plays its sound and asks the menu for one of its actions.
class ScourMenuButton : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(ScourMenuButton)

    void Fields(Vantry::Platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    ScourMenu* m_menu = nullptr;
    ScourMenuAction m_action = ScourMenuAction::ToGame;
    // Clip played on the tap; empty for none.
    std::string m_sound;

private:
    void OnTap(const Vantry::Platform::PointerEventData& data);
};

}  // namespace Ostrel::Cleaning

template <>
inline constexpr int Vantry::Platform::kEnumCount<Ostrel::Cleaning::ScourMenuAction> = 4;
