#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {
class Sprite;
}

namespace Ostrel::Cleaning {

// A wordless hint: after a while without a touch, a hand shows the gesture the room waits for, pressing
// on a thing (a tap) or carrying it to another (a drag), again and again, until a finger touches the
// screen. It shows the first gesture of its list that is still to do: its things are there to see, the
// thing to carry is not yet where it goes, a tapped thing does not yet look done and its done mark does not
// show.
class ScourHintHand : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(ScourHintHand)

    struct Gesture {
        // Where the hand presses.
        Vantry::Platform::Node* m_from = nullptr;
        // Where it carries the press to; none for a tap.
        Vantry::Platform::Node* m_to = nullptr;
        // The picture `m_from` shows once the gesture is done; none when it never looks done.
        const Vantry::Platform::Sprite* m_doneSprite = nullptr;
        // A mark that shows once the gesture is done (the sparkle on a clean room's door); none for none.
        Vantry::Platform::Node* m_doneMark = nullptr;
        void Fields(Vantry::Platform::FieldVisitor& v) {
            v.Field("m_from", m_from);
            v.Field("m_to", m_to);
            v.Field("m_doneSprite", m_doneSprite);
            v.Field("m_doneMark", m_doneMark);
        }
    };

    void Fields(Vantry::Platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    bool IsShowing() const { return m_showing; }
    // The gesture shown now, or -1.
    int Shown() const { return m_showing ? m_shown : -1; }

    // Seconds without a touch before the hand shows.
    float m_wait = 4.0f;
    // Seconds of one showing of the gesture.
    float m_period = 2.0f;
    std::vector<Gesture> m_gestures;

private:
    static bool IsToDo(const Gesture& g);
    int FirstToShow() const;
    void Hide();
    void Pose(const Gesture& g, float phase);

    float m_idle = 0.0f;
    float m_time = 0.0f;
    bool m_showing = false;
    Vantry::Platform::FreeListener m_freed;
    int m_shown = -1;
    Vantry::Platform::Vector2 m_restScale{1, 1};
};

}  // namespace Ostrel::Cleaning
