#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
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
struct FieldType;

namespace FieldTypes {
using WalkFn = void (*)(void* record, FieldVisitor& v);
// An array's or an optional's elements: how many there are, making room for n, and the i-th one.
using CountFn = size_t (*)(const void* holder);
using ResizeFn = void (*)(void* holder, size_t n);
using ElementFn = void* (*)(void* holder, size_t i);
// Casts between the stored pointer and its behaviour, both ways, for one pointer type.
using ToBehaviourFn = Behaviour* (*)(const void* slot);
using FromBehaviourFn = bool (*)(void* slot, Behaviour* b);
}  // namespace FieldTypes

// How one C++ type of field is read from scene data, written back and copied. Made once per type. The
// templates below only fill in what they know of their type; the reading and writing itself is compiled once,
// in FieldType.cpp, so that this header needs no JSON beyond its declarations.
// `copy` also works in place (dst == src): the stage remaps a live behaviour's references that way when nodes
// are freed.
struct FieldType {
    using LoadFn = void (*)(const FieldType& self, const nlohmann::json& in, void* value,
                            FieldLoadContext& ctx);
    using DumpFn = nlohmann::json (*)(const FieldType& self, const void* value, FieldDumpContext& ctx);
    using CopyFn = void (*)(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx);

    const char* name;
    LoadFn loadFn;
    DumpFn dumpFn;
    CopyFn copyFn;
    // Enumerations: how many values there are (< 0 accepts any int).
    int enumCount = -1;
    // Records.
    FieldTypes::WalkFn walk = nullptr;
    // Arrays and optionals.
    const FieldType* element = nullptr;
    FieldTypes::CountFn count = nullptr;
    FieldTypes::ResizeFn resize = nullptr;
    FieldTypes::ElementFn at = nullptr;
    // Behaviour pointers.
    FieldTypes::ToBehaviourFn toBehaviour = nullptr;
    FieldTypes::FromBehaviourFn fromBehaviour = nullptr;

    void load(const nlohmann::json& in, void* value, FieldLoadContext& ctx) const {
        loadFn(*this, in, value, ctx);
    }
    nlohmann::json dump(const void* value, FieldDumpContext& ctx) const;
    void copy(void* dst, const void* src, FieldCopyContext& ctx) const { copyFn(*this, dst, src, ctx); }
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

// The generic kinds, for the templates below.
void LoadEnum(const FieldType& self, const nlohmann::json& in, void* value, FieldLoadContext& ctx);
nlohmann::json DumpEnum(const FieldType& self, const void* value, FieldDumpContext& ctx);
void CopyEnum(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx);
void LoadRecordOf(const FieldType& self, const nlohmann::json& in, void* record, FieldLoadContext& ctx);
nlohmann::json DumpRecordOf(const FieldType& self, const void* record, FieldDumpContext& ctx);
void CopyRecordOf(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx);
void LoadArray(const FieldType& self, const nlohmann::json& in, void* vec, FieldLoadContext& ctx);
nlohmann::json DumpArray(const FieldType& self, const void* vec, FieldDumpContext& ctx);
void LoadOptional(const FieldType& self, const nlohmann::json& in, void* slot, FieldLoadContext& ctx);
nlohmann::json DumpOptional(const FieldType& self, const void* slot, FieldDumpContext& ctx);
// Arrays and optionals copy alike: as many elements as the source has, each copied.
void CopyElements(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx);
void LoadBehaviourRef(const FieldType& self, const nlohmann::json& in, void* slot, FieldLoadContext& ctx);
nlohmann::json DumpBehaviourRef(const FieldType& self, const void* slot, FieldDumpContext& ctx);
void CopyBehaviourRef(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx);

// A whole record by its field list, for behaviours, which are not fields themselves.
// `skipKey`, when given, is a key of `in` that is not a field (a behaviour's "type").
void LoadRecord(const nlohmann::json& in, void* record, WalkFn walk, FieldLoadContext& ctx,
                std::string_view skipKey = {});
void CopyRecord(void* dst, const void* src, WalkFn walk, FieldCopyContext& ctx);
nlohmann::json DumpRecord(const void* record, WalkFn walk, FieldDumpContext& ctx);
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
        static const FieldType type{.name = "enum",
                                    .loadFn = &FieldTypes::LoadEnum,
                                    .dumpFn = &FieldTypes::DumpEnum,
                                    .copyFn = &FieldTypes::CopyEnum,
                                    .enumCount = kEnumCount<E>};
        return type;
    }
};

template <class R>
requires FieldRecord<R> &&(!std::is_pointer_v<R>)struct FieldTraits<R> {
    static void Walk(void* r, FieldVisitor& v) { static_cast<R*>(r)->Fields(v); }
    static const FieldType& Get() {
        static const FieldType type{.name = "record",
                                    .loadFn = &FieldTypes::LoadRecordOf,
                                    .dumpFn = &FieldTypes::DumpRecordOf,
                                    .copyFn = &FieldTypes::CopyRecordOf,
                                    .walk = &Walk};
        return type;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static const FieldType& Get() {
        static const FieldType type{
            .name = "array",
            .loadFn = &FieldTypes::LoadArray,
            .dumpFn = &FieldTypes::DumpArray,
            .copyFn = &FieldTypes::CopyElements,
            .element = &FieldTraits<T>::Get(),
            .count = [](const void* vec) { return static_cast<const std::vector<T>*>(vec)->size(); },
            .resize = [](void* vec, size_t n) { static_cast<std::vector<T>*>(vec)->resize(n); },
            .at = [](void* vec, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(vec))[i]; }};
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
        static const FieldType type{.name = "behaviour",
                                    .loadFn = &FieldTypes::LoadBehaviourRef,
                                    .dumpFn = &FieldTypes::DumpBehaviourRef,
                                    .copyFn = &FieldTypes::CopyBehaviourRef,
                                    .toBehaviour = &ToBehaviour,
                                    .fromBehaviour = &FromBehaviour};
        return type;
    }
};

template <class T>
const FieldType& FieldTypeOf() {
    return FieldTraits<T>::Get();
}

}  // namespace Vantry::Platform
