#include "tween/TweenCommonData.h"

#include "platform/Fields.h"
#include "platform/ForgetFreed.h"

namespace Vantry::Tween {

void TweenCommonData::WatchOtherTarget(Platform::FreeListener& listener, const Platform::Node& self,
                                       std::function<void()> onFreed) const {
    listener.Stop();
    // The stage clears m_otherTarget when the object goes; the tween's own copy of it is what matters.
    Platform::Node* other = m_otherTarget;
    if (other == nullptr || other == &self) {
        return;
    }
    Platform::ListenInStageOf(listener, self, [other, onFreed = std::move(onFreed)](const Platform::Node& n) {
        if (&n == other) {
            onFreed();
        }
    });
}

void TweenCommonData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_otherTarget", m_otherTarget);
}

}  // namespace Vantry::Tween
