#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace Vantry::Platform {
struct PointerEventData;
}

namespace Ostrel::Cleaning {

// The title's way into the house: a tap pops and leaves for the scene of the build list named here.
class ScourPlayButton : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(ScourPlayButton)

    void Fields(Vantry::Platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    int TapCount() const { return m_taps; }

    std::string m_sceneName;
    // Clip played on the tap; empty for none.
    std::string m_sound;

private:
    void OnTap(const Vantry::Platform::PointerEventData& data);

    int m_taps = 0;
};

}  // namespace Ostrel::Cleaning
