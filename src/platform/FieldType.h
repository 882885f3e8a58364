#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Color.h"
#include "platform/EnumCount.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

class Behaviour;
class FieldLoadContext;
class FieldCopyContext;
class FieldDumpContext;
class Node;
class Sprite;

// How one C++ type of field is read from scene data, written back and copied. Made once per type. `copy` also
// works in place (dst == src): the stage remaps a live behaviour's references that way when nodes are freed.
struct FieldType {
    const char* name;
    void (*load)(const nlohmann::json& in, void* value, FieldLoadContext& ctx);
    nlohmann::json (*dump)(const void* value, FieldDumpContext& ctx);
    void (*copy)(void* dst, const void* src, FieldCopyContext& ctx);
};

// A record is any type with a field list.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

// A pointer to a behaviour, or to an interface a behaviour implements; resolved after the tree exists.
template <class T>
concept BehaviourPointer =
    std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<T>>> &&
    !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Node>;

namespace FieldTypes {
const FieldType& Bool();
const FieldType& Int();
const FieldType& Int64();
const FieldType& Float();
const FieldType& Double();
const FieldType& String();
const FieldType& Vec2();
const FieldType& Rgba();
const FieldType& NodeRef();
const FieldType& SpriteRef();
// Reads an enumeration stored by number; `count` < 0 accepts any int.
void LoadEnum(const nlohmann::json& in, void* value, int count, FieldLoadContext& ctx);
nlohmann::json DumpEnum(const void* value);
void CopyEnum(void* dst, const void* src);

using WalkFn = void (*)(void* record, FieldVisitor& v);
// `skipKey`, when given, is a key of `in` that is not a field (a behaviour's "type").
void LoadRecord(const nlohmann::json& in, void* record, WalkFn walk, FieldLoadContext& ctx,
                std::string_view skipKey = {});
void CopyRecord(void* dst, const void* src, WalkFn walk, FieldCopyContext& ctx);
nlohmann::json DumpRecord(const void* record, WalkFn walk, FieldDumpContext& ctx);

using ResizeFn = void (*)(void* vec, size_t n);
using ElementFn = void* (*)(void* vec, size_t i);
void LoadArray(const nlohmann::json& in, void* vec, ResizeFn resize, ElementFn at, const FieldType& element,
               FieldLoadContext& ctx);

// Casts between the stored pointer and its behaviour, both ways, for one pointer type.
using ToBehaviourFn = Behaviour* (*)(const void* slot);
using FromBehaviourFn = bool (*)(void* slot, Behaviour* b);
void LoadBehaviourRef(const nlohmann::json& in, void* slot, FromBehaviourFn assign, FieldLoadContext& ctx);
nlohmann::json DumpBehaviourRef(const void* slot, ToBehaviourFn get, FieldDumpContext& ctx);
void CopyBehaviourRef(void* dst, const void* src, ToBehaviourFn get, FromBehaviourFn assign,
                      FieldCopyContext& ctx);
}  // namespace FieldTypes

template <class T>
struct FieldTraits;

#define VANTRY_FIELD_KIND(T, fn)                                   \
    template <>                                                    \
    struct FieldTraits<T> {                                        \
        static const FieldType& Get() { return FieldTypes::fn(); } \
    }
VANTRY_FIELD_KIND(bool, Bool);
VANTRY_FIELD_KIND(int, Int);
VANTRY_FIELD_KIND(std::int64_t, Int64);
VANTRY_FIELD_KIND(float, Float);
VANTRY_FIELD_KIND(double, Double);
VANTRY_FIELD_KIND(std::string, String);
VANTRY_FIELD_KIND(Vector2, Vec2);
VANTRY_FIELD_KIND(Color, Rgba);
VANTRY_FIELD_KIND(Node*, NodeRef);
VANTRY_FIELD_KIND(const Sprite*, SpriteRef);
#undef VANTRY_FIELD_KIND

template <class E>
requires std::is_enum_v<E> &&(sizeof(E) == sizeof(int)) struct FieldTraits<E> {
    static const FieldType& Get() {
        static const FieldType type{
            "enum",
            [](const nlohmann::json& in, void* value, FieldLoadContext& ctx) {
                FieldTypes::LoadEnum(in, value, kEnumCount<E>, ctx);
            },
            [](const void* value, FieldDumpContext&) { return FieldTypes::DumpEnum(value); },
            [](void* dst, const void* src, FieldCopyContext&) { FieldTypes::CopyEnum(dst, src); }};
        return type;
    }
};

template <class R>
requires FieldRecord<R> &&(!std::is_pointer_v<R>)struct FieldTraits<R> {
    static void Walk(void* r, FieldVisitor& v) { static_cast<R*>(r)->Fields(v); }
    static const FieldType& Get() {
        static const FieldType type{"record",
                                    [](const nlohmann::json& in, void* value, FieldLoadContext& ctx) {
                                        FieldTypes::LoadRecord(in, value, &Walk, ctx);
                                    },
                                    [](const void* value, FieldDumpContext& ctx) {
                                        return FieldTypes::DumpRecord(value, &Walk, ctx);
                                    },
                                    [](void* dst, const void* src, FieldCopyContext& ctx) {
                                        FieldTypes::CopyRecord(dst, src, &Walk, ctx);
                                    }};
        return type;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static const FieldType& Get() {
        static const FieldType type{
            "array",
            [](const nlohmann::json& in, void* value, FieldLoadContext& ctx) {
                FieldTypes::LoadArray(
                    in, value, [](void* vec, size_t n) { static_cast<std::vector<T>*>(vec)->resize(n); },
                    [](void* vec, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(vec))[i]; },
                    FieldTraits<T>::Get(), ctx);
            },
            [](const void* value, FieldDumpContext& ctx) {
                nlohmann::json out = nlohmann::json::array();
                for (const auto& item : *static_cast<const std::vector<T>*>(value)) {
                    out.push_back(FieldTraits<T>::Get().dump(&item, ctx));
                }
                return out;
            },
            [](void* dst, const void* src, FieldCopyContext& ctx) {
                auto& d = *static_cast<std::vector<T>*>(dst);
                const auto& s = *static_cast<const std::vector<T>*>(src);
                if (dst == src) {
                    for (auto& item : d) {
                        FieldTraits<T>::Get().copy(&item, &item, ctx);
                    }
                    return;
                }
                d.clear();
                d.resize(s.size());
                for (size_t i = 0; i < s.size(); ++i) {
                    FieldTraits<T>::Get().copy(&d[i], &s[i], ctx);
                }
            }};
        return type;
    }
};

template <BehaviourPointer P>
struct FieldTraits<P> {
    static Behaviour* ToBehaviour(const void* slot) {
        auto p = *static_cast<const P*>(slot);
        return p == nullptr
                   ? nullptr
                   : dynamic_cast<Behaviour*>(const_cast<std::remove_cv_t<std::remove_pointer_t<P>>*>(p));
    }
    static bool FromBehaviour(void* slot, Behaviour* b) {
        auto* cast = dynamic_cast<P>(b);
        if (b != nullptr && cast == nullptr) {
            return false;
        }
        *static_cast<P*>(slot) = cast;
        return true;
    }
    static const FieldType& Get() {
        static const FieldType type{"behaviour",
                                    [](const nlohmann::json& in, void* value, FieldLoadContext& ctx) {
                                        FieldTypes::LoadBehaviourRef(in, value, &FromBehaviour, ctx);
                                    },
                                    [](const void* value, FieldDumpContext& ctx) {
                                        return FieldTypes::DumpBehaviourRef(value, &ToBehaviour, ctx);
                                    },
                                    [](void* dst, const void* src, FieldCopyContext& ctx) {
                                        FieldTypes::CopyBehaviourRef(dst, src, &ToBehaviour, &FromBehaviour,
                                                                     ctx);
                                    }};
        return type;
    }
};

template <class T>
const FieldType& FieldTypeOf() {
    return FieldTraits<T>::Get();
}

}  // namespace Vantry::Platform
