/*
 * Reads fields from JSON, writes them back and copies them, with one FieldType descriptor for each
 * type of field. A descriptor's functions get the address of a value as void* and cast it to the
 * type the descriptor was made for. Records, arrays and optionals call the descriptors of their
 * parts, so nested data is handled by recursion. Bad input throws through the load context, which
 * adds the path pushed so far. References by path or id are set to null and queued; they are
 * resolved once the tree exists, and until then the fields must stay at the same addresses.
 */
#include "platform/FieldType.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/FieldCopyContext.h"
#include "platform/FieldDumpContext.h"
#include "platform/FieldLoadContext.h"
#include "platform/JsonInput.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace Vantry::Platform::FieldTypes {

using nlohmann::json;

namespace {

// Words a value for the "got" half of an error. 3.0 is "a number" but 3 is "an integer", so a
// refused fraction-style number is told apart from a whole one.
std::string KindOf(const json& j) {
    if (JsonInput::IsTooLarge(j)) {
        return "the number " + JsonInput::TooLargeText(j) + ", too large for a double";
    }
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        default:
            return "an unsupported value";
    }
}

// Does not return, because Fail throws; callers rely on this and go on as if the value had the
// right kind.
[[noreturn]] void Expected(const char* what, const json& got, FieldLoadContext& ctx) {
    ctx.Fail(std::string("expected ") + what + ", got " + KindOf(got));
}

[[noreturn]] void TooLarge(const json& in, FieldLoadContext& ctx) {
    ctx.Fail("the number " + JsonInput::TooLargeText(in) + " is too large for a double");
}

// Takes integers as well as fractions; an integer beyond 2^53 may be rounded to the nearest
// double.
double Number(const json& in, FieldLoadContext& ctx) {
    // Tested before the kind, so that the message can quote the number itself.
    if (JsonInput::IsTooLarge(in)) {
        TooLarge(in, ctx);
    }
    if (!in.is_number()) {
        Expected("a number", in, ctx);
    }
    const double d = in.get<double>();
    // JSON text has no NaN or infinity, but a json value built in code can hold one.
    if (!std::isfinite(d)) {
        ctx.Fail("the number is not finite");
    }
    return d;
}

float FloatValue(const json& in, FieldLoadContext& ctx) {
    const double d = Number(in, ctx);
    // Checked while still a double, since converting a value beyond the float range is undefined.
    // For example 1e39 fails here, the largest float being about 3.4e38.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Fail("the number is out of range");
    }
    return static_cast<float>(d);
}

// Reads a whole number within lo..hi. The unsigned branch compares with hi alone, so lo must not
// be above zero and hi must not be negative. A number written as 3.0 is a float in JSON and is
// refused.
std::int64_t IntegerValue(const json& in, std::int64_t lo, std::int64_t hi, FieldLoadContext& ctx) {
    if (JsonInput::IsTooLarge(in)) {
        TooLarge(in, ctx);
    }
    // The parser stores non-negative integers as unsigned. They are compared before the cast,
    // because 18446744073709551615 read as int64 would turn into -1 and pass the range check
    // below.
    if (in.is_number_unsigned()) {
        const auto u = in.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) {
            ctx.Fail("the integer is out of range");
        }
        return static_cast<std::int64_t>(u);
    }
    // True for signed and unsigned integers alike, but the unsigned ones have already returned, so
    // mostly negative numbers get past this point.
    if (!in.is_number_integer()) {
        Expected("an integer", in, ctx);
    }
    const auto v = in.get<std::int64_t>();
    if (v < lo || v > hi) {
        ctx.Fail("the integer is out of range");
    }
    return v;
}

// A field list gathered into a table, to look fields up by name.
class Collector : public FieldVisitor {
public:
    // `value` points into the walked record, so an entry is good only while that record stays
    // where it is. `name` is a view and `type` a pointer; neither is owned.
    struct Entry {
        std::string_view name;
        void* value;
        const FieldType* type;
    };
    std::vector<Entry> entries;

protected:
    void OnField(std::string_view name, void* value, const FieldType& type) override {
        // Keeping the address of `type` needs a descriptor that outlives the collector, which the
        // function-local statics do.
        entries.push_back({name, value, &type});
    }
};

// An unchecked cast: the address must really hold a T. The pairing of field and descriptor made by
// FieldTraits is what ensures it.
template <class T>
const T& As(const void* p) {
    return *static_cast<const T*>(p);
}
template <class T>
T& As(void* p) {
    return *static_cast<T*>(p);
}
// For types whose assignment is already a full copy and which hold nothing to remap. Assigning a
// value to itself is harmless, so copying in place works too.
template <class T>
void CopyPlain(const FieldType&, void* dst, const void* src, FieldCopyContext&) {
    As<T>(dst) = As<T>(src);
}

}  // namespace

// The static is built on the first call and lives to the end of the program, so its address can be
// kept in collector entries and in `element`. The other descriptors below are made the same way.
const FieldType& Bool() {
    static const FieldType t{
        "bool",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            // Nothing is converted: 0, 1 and "true" are all refused.
            if (!in.is_boolean()) {
                Expected("a boolean", in, ctx);
            }
            As<bool>(v) = in.get<bool>();
        },
        [](const FieldType&, const void* v, FieldDumpContext&) { return json(As<bool>(v)); },
        &CopyPlain<bool>};
    return t;
}

const FieldType& Int() {
    static const FieldType t{
        "int",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            // The cast loses nothing, since IntegerValue has already held the value to the range
            // of int; 3000000000 fails there.
            As<int>(v) = static_cast<int>(
                IntegerValue(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ctx));
        },
        [](const FieldType&, const void* v, FieldDumpContext&) { return json(As<int>(v)); }, &CopyPlain<int>};
    return t;
}

const FieldType& Int64() {
    static const FieldType t{
        "int64",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            // With the full range allowed, the only integers refused are unsigned ones above the
            // int64 maximum, such as 9223372036854775808.
            As<std::int64_t>(v) = IntegerValue(in, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max(), ctx);
        },
        [](const FieldType&, const void* v, FieldDumpContext&) { return json(As<std::int64_t>(v)); },
        &CopyPlain<std::int64_t>};
    return t;
}

const FieldType& Float() {
    static const FieldType t{
        "float",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            As<float>(v) = FloatValue(in, ctx);
        },
        [](const FieldType&, const void* v, FieldDumpContext&) { return json(As<float>(v)); },
        &CopyPlain<float>};
    return t;
}

const FieldType& Double() {
    static const FieldType t{
        "double",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            As<double>(v) = Number(in, ctx);
        },
        [](const FieldType&, const void* v, FieldDumpContext&) { return json(As<double>(v)); },
        &CopyPlain<double>};
    return t;
}

const FieldType& String() {
    static const FieldType t{
        "string",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            if (!in.is_string()) {
                Expected("a string", in, ctx);
            }
            As<std::string>(v) = in.get<std::string>();
        },
        [](const FieldType&, const void* v, FieldDumpContext&) { return json(As<std::string>(v)); },
        &CopyPlain<std::string>};
    return t;
}

const FieldType& Vec2() {
    static const FieldType t{"vector2",
                             [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
                                 // The size is checked before indexing, because in[1] on a shorter
                                 // constant array is undefined.
                                 if (!in.is_array() || in.size() != 2) {
                                     Expected("an array of two numbers", in, ctx);
                                 }
                                 As<Vector2>(v) = {FloatValue(in[0], ctx), FloatValue(in[1], ctx)};
                             },
                             [](const FieldType&, const void* v, FieldDumpContext&) {
                                 const auto& p = As<Vector2>(v);
                                 return json::array({p.x, p.y});
                             },
                             &CopyPlain<Vector2>};
    return t;
}

// Takes hexadecimal text, with or without the "#", or an array of 3 or 4 numbers; alpha is 1 when
// left out. Array channels are not clamped to 0..1.
const FieldType& Rgba() {
    static const FieldType t{
        "color",
        [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
            Color c;
            if (in.is_string()) {
                std::string s = in.get<std::string>();
                if (!s.empty() && s[0] == '#') {
                    s.erase(0, 1);
                }
                if (s.size() != 6 && s.size() != 8) {
                    ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" +
                             in.get<std::string>() + "\"");
                }
                // Alpha starts at 1 because six digits fill just the first three channels.
                float ch[4] = {1, 1, 1, 1};
                for (size_t i = 0; i < s.size() / 2; ++i) {
                    const int hi = HexDigit(s[2 * i]);
                    const int lo = HexDigit(s[2 * i + 1]);
                    if (hi < 0 || lo < 0) {
                        ctx.Fail("the colour \"" + in.get<std::string>() +
                                 "\" has a character that is not hexadecimal");
                    }
                    // Two digits make 0..255, scaled to 0..1. "#FF8000" gives 255, 128 and 0, so r
                    // = 1, g = about 0.502, b = 0, and a stays 1.
                    ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
                }
                c = {ch[0], ch[1], ch[2], ch[3]};
            } else if (in.is_array() && (in.size() == 3 || in.size() == 4)) {
                c = {FloatValue(in[0], ctx), FloatValue(in[1], ctx), FloatValue(in[2], ctx),
                     in.size() == 4 ? FloatValue(in[3], ctx) : 1.0f};
            } else {
                Expected("a colour (\"#RRGGBBAA\" or an array of 3 or 4 numbers)", in, ctx);
            }
            As<Color>(v) = c;
        },
        [](const FieldType&, const void* v, FieldDumpContext&) {
            const auto& c = As<Color>(v);
            // Written as numbers rather than hexadecimal, so channels between steps of 1/255 or
            // outside 0..1 are kept.
            return json::array({c.r, c.g, c.b, c.a});
        },
        &CopyPlain<Color>};
    return t;
}

// Null and an empty string both mean no node. A reference starting with "@" is a prefab and is
// fetched at once; any other is queued, because its target may not have been built yet.
const FieldType& NodeRef() {
    static const FieldType t{"node",
                             [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
                                 Node*& slot = As<Node*>(v);
                                 // Cleared first, so a queued reference reads as null, not as a
                                 // stale pointer, until it is resolved.
                                 slot = nullptr;
                                 if (in.is_null()) {
                                     return;
                                 }
                                 if (!in.is_string()) {
                                     Expected("a node reference (a path, \"#id\" or \"@Prefab\")", in, ctx);
                                 }
                                 const std::string ref = in.get<std::string>();
                                 if (ref.empty()) {
                                     return;
                                 }
                                 if (ref[0] == '@') {
                                     // Prefabs need both the resources and the behaviour registry;
                                     // a context made without either can still load the other
                                     // kinds of reference.
                                     if (ctx.GetResources() == nullptr || ctx.Registry() == nullptr) {
                                         ctx.Fail("prefab \"" + ref.substr(1) + "\" cannot be loaded here");
                                     }
                                     std::string error;
                                     slot =
                                         ctx.GetResources()->GetPrefab(ref.substr(1), *ctx.Registry(), error);
                                     if (slot == nullptr) {
                                         ctx.Fail("prefab \"" + ref.substr(1) + "\" does not load: " + error);
                                     }
                                     return;
                                 }
                                 ctx.Defer(
                                     ref,
                                     [&slot](Node* target) {
                                         slot = target;
                                         return true;
                                     },
                                     "node");
                             },
                             [](const FieldType&, const void* v, FieldDumpContext& ctx) {
                                 const Node* n = As<Node*>(v);
                                 return n == nullptr ? json(nullptr) : json(ctx.PathOf(n));
                             },
                             [](const FieldType&, void* dst, const void* src, FieldCopyContext& ctx) {
                                 // A target inside the copied subtree becomes its copy; one
                                 // outside stays shared with the source.
                                 As<Node*>(dst) = ctx.Remap(As<Node*>(src));
                             }};
    return t;
}

// A sprite comes from the resources during the load, so unlike a node reference it needs no
// queueing. A missing sprite is an error, not a null field.
const FieldType& SpriteRef() {
    static const FieldType t{"sprite",
                             [](const FieldType&, const json& in, void* v, FieldLoadContext& ctx) {
                                 const Sprite*& slot = As<const Sprite*>(v);
                                 slot = nullptr;
                                 if (in.is_null()) {
                                     return;
                                 }
                                 if (!in.is_string()) {
                                     Expected("a sprite path", in, ctx);
                                 }
                                 const std::string path = in.get<std::string>();
                                 if (path.empty()) {
                                     return;
                                 }
                                 if (ctx.GetResources() == nullptr) {
                                     ctx.Fail("sprite \"" + path + "\" cannot be loaded here");
                                 }
                                 slot = ctx.GetResources()->GetSprite(path);
                                 if (slot == nullptr) {
                                     ctx.Fail("sprite \"" + path + "\" does not exist");
                                 }
                             },
                             [](const FieldType&, const void* v, FieldDumpContext&) {
                                 const Sprite* s = As<const Sprite*>(v);
                                 return s == nullptr ? json(nullptr) : json(s->Path());
                             },
                             &CopyPlain<const Sprite*>};
    return t;
}

// Enumerations are stored by number and handled as int, which FieldTraits allows by demanding the
// size of int.
void LoadEnum(const FieldType& self, const json& in, void* value, FieldLoadContext& ctx) {
    const int count = self.enumCount;
    const auto v = IntegerValue(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ctx);
    // The values must run from 0 without gaps for the count to be a valid bound. With a count of
    // 3, 0 to 2 pass and 3 fails; a count of -1 skips the test.
    if (count >= 0 && (v < 0 || v >= count)) {
        ctx.Fail("the value " + std::to_string(v) + " is not one of the " + std::to_string(count) +
                 " values of the enumeration");
    }
    As<int>(value) = static_cast<int>(v);
}

json DumpEnum(const FieldType&, const void* value, FieldDumpContext&) {
    return json(As<int>(value));
}

void CopyEnum(const FieldType&, void* dst, const void* src, FieldCopyContext&) {
    As<int>(dst) = As<int>(src);
}

// Gives a nested record the signature of a LoadFn by passing on the field list kept in `walk`; the
// dump and copy versions below do the same.
void LoadRecordOf(const FieldType& self, const json& in, void* record, FieldLoadContext& ctx) {
    LoadRecord(in, record, self.walk, ctx);
}

json DumpRecordOf(const FieldType& self, const void* record, FieldDumpContext& ctx) {
    return DumpRecord(record, self.walk, ctx);
}

void CopyRecordOf(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx) {
    CopyRecord(dst, src, self.walk, ctx);
}

// Goes by the keys of the input, not by the field list: a field with no key keeps the value it
// had, while a key with no field is an error.
void LoadRecord(const json& in, void* record, WalkFn walk, FieldLoadContext& ctx, std::string_view skipKey) {
    if (!in.is_object()) {
        Expected("an object", in, ctx);
    }
    Collector fields;
    walk(record, fields);
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        // rfind from position 0 can match only at the start, so "a//b" is still taken as a field
        // name.
        if (key.rfind("//", 0) == 0 || (!skipKey.empty() && key == skipKey)) {
            continue;  // comments for the people who write scenes
        }
        const Collector::Entry* entry = nullptr;
        // Should a list hold a name twice, the first entry wins.
        for (const auto& e : fields.entries) {
            if (e.name == key) {
                entry = &e;
                break;
            }
        }
        // Pushed before the check, so that an unknown field is named in the error as well. A throw
        // skips Pop and leaves the path at the failing field.
        ctx.Push(key);
        if (entry == nullptr) {
            ctx.Fail("unknown field");
        }
        entry->type->load(it.value(), entry->value, ctx);
        ctx.Pop();
    }
}

// Fields are paired by position, so both walks must list the same fields in the same order. With
// dst == src each field is copied onto itself, which remaps its references in place.
void CopyRecord(void* dst, const void* src, WalkFn walk, FieldCopyContext& ctx) {
    Collector d;
    Collector s;
    walk(dst, d);
    // The walk takes a mutable record, but the source fields are only read.
    walk(const_cast<void*>(src), s);
    for (size_t i = 0; i < d.entries.size() && i < s.entries.size(); ++i) {
        d.entries[i].type->copy(d.entries[i].value, s.entries[i].value, ctx);
    }
}

json DumpRecord(const void* record, WalkFn walk, FieldDumpContext& ctx) {
    Collector fields;
    walk(const_cast<void*>(record), fields);
    json out = json::object();
    for (const auto& e : fields.entries) {
        // Every listed field is written, defaults included. The json object sorts its keys, so the
        // output does not follow the order of the list.
        out[std::string(e.name)] = e.type->dump(e.value, ctx);
    }
    return out;
}

void LoadArray(const FieldType& self, const json& in, void* vec, FieldLoadContext& ctx) {
    if (!in.is_array()) {
        Expected("an array", in, ctx);
    }
    // Sized once before any element is read: deferred references keep pointers to the elements.
    self.resize(vec, in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // Built by appending: GCC 12 at -O3 warns falsely about `"[" + std::to_string(i)`.
        std::string part = "[";
        // The part looks like "[2]"; the leading bracket is what tells FieldPath to leave out the
        // dot.
        part += std::to_string(i);
        part += ']';
        ctx.Push(std::move(part));
        self.element->load(in[i], self.at(vec, i), ctx);
        ctx.Pop();
    }
}

json DumpArray(const FieldType& self, const void* vec, FieldDumpContext& ctx) {
    json out = json::array();
    for (size_t i = 0; i < self.count(vec); ++i) {
        out.push_back(self.element->dump(self.at(const_cast<void*>(vec), i), ctx));
    }
    return out;
}

// Null leaves the optional empty; any other value makes one element and is loaded into it by the
// element's own descriptor.
void LoadOptional(const FieldType& self, const json& in, void* slot, FieldLoadContext& ctx) {
    self.resize(slot, in.is_null() ? 0 : 1);
    if (!in.is_null()) {
        self.element->load(in, self.at(slot, 0), ctx);
    }
}

json DumpOptional(const FieldType& self, const void* slot, FieldDumpContext& ctx) {
    return self.count(slot) == 0 ? json(nullptr)
                                 : self.element->dump(self.at(const_cast<void*>(slot), 0), ctx);
}

void CopyElements(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx) {
    const size_t n = self.count(src);
    // In place, emptying the holder would destroy the elements to be copied, so each is copied
    // onto itself and the size stays as it is.
    if (dst == src) {
        for (size_t i = 0; i < n; ++i) {
            self.element->copy(self.at(dst, i), self.at(dst, i), ctx);
        }
        return;
    }
    // Emptied first, so that no element keeps state of its own from before.
    self.resize(dst, 0);
    self.resize(dst, n);
    for (size_t i = 0; i < n; ++i) {
        self.element->copy(self.at(dst, i), self.at(const_cast<void*>(src), i), ctx);
    }
}

// Sets the reference to null and queues it by the path or id of a node; which behaviour of that
// node is meant is settled by type when it is resolved.
void LoadBehaviourRef(const FieldType& self, const json& in, void* slot, FieldLoadContext& ctx) {
    const FromBehaviourFn assign = self.fromBehaviour;
    // A null behaviour always fits: it is stored and the call returns true.
    assign(slot, nullptr);
    if (in.is_null()) {
        return;
    }
    if (!in.is_string()) {
        Expected("a behaviour reference (the path or \"#id\" of its node)", in, ctx);
    }
    const std::string ref = in.get<std::string>();
    if (ref.empty()) {
        return;
    }
    ctx.Defer(
        ref,
        [slot, assign](Node* target) {
            for (size_t i = 0; i < target->BehaviourCount(); ++i) {
                // The cast inside assign decides what fits, and it stores only on success. The
                // first fitting behaviour wins; if none fits, the slot stays null and false
                // reports it.
                if (assign(slot, target->BehaviourAt(i))) {
                    return true;
                }
            }
            return false;
        },
        "behaviour of the type the field needs");
}

json DumpBehaviourRef(const FieldType& self, const void* slot, FieldDumpContext& ctx) {
    // The field may point to an interface, so it is cast across to Behaviour to reach its node. An
    // object that is no Behaviour gives null and is written as null.
    const Behaviour* b = self.toBehaviour(slot);
    return b == nullptr ? json(nullptr) : json(ctx.PathOf(&b->GetNode()));
}

// The context maps behaviours by their Behaviour address, so the pointer is cast to that,
// remapped, then cast back to the type of the field.
void CopyBehaviourRef(const FieldType& self, void* dst, const void* src, FieldCopyContext& ctx) {
    Behaviour* b = self.toBehaviour(src);
    self.fromBehaviour(dst, b == nullptr ? nullptr : ctx.Remap(b));
}

}  // namespace Vantry::Platform::FieldTypes

namespace Vantry::Platform {

// Defined here because returning a json by value needs the complete type, and the header has only
// its forward declaration.
nlohmann::json FieldType::dump(const void* value, FieldDumpContext& ctx) const {
    return dumpFn(*this, value, ctx);
}

}  // namespace Vantry::Platform
