/*
 * Declares a component whose list of visibility patterns decides which node an event acts on,
 * while one object type, shared by the whole list, decides what is switched.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/EnumCount.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Pretend {

// Shows or hides a node on a match, or switches its clipping mask off.
class PtdActivator : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdActivator)

    // What a match acts on.
    enum class ObjectType : std::int32_t { Gameobject = 0, Mask = 1 };

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_objectType", m_objectType);
        v.Field("m_visibilityEv", m_visibilityEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    ObjectType m_objectType = ObjectType::Gameobject;
    std::vector<VisibilityEv> m_visibilityEv;

private:
    void Act(Platform::Node& target, bool flag);

    // Reports freed nodes, so that no pattern keeps pointing to one.
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend

// Has to match the number of enumerators in ObjectType, and stands outside Vantry::Pretend because
// it specialises a template of Vantry::Platform.
template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::Pretend::PtdActivator::ObjectType> = 2;
