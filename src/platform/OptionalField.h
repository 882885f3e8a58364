/*
 * Describes std::optional to the field system as a container of zero or one element, so loading,
 * dumping and copying can reach the value through count, resize and at.
 */
#pragma once

#include <optional>

#include "platform/FieldType.h"

namespace Vantry::Platform {

// A field scene data may leave out: absent until the file gives it (`null` leaves it absent too).
template <class T>
struct FieldTraits<std::optional<T>> {
    static const FieldType& Get() {
        // One description per T, built on the first call and shared afterwards.
        static const FieldType type{
            .name = "optional",
            .loadFn = &FieldTypes::LoadOptional,
            .dumpFn = &FieldTypes::DumpOptional,
            .copyFn = &FieldTypes::CopyElements,
            .element = &FieldTraits<T>::Get(),
            .count = [](const void* slot) -> size_t {
                return static_cast<const std::optional<T>*>(slot)->has_value();
            },
            .resize =
                [](void* slot, size_t n) {
                    // A size of zero clears the value; a larger one creates a default value only
                    // if none is there. This must come before `at`, which dereferences the
                    // optional and needs a value in it.
                    auto& o = *static_cast<std::optional<T>*>(slot);
                    if (n == 0) {
                        o.reset();
                    } else if (!o.has_value()) {
                        o.emplace();
                    }
                },
            .at = [](void* slot, size_t) -> void* { return &**static_cast<std::optional<T>*>(slot); }};
        return type;
    }
};

}  // namespace Vantry::Platform
