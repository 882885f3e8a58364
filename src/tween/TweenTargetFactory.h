#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include "platform/Node.h"
#include "tween/ITweenTarget.h"
#include "tween/TargetCanvasGroup.h"
#include "tween/TargetImage.h"
#include "tween/TargetRectTransform.h"
#include "tween/TargetText.h"
#include "tween/TargetType.h"

namespace Vantry::Tween {

// Builds the target of a given type for an object, for one data kind T.
template <class T>
class TweenTargetFactory {
public:
    using CreateTweenTarget = std::unique_ptr<ITweenTarget<T>> (*)(Platform::Node& go);

    TweenTargetFactory()
        : m_targets{&Make<TargetImage>, &Make<TargetCanvasGroup>, &Make<TargetRectTransform>,
                    &Make<TargetText>} {}

    // None when the target class does not handle T, for an unknown type or without an object.
    std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, Platform::Node* go) const {
        const auto i = static_cast<std::size_t>(targetType);
        if (go == nullptr || i >= m_targets.size()) {
            return nullptr;
        }
        return m_targets[i](*go);
    }

private:
    // Only targets of the kind are built, so a canvas group is never added for a kind it cannot fade.
    template <class C>
    static std::unique_ptr<ITweenTarget<T>> Make(Platform::Node& go) {
        if constexpr (std::is_base_of_v<ITweenTarget<T>, C>) {
            return std::make_unique<C>(go);
        } else {
            return nullptr;
        }
    }

    // Indexed by TargetType.
    std::array<CreateTweenTarget, 4> m_targets;
};

}  // namespace Vantry::Tween
