#pragma once

#include <string>

#include "platform/Fields.h"
#include "platform/Rect.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/spatial/ColliderRecords.h"
#include "pretend/spatial/IGravityable.h"

namespace Vantry::Pretend {

// Lets its object fall after a release until it lands on a ground, bouncing when it lands hard and pushed
// back onto the screen when it would end up below or beside it. Speeds are layout units per second,
// positive downwards; the fall gains `m_gravitySpeed` every step, whatever the frame time.
class PtdGravityable : public PtdComponentBase, public IGravityable {
public:
    VANTRY_BEHAVIOUR(PtdGravityable)

    static constexpr float m_initialSpeed = 120.0f;
    static constexpr float m_gravitySpeed = 60.0f;
    static constexpr float m_minSpeedToBounce = 900.0f;
    static constexpr float m_minDistanceFromBottom = 10.0f;
    static constexpr float m_minSpeedToPushUp = 500.0f;
    static constexpr float m_backSpeed = 350.0f;
    // A push-up rises this many times its distance per second.
    static constexpr float m_pushUpFactor = 7.0f;
    // A bounce rises at the impact speed divided by this.
    static constexpr float m_bounceDivider = 3.0f;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_useOtherArea", m_useOtherArea);
        v.Field("m_otherArea", m_otherArea);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // An object saved while it fell is let go again where it was, and falls on from there.
    void OnStartGame() override;

    Platform::Rect GroundBound() const override;
    Platform::Rect FallBound() const override;
    bool ShouldFall() const override { return m_shouldFall; }
    void SetShouldFall(bool shouldFall) override;
    bool BeganLanded() const override { return m_beganLanded; }
    void SetBeganLanded(bool beganLanded) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;
    void SettleOn(const Platform::Rect& ground) override;
    bool IsAtScreenBottom() const override;
    void ForgetArea(const Platform::Node& node) override {
        if (m_groundArea == &node) {
            m_groundArea = nullptr;
        }
    }

    float Speed() const { return m_speed; }
    bool IsBouncing() const { return m_shouldBounce; }
    Platform::Node* GroundArea() const { return m_groundArea; }

    bool m_useOtherArea = false;
    RuntimeColliderData m_otherArea;

private:
    Platform::Node* Root() const;
    // The root node's place against the root of the tree, and half the screen in layout units.
    Platform::Vector2 ScreenPos() const;
    Platform::Vector2 HalfScreen() const;
    bool IsOutOfWidth() const;
    std::string FallingKey() const;
    void ResetFall();

    Platform::Node* m_groundArea = nullptr;
    bool m_shouldFall = false;
    bool m_beganLanded = false;
    bool m_shouldBounce = false;
    float m_speed = m_initialSpeed;
    float m_posY = 0.0f;
    // How far the last fall step moved the object down; the swept bound reaches that far up.
    float m_lastDrop = 0.0f;
};

}  // namespace Vantry::Pretend
