#pragma once

#include <optional>

#include "platform/FieldType.h"

namespace Vantry::Platform {

// A field scene data may leave out: absent until the file gives it (`null` leaves it absent too).
template <class T>
struct FieldTraits<std::optional<T>> {
    static const FieldType& Get() {
        static const FieldType type{"optional",
                                    [](const nlohmann::json& in, void* value, FieldLoadContext& ctx) {
                                        auto& slot = *static_cast<std::optional<T>*>(value);
                                        slot.reset();
                                        if (!in.is_null()) {
                                            slot.emplace();
                                            FieldTraits<T>::Get().load(in, &*slot, ctx);
                                        }
                                    },
                                    [](const void* value, FieldDumpContext& ctx) {
                                        const auto& slot = *static_cast<const std::optional<T>*>(value);
                                        return slot.has_value() ? FieldTraits<T>::Get().dump(&*slot, ctx)
                                                                : nlohmann::json();
                                    },
                                    [](void* dst, const void* src, FieldCopyContext& ctx) {
                                        auto& d = *static_cast<std::optional<T>*>(dst);
                                        const auto& s = *static_cast<const std::optional<T>*>(src);
                                        if (dst == src) {
                                            if (d.has_value()) {
                                                FieldTraits<T>::Get().copy(&*d, &*d, ctx);
                                            }
                                            return;
                                        }
                                        d.reset();
                                        if (s.has_value()) {
                                            d.emplace();
                                            FieldTraits<T>::Get().copy(&*d, &*s, ctx);
                                        }
                                    }};
        return type;
    }
};

}  // namespace Vantry::Platform
