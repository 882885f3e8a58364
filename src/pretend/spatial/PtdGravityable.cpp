/*
 * Moves an object's root node through a fall, a landing and the corrections after it.
 * SetShouldFall starts from a clean state and records the fall in the object's data, OnFalling
 * moves the node down, SetBeganLanded chooses between push-up, bounce and rest, and HasGrounded is
 * then called every frame until it returns true. Screen tests use coordinates whose zero is the
 * screen's centre, while movement is written to the anchored position, so heights are converted
 * between the two.
 */
#include "pretend/spatial/PtdGravityable.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"

namespace Vantry::Pretend {

using Generic::RectTransformExtensions;
using Platform::Rect;
using Platform::Vector2;

namespace {
// An object at least as wide as the screen is in once its centre is this close to the screen's centre.
constexpr float kCentred = 0.01f;
}  // namespace

void PtdGravityable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_groundArea = nullptr;
    if (m_useOtherArea) {
        if (std::optional<ColliderData> area = m_otherArea.Generate()) {
            m_groundArea = area->m_area;
        }
    }
    // The object itself is the ground area when no other is wanted or none could be generated.
    if (m_groundArea == nullptr) {
        m_groundArea = Root();
    }
    m_speed = m_initialSpeed;
}

Platform::Node* PtdGravityable::Root() const {
    return Owner() != nullptr ? &Owner()->GetNode() : nullptr;
}

Vector2 PtdGravityable::ScreenPos() const {
    const Platform::Node* root = Root();
    // Needs an owner: callers check Root() before they come here, since it is dereferenced without
    // a test.
    return root->Rect().AnchoredPosition() + RectTransformExtensions::OffsetToRoot(*root);
}

Vector2 PtdGravityable::HalfScreen() const {
    return RectTransformExtensions::CenterRootPoint(*Root());
}

Rect PtdGravityable::GroundBound() const {
    return m_groundArea != nullptr ? RectTransformExtensions::RectAgainstRoot(*m_groundArea) : Rect{};
}

Rect PtdGravityable::FallBound() const {
    Rect bound = GroundBound();
    // A rectangle's y is its centre, so half the drop goes to y and the whole drop to the height,
    // which keeps the bottom edge in place. Centre 100, height 40 and a drop of 30 turn the span
    // 80 to 120 into 80 to 150. Without this, a fast object could jump over a thin ground between
    // two frames.
    bound.y += m_lastDrop / 2.0f;
    bound.height += m_lastDrop;
    return bound;
}

void PtdGravityable::ResetFall() {
    m_speed = m_initialSpeed;
    m_beganLanded = false;
    m_shouldBounce = false;
    m_lastDrop = 0.0f;
}

void PtdGravityable::OnStartGame() {
    PtdObject* owner = Owner();
    int falling = 0;
    if (owner == nullptr || !owner->ObjectData().TryGetInt(FallingKey(), falling)) {
        return;
    }
    IGameController* controller = owner->GameController();
    // An object that now has a parent or is destroyed does not resume its fall; its mark is
    // removed so that it is not tried again.
    if (falling != 1 || controller == nullptr || owner->Parent() != nullptr || owner->IsDestroyed()) {
        owner->ObjectData().RemovePair(FallingKey());
        return;
    }
    // As a finger letting go: it falls, and meets what lies below it on the way.
    controller->ProcessComponentInteraction(*owner);
    // Has to come after the release, because PtdGroundController sets the in-action mark when it
    // starts a fall.
    owner->SetInAction(false);
}

std::string PtdGravityable::FallingKey() const {
    return SaveKeys::Falling + ComponentId();
}

void PtdGravityable::SetShouldFall(bool shouldFall) {
    m_shouldFall = shouldFall;
    // A bounce left running would carry an old height into the next fall.
    ResetFall();
    if (Owner() != nullptr) {
        if (shouldFall) {
            Owner()->ObjectData().InsertPair(KVData(FallingKey(), 1));
        } else {
            Owner()->ObjectData().RemovePair(FallingKey());
        }
    }
}

void PtdGravityable::SetBeganLanded(bool beganLanded) {
    m_beganLanded = beganLanded;
    // Once landed, FallBound equals GroundBound again.
    m_lastDrop = 0.0f;
    Platform::Node* root = Root();
    if (!beganLanded || root == nullptr) {
        return;
    }
    const float y = root->Rect().AnchoredPosition().y;
    const float h = root->Rect().Size().y;
    const float screenY = ScreenPos().y;
    const float halfHeight = HalfScreen().y;
    // Only the bottom edge pushes back: an object on a high shelf near the top stays there.
    if (screenY - m_minDistanceFromBottom - h / 2.0f < -halfHeight) {
        m_shouldBounce = true;
        // The difference screenY - y is the offset between the two coordinate systems. With half
        // height 500, object height 100 and no offset, the target is -500 + 50 + 10 = -440.
        m_posY = -halfHeight + h / 2.0f + m_minDistanceFromBottom - (screenY - y);
        // Negative speed moves up, so min picks the faster rise: 100 units below the target gives
        // -700, while 5 units would give -35 and becomes -500.
        m_speed = std::min((m_posY - y) * -m_pushUpFactor, -m_minSpeedToPushUp);
    } else if (m_speed >= m_minSpeedToBounce) {
        m_shouldBounce = true;
        // An impact at 900 rises at 300 and comes back down to the height where it landed.
        m_speed = m_speed / -m_bounceDivider;
        m_posY = y;
    }
}

void PtdGravityable::OnFalling(float dt) {
    Platform::Node* root = Root();
    if (root == nullptr) {
        return;
    }
    m_speed += m_gravitySpeed;
    // Speed grows before the move: the first step runs at 180, so 0.05 seconds drop the object by
    // 9 units.
    m_lastDrop = std::max(0.0f, m_speed * dt);
    RectTransformExtensions::AddPosY(root->Rect(), -m_speed * dt);
}

bool PtdGravityable::HasGrounded(float dt) {
    Platform::Node* root = Root();
    if (root == nullptr) {
        return true;
    }
    bool done = true;
    if (m_shouldBounce) {
        m_speed += m_gravitySpeed;
        float y = root->Rect().AnchoredPosition().y - m_speed * dt;
        // Only a downward move ends the bounce; a push-up starts below its target and would
        // otherwise stop on its first step.
        if (m_speed > 0.0f && y <= m_posY) {
            m_speed = 0.0f;
            m_shouldBounce = false;
            y = m_posY;
        }
        RectTransformExtensions::SetY(root->Rect(), y);
        done = false;
    }
    if (IsOutOfWidth()) {
        // Towards the centre of the screen, never past it.
        const float x = ScreenPos().x;
        // With 35 units possible and only 20 left to the centre, it moves 20.
        const float step = std::min(dt * m_backSpeed, std::fabs(x));
        RectTransformExtensions::AddPosX(root->Rect(), x > 0.0f ? -step : step);
        done = false;
    }
    return done;
}

bool PtdGravityable::IsOutOfWidth() const {
    const float x = std::fabs(ScreenPos().x);
    const float halfWidth = HalfScreen().x;
    const float w = Root()->Rect().Size().x;
    // An object this wide can never fit between the edges, so it is centred instead.
    if (w / 2.0f >= halfWidth) {
        return x > kCentred;
    }
    return x + w / 2.0f > halfWidth;
}

void PtdGravityable::SettleOn(const Rect& ground) {
    Platform::Node* root = Root();
    const Rect bound = GroundBound();
    if (root == nullptr || Generic::RectExt::Intersects(bound, ground)) {
        return;
    }
    const float top = ground.y + ground.height / 2.0f;
    const float bottom = bound.y - bound.height / 2.0f;
    if (bottom < top) {
        // Lifts an object that passed through the ground in its last step: a bottom at 20 under a
        // top at 50 moves up by 30, so the edges meet.
        RectTransformExtensions::AddPosY(root->Rect(), top - bottom);
    }
}

bool PtdGravityable::IsAtScreenBottom() const {
    const Platform::Node* root = Root();
    return root != nullptr && ScreenPos().y - root->Rect().Size().y / 2.0f <= -HalfScreen().y;
}

}  // namespace Vantry::Pretend
