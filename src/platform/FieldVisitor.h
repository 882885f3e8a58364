#pragma once

#include <string_view>

namespace Vantry::Platform {

struct FieldType;
template <class T>
const FieldType& FieldTypeOf();

// Walks the scene-data fields of a behaviour, element or record. Each type lists its fields once, in
// `void Fields(FieldVisitor& v)`, as `v.Field("m_speed", m_speed);`; loading, copying and dumping all use
// that one list.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value) {
        OnField(name, &value, FieldTypeOf<T>());
    }

protected:
    virtual void OnField(std::string_view name, void* value, const FieldType& type) = 0;
};

}  // namespace Vantry::Platform
