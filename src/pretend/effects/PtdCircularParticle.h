#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {
class Image;
class LayoutRect;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Pretend {

// One particle of a ring: it sits at an angle on a circle about the ring's centre and turns with it.
class PtdCircularParticle : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(PtdCircularParticle)

    // The area is not used; the radius sets the ring.
    void InitParticle(Platform::Node* area, float angle, float radius, float speed);
    void UpdateParticle(float dt);
    // Back to the starting place.
    void ResetParticle();
    void OnStart();
    void OnStop();

    bool IsAnimating() const { return m_isAnimating; }
    float Angle() const { return m_angle; }
    float Radius() const { return m_radius; }
    Platform::Vector2 OriginalPos() const { return m_originalPos; }

private:
    Platform::Vector2 GetPosByAngle() const;

    Platform::LayoutRect* m_rectTransform = nullptr;
    Platform::Image* m_image = nullptr;
    Platform::Vector2 m_originalPos;
    // Radians; 0 points right, angles grow anticlockwise.
    float m_angle = 0.0f;
    float m_radius = 0.0f;
    // Radians per second.
    float m_speed = 0.0f;
    bool m_isAnimating = false;
};

}  // namespace Vantry::Pretend
