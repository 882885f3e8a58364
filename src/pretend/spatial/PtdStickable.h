#pragma once

#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/SpatialEvents.h"
#include "tween/Easing.h"

namespace Vantry::Tween {
class CTweenMove;
}

namespace Vantry::Pretend {

// Makes the released object of a collision the child of the object it touched: the object glides onto the
// touched area and moves and is saved with its new parent from then on.
class PtdStickable : public PtdComponentActive, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdStickable)

    static constexpr Tween::Easing m_moveEase = Tween::Easing::OutQuad;
    // Seconds of a glide to the area's centre configured without a duration.
    static constexpr float kMinCenterDuration = 0.2f;

    PtdStickable();
    ~PtdStickable() override;

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_stickEvs", m_stickEvs);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The first matching pattern sticks the contact's released object to the touched one. An event that
    // carries no contact sticks nothing.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    // Starts the glide of `child` onto `parentArea` of `parent`. False, changing nothing, when `parent` is
    // the child itself or lies inside it or belongs to it, or when the area lies inside the child.
    bool DoStick(const StickableEv& ev, PtdObject& parent, Platform::Node& parentArea, PtdObject& child,
                 Platform::Node& childArea);

    bool IsGliding() const { return m_tweenMove != nullptr; }
    PtdObject* GlidingChild() const { return m_glideChild; }

    std::vector<StickableEv> m_stickEvs;

private:
    // Lands the glide's child where the glide ends, lets it go and announces it.
    void FinishGlide();
    void OnNodeFreed(const Platform::Node& node);

    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    PtdObject* m_glideChild = nullptr;
    // The area the child moves below when the glide ends; none when it is there already.
    Platform::Node* m_glideArea = nullptr;
    StickableSenderEv m_stickedEv;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
