/*
 * Checks loading, copying and dumping of an optional record through the type description that
 * FieldTypeOf builds from a struct's Fields method. Holder wraps an optional Pattern, and Load
 * turns JSON text into a Holder for the tests to compare, copy or dump again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/FieldCopyContext.h"
#include "platform/FieldDumpContext.h"
#include "platform/FieldLoadContext.h"
#include "platform/FieldType.h"
#include "platform/OptionalField.h"
#include "platform/SceneDataError.h"

namespace Vantry::Platform {
namespace {

struct Pattern {
    std::string m_id;
    int m_count = 0;
    void Fields(FieldVisitor& v) {
        v.Field("m_id", m_id);
        v.Field("m_count", m_count);
    }
};

struct Holder {
    std::optional<Pattern> m_pattern;
    void Fields(FieldVisitor& v) { v.Field("m_pattern", m_pattern); }
};

// The holder starts without a pattern, so a key left out of the text leaves it that way.
Holder Load(const char* text) {
    Holder h;
    FieldLoadContext ctx("test.json", nullptr, nullptr);
    FieldTypeOf<Holder>().load(nlohmann::json::parse(text), &h, ctx);
    return h;
}

TEST(FieldTypeTest, OptionalIsNoneOnlyWhenLeftOutOrNull) {
    EXPECT_FALSE(Load("{}").m_pattern.has_value());
    EXPECT_FALSE(Load(R"({"m_pattern": null})").m_pattern.has_value());
    // An empty record is a pattern all the same.
    ASSERT_TRUE(Load(R"({"m_pattern": {}})").m_pattern.has_value());
    const Holder full = Load(R"({"m_pattern": {"m_id": "a", "m_count": 3}})");
    ASSERT_TRUE(full.m_pattern.has_value());
    EXPECT_EQ(full.m_pattern->m_id, "a");
    EXPECT_EQ(full.m_pattern->m_count, 3);
    // A present record is still checked field by field: text where the int belongs throws.
    EXPECT_THROW(Load(R"({"m_pattern": {"m_count": "x"}})"), SceneDataError);
}

TEST(FieldTypeTest, OptionalCopiesAndDumpsWhatIsThere) {
    Holder src = Load(R"({"m_pattern": {"m_id": "a", "m_count": 3}})");
    Holder dst = Load("{}");
    FieldCopyContext copy;
    FieldTypeOf<Holder>().copy(&dst, &src, copy);
    ASSERT_TRUE(dst.m_pattern.has_value());
    EXPECT_EQ(dst.m_pattern->m_id, "a");

    Holder none;
    // dst holds a pattern from the copy above, so this shows that copying none clears the target
    // instead of leaving the old value.
    FieldTypeOf<Holder>().copy(&dst, &none, copy);
    EXPECT_FALSE(dst.m_pattern.has_value());

    FieldDumpContext dump;
    EXPECT_EQ(FieldTypeOf<Holder>().dump(&src, dump),
              nlohmann::json::parse(R"({"m_pattern": {"m_id": "a", "m_count": 3}})"));
    // None is written as an explicit null, which loads back as none.
    EXPECT_EQ(FieldTypeOf<Holder>().dump(&none, dump), nlohmann::json::parse(R"({"m_pattern": null})"));
}

}  // namespace
}  // namespace Vantry::Platform
