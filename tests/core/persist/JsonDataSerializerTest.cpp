#include <gtest/gtest.h>
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/JsonDataSerializer.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace Vantry::Core {
namespace {

struct Inner {
    std::string name = "none";
    int count = 7;
    void Keys(SaveVisitor& v) {
        v.Key("name", name);
        v.Key("count", count);
    }
};

struct Sample {
    bool flag = false;
    int n = 5;
    std::int64_t big = 9;
    float f = 0.5f;
    double d = 2.5;
    std::string s = "hi";
    std::vector<std::string> tags;
    Inner inner;
    std::vector<Inner> list;
    void Keys(SaveVisitor& v) {
        v.Key("flag", flag);
        v.Key("n", n);
        v.Key("big", big);
        v.Key("f", f);
        v.Key("d", d);
        v.Key("s", s);
        v.Key("tags", tags);
        v.Key("inner", inner);
        v.Key("list", list);
    }
};

const char* const kSampleText =
    R"({"flag":false,"n":5,"big":9,"f":0.5,"d":2.5,"s":"hi","tags":[],"inner":{"name":"none","count":7},"list":[]})";

TEST(JsonDataSerializerTest, WritesCompactKeysInDeclarationOrder) {
    EXPECT_EQ(JsonDataSerializer::ToText(Sample{}), kSampleText);
    Sample s;
    s.f = 0.7f;
    s.s = "Caf\xC3\xA9";
    s.tags = {"a", "b"};
    s.list.resize(2);
    s.list[1].name = "second";
    EXPECT_EQ(
        JsonDataSerializer::ToText(s),
        R"({"flag":false,"n":5,"big":9,"f":0.7,"d":2.5,"s":"Café","tags":["a","b"],)"
        R"("inner":{"name":"none","count":7},"list":[{"name":"none","count":7},{"name":"second","count":7}]})");
}

// The text is written straight out, without the JSON library's tree; it must be the library's bytes for the
// same data all the same, odd strings and numbers included.
TEST(JsonDataSerializerTest, WritesTheBytesTheJsonLibraryWrites) {
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* what;
        std::string text;
        float f;
        double d;
        int n;
        std::int64_t big;
    };
    const Case cases[] = {
        {"plain", "sponge_1", 0.7f, 2.5, 0, 0},
        {"empty", "", 0.0f, -0.0, -1, -1},
        {"quotes and backslashes", "a\"b\\c\"", 1e-45f, 1e300, std::numeric_limits<int>::min(),
         std::numeric_limits<std::int64_t>::min()},
        {"control characters", std::string("\b\f\n\r\t\x01\x1f\x7f", 8) + std::string(1, '\0') + "x", 3.4e38f,
         -1e-300, std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::max()},
        {"UTF-8", "Caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\xA7\xBD", 100.0f, 1.0, 42, 1700000000},
        {"broken UTF-8", "a\xC3(b\xE2\x9C\xFF\xF0\x9F\xA7", 0.1f, 0.1, 7, 7},
        {"cut in a character", "end\xE2\x9C", 16777216.0f, 123456789.125, 1, 2},
        {"slash and braces", "/{}[]:,", -2.5f, 5e-324, -7, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample s;
        s.s = c.text;
        s.f = c.f;
        s.d = c.d;
        s.n = c.n;
        s.big = c.big;
        s.tags = {c.text, "plain", c.text};
        s.inner.name = c.text;
        s.list.resize(2);
        s.list[0].name = c.text;
        Json expected;
        expected["flag"] = s.flag;
        expected["n"] = s.n;
        expected["big"] = s.big;
        // A float is written as the shortest decimal that reads back as it.
        char shortest[64];
        *std::to_chars(shortest, shortest + sizeof(shortest), s.f).ptr = '\0';
        expected["f"] = std::strtod(shortest, nullptr);
        expected["d"] = s.d;
        expected["s"] = s.s;
        expected["tags"] = s.tags;
        expected["inner"] = {{"name", s.inner.name}, {"count", s.inner.count}};
        expected["list"] = Json::array();
        for (const Inner& i : s.list) {
            expected["list"].push_back({{"name", i.name}, {"count", i.count}});
        }
        EXPECT_EQ(JsonDataSerializer::ToText(s),
                  expected.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

// Strings are searched for what needs escaping eight bytes at a time: such a byte at any place of a string
// of a few words, in a full word or in the bytes after the last one, must still send it through the library.
TEST(JsonDataSerializerTest, EveryByteToEscapeIsFoundWhereverItStands) {
    using Json = nlohmann::ordered_json;
    const char odd[] = {'\0', '\x01', '\x1f', '"', '\\', '\x7f', '\x80', '\xC3', '\xff', ' ', '~'};
    for (size_t length : {1, 7, 8, 9, 16, 17, 23}) {
        for (size_t at = 0; at < length; ++at) {
            for (const char c : odd) {
                Inner record;
                record.name = std::string(length, 'a');
                record.name[at] = c;
                const Json expected = {{"name", record.name}, {"count", record.count}};
                ASSERT_EQ(JsonDataSerializer::ToText(record),
                          expected.dump(-1, ' ', false, Json::error_handler_t::replace))
                    << "length " << length << ", byte " << static_cast<int>(static_cast<unsigned char>(c))
                    << " at " << at;
            }
        }
    }
}

TEST(JsonDataSerializerTest, ReadsBackWhatItWrites) {
    Sample s;
    s.flag = true;
    s.n = -2147483647 - 1;
    s.big = 1234567890123LL;
    s.f = 0.1f;
    s.d = 1.0 / 3.0;
    s.tags = {"x"};
    s.inner.count = 0;
    s.list.resize(3);
    s.list[2].name = "\"quoted\"\n";
    Sample back;
    ASSERT_TRUE(JsonDataSerializer::FromText(JsonDataSerializer::ToText(s), back));
    EXPECT_EQ(JsonDataSerializer::ToText(back), JsonDataSerializer::ToText(s));
    EXPECT_EQ(back.f, 0.1f);
    EXPECT_EQ(back.d, 1.0 / 3.0);
    EXPECT_EQ(back.list[2].name, "\"quoted\"\n");
}

TEST(JsonDataSerializerTest, UnknownKeysIgnoredMissingKeysKeepDefaults) {
    Sample s;
    ASSERT_TRUE(JsonDataSerializer::FromText(
        R"({"zzz":[1,{"a":null}],"n":11,"inner":{"count":3,"other":"x"},"list":[{},{"name":"b"}]})", s));
    EXPECT_EQ(s.n, 11);
    EXPECT_EQ(s.s, "hi");
    EXPECT_EQ(s.inner.name, "none");
    EXPECT_EQ(s.inner.count, 3);
    ASSERT_EQ(s.list.size(), 2u);
    EXPECT_EQ(s.list[0].name, "none");
    EXPECT_EQ(s.list[1].name, "b");
    EXPECT_EQ(s.list[1].count, 7);
}

struct NumberCase {
    const char* text;
    int n;
    std::int64_t big;
    float f;
};

// Numbers that do not fit their field count as missing: the default stays and the rest still loads.
const NumberCase kNumberCases[] = {
    {R"({"n":3000000000})", 5, 9, 0.5f},
    {R"({"n":-2147483649})", 5, 9, 0.5f},
    {R"({"n":2.5})", 5, 9, 0.5f},
    {R"({"n":3.0})", 3, 9, 0.5f},
    {R"({"n":1e30})", 5, 9, 0.5f},
    {R"({"n":-2147483648})", -2147483647 - 1, 9, 0.5f},
    {R"({"big":18446744073709551615})", 5, 9, 0.5f},
    {R"({"big":-9223372036854775808})", 5, std::numeric_limits<std::int64_t>::min(), 0.5f},
    {R"({"f":1e300,"n":1})", 1, 9, 0.5f},
    {R"({"f":-3})", 5, 9, -3.0f},
    // Too large for a double, which the JSON parser itself refuses.
    {R"({"f":1e400,"n":2})", 2, 9, 0.5f},
    {R"({"n":-1e400,"big":1E+999,"f":2})", 5, 9, 2.0f},
};

TEST(JsonDataSerializerTest, OutOfRangeNumbersCountAsMissing) {
    for (const NumberCase& c : kNumberCases) {
        Sample s;
        std::string problem;
        EXPECT_TRUE(JsonDataSerializer::FromText(c.text, s, &problem)) << c.text << ": " << problem;
        EXPECT_EQ(s.n, c.n) << c.text;
        EXPECT_EQ(s.big, c.big) << c.text;
        EXPECT_EQ(s.f, c.f) << c.text;
        EXPECT_TRUE(std::isfinite(s.d)) << c.text;
    }
}

struct WrongCase {
    const char* text;
    const char* where;
};

// Text that holds no record at all: nothing is read.
const WrongCase kWrongCases[] = {
    {R"([])", "the text:"}, {R"("text")", "the text:"},         {R"({"n":1)", "not valid JSON"},
    {"", "not valid JSON"}, {R"({"n":NaN})", "not valid JSON"},
};

TEST(JsonDataSerializerTest, TextThatIsNoRecordIsUnreadable) {
    for (const WrongCase& c : kWrongCases) {
        Sample s;
        std::string problem;
        EXPECT_FALSE(JsonDataSerializer::FromText(c.text, s, &problem)) << c.text;
        EXPECT_NE(problem.find(c.where), std::string::npos) << c.text << " gave " << problem;
    }
}

struct SkipCase {
    const char* text;
    // What is named as skipped, and the record read back.
    std::vector<std::string> skipped;
    const char* readBack;
};

// A value of the wrong kind skips the smallest record around it (only the key, at the top); the rest loads.
const SkipCase kSkipCases[] = {
    {R"({"n":"5","s":"kept"})", {"n (expected a number)"}, R"("n":5,"big":9,"f":0.5,"d":2.5,"s":"kept")"},
    {R"({"flag":1,"n":1})", {"flag (expected true or false)"}, R"({"flag":false,"n":1,)"},
    {R"({"s":null,"n":1})", {"s (expected a string)"}, R"("n":1,"big":9,"f":0.5,"d":2.5,"s":"hi")"},
    {R"({"f":"0.5","n":1})", {"f (expected a number)"}, R"("f":0.5,)"},
    {R"({"tags":[1],"n":1})", {"tags (expected an array of strings)"}, R"("n":1,)"},
    {R"({"tags":"a"})", {"tags (expected an array of strings)"}, R"("tags":[])"},
    {R"({"inner":[],"n":1})", {"inner (inner: expected an object)"}, R"("inner":{"name":"none","count":7})"},
    // The inner record is left as it was, the name read before the bad count included.
    {R"({"inner":{"name":"x","count":"x"},"n":1})",
     {"inner (inner.count: expected a number)"},
     R"("n":1,"big":9,"f":0.5,"d":2.5,"s":"hi","tags":[],"inner":{"name":"none","count":7})"},
    {R"({"list":{},"n":1})", {"list (expected an array)"}, R"("n":1,)"},
    {R"({"list":[{"name":"a"},7,{"name":5},{"name":"d"}]})",
     {"list[1] (list[1]: expected an object)", "list[2] (list[2].name: expected a string)"},
     R"("list":[{"name":"a","count":7},{"name":"d","count":7}])"},
};

TEST(JsonDataSerializerTest, AValueOfTheWrongKindSkipsOnlyTheRecordAroundIt) {
    for (const SkipCase& c : kSkipCases) {
        Sample s;
        std::string problem;
        std::vector<std::string> skipped;
        EXPECT_TRUE(JsonDataSerializer::FromText(c.text, s, &problem, &skipped)) << c.text << ": " << problem;
        EXPECT_EQ(skipped, c.skipped) << c.text;
        const std::string back = JsonDataSerializer::ToText(s);
        EXPECT_NE(back.find(c.readBack), std::string::npos) << c.text << " read back as " << back;
    }
}

TEST(JsonDataSerializerTest, NestingBeyondTheLimitIsUnreadableWithoutReachingTheParser) {
    // A few hundred thousand levels, then another key: once a crash at every start.
    const size_t levels = 300000;
    std::string deep =
        R"({"n":1,"tags":)" + std::string(levels, '[') + std::string(levels, ']') + R"(,"s":"x"})";
    Sample s;
    std::string problem;
    EXPECT_FALSE(JsonDataSerializer::FromText(deep, s, &problem));
    EXPECT_NE(problem.find("nested deeper than 256 levels"), std::string::npos) << problem;
    // At the limit it is still read.
    const std::string atLimit = R"({"n":1,"zzz":)" + std::string(255, '[') + std::string(255, ']') + "}";
    EXPECT_TRUE(JsonDataSerializer::FromText(atLimit, s, &problem)) << problem;
    EXPECT_EQ(s.n, 1);
}

TEST(JsonDataSerializerTest, NeverWritesNaNOrInfinity) {
    Sample s;
    s.f = std::numeric_limits<float>::quiet_NaN();
    s.d = -std::numeric_limits<double>::infinity();
    const std::string text = JsonDataSerializer::ToText(s);
    EXPECT_EQ(text.find("\"f\""), std::string::npos) << text;
    EXPECT_EQ(text.find("\"d\""), std::string::npos) << text;
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    Sample back;
    ASSERT_TRUE(JsonDataSerializer::FromText(text, back));
    EXPECT_EQ(back.f, 0.5f);
    EXPECT_EQ(back.d, 2.5);
}

class JsonFileTest : public ::testing::Test {
protected:
    JsonFileTest()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("scour-json-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          m_storage((std::filesystem::remove_all(m_folder), m_folder)),
          m_serializer(m_storage) {}
    ~JsonFileTest() override {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    std::string Read(const std::string& name) const { return m_storage.Read(name).value_or("<none>"); }

    Platform::LogSink m_log{false};
    std::filesystem::path m_folder;
    Platform::Storage m_storage;
    JsonDataSerializer m_serializer;
};

TEST_F(JsonFileTest, SaveLoadExistsDelete) {
    EXPECT_FALSE(m_serializer.Exists("a.txt"));
    EXPECT_FALSE(m_serializer.Load<Sample>("a.txt").has_value());
    EXPECT_TRUE(m_log.Lines().empty());
    Sample s;
    s.n = 42;
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_TRUE(m_serializer.Exists("a.txt"));
    const std::string text = Read("a.txt");
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.front(), '{');
    const auto back = m_serializer.Load<Sample>("a.txt");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->n, 42);
    m_serializer.Delete("a.txt");
    EXPECT_FALSE(m_serializer.Exists("a.txt"));
    m_serializer.Delete("a.txt");
    m_serializer.Delete("never.txt");
    EXPECT_FALSE(m_serializer.Exists("never.txt"));
}

TEST_F(JsonFileTest, AFileWithAByteOrderMarkStillLoads) {
    ASSERT_TRUE(m_storage.Write("bom.txt", "\xEF\xBB\xBF{\"n\":8}"));
    const auto back = m_serializer.Load<Sample>("bom.txt");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->n, 8);
}

TEST_F(JsonFileTest, AnUnreadableFileIsSetAsideWithOneLine) {
    ASSERT_TRUE(m_storage.Write("b.txt", R"({"n":five})"));
    EXPECT_FALSE(m_serializer.Load<Sample>("b.txt").has_value());
    EXPECT_FALSE(m_serializer.Exists("b.txt"));
    EXPECT_EQ(Read("b.txt.corrupt.1"), R"({"n":five})");
    ASSERT_EQ(m_log.Lines().size(), 1u);
    EXPECT_EQ(m_log.Lines()[0].level, Platform::LogLevel::Warning);
    EXPECT_NE(m_log.Lines()[0].text.find(m_storage.PathOf("b.txt").string()), std::string::npos);
    EXPECT_NE(m_log.Lines()[0].text.find("not valid JSON"), std::string::npos) << m_log.Lines()[0].text;
    EXPECT_NE(m_log.Lines()[0].text.find("b.txt.corrupt.1"), std::string::npos) << m_log.Lines()[0].text;
}

// What can be read is used and written back at once; the damaged file is kept beside it, and each bad part
// is named.
TEST_F(JsonFileTest, ADamagedFileLoadsWhatItCanAndIsKeptAside) {
    const std::string damaged = R"({"n":"five","s":"kept","list":[{"name":3},{"name":"b"}]})";
    ASSERT_TRUE(m_storage.Write("d.txt", damaged));
    const auto back = m_serializer.Load<Sample>("d.txt");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->n, 5);
    EXPECT_EQ(back->s, "kept");
    ASSERT_EQ(back->list.size(), 1u);
    EXPECT_EQ(back->list[0].name, "b");
    EXPECT_EQ(Read("d.txt.corrupt.1"), damaged);
    EXPECT_EQ(Read("d.txt"), JsonDataSerializer::ToText(*back));
    const std::string shown = m_storage.PathOf("d.txt").string();
    std::vector<std::string> lines;
    for (const auto& l : m_log.Lines()) {
        EXPECT_EQ(l.level, Platform::LogLevel::Warning);
        lines.push_back(l.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "save file " + shown + ": skipped n (expected a number)",
                         "save file " + shown + ": skipped list[0] (list[0].name: expected a string)",
                         "save file " + shown + " is damaged; kept as " + shown +
                             ".corrupt.1, the rest of it loaded"}));
    // A second damaged file keeps the first.
    ASSERT_TRUE(m_storage.Write("d.txt", "{"));
    EXPECT_FALSE(m_serializer.Load<Sample>("d.txt").has_value());
    EXPECT_EQ(Read("d.txt.corrupt.1"), "{");
    EXPECT_EQ(Read("d.txt.corrupt.2"), damaged);
}

// A save that would write exactly what the file holds, written by this run, leaves the file alone; every
// other save writes, a file changed or removed behind the game's back included.
TEST_F(JsonFileTest, ASaveOfWhatTheFileHoldsWritesNothingAndEveryOtherSaveWrites) {
    // Every write makes a new file and renames it over the old one: the same file means nothing was written.
    const auto file = [&] {
        struct stat st {};
        return ::stat(m_storage.PathOf("a.txt").c_str(), &st) == 0 ? st.st_ino : 0;
    };
    Sample s;
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    const auto first = file();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_EQ(file(), first);
    EXPECT_EQ(Read("a.txt"), JsonDataSerializer::ToText(s));

    s.n = 6;
    const std::string text = JsonDataSerializer::ToText(s);
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_NE(file(), first);
    EXPECT_EQ(Read("a.txt"), text);

    // Changed in place, its length kept.
    {
        std::string other = text;
        other[other.find('6')] = '7';
        std::ofstream(m_folder / "a.txt", std::ios::binary | std::ios::trunc) << other;
    }
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_EQ(Read("a.txt"), text);
    // Removed, by someone else or through the serializer.
    std::filesystem::remove(m_folder / "a.txt");
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_EQ(Read("a.txt"), text);
    m_serializer.Delete("a.txt");
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_EQ(Read("a.txt"), text);
    // Replaced by a link to a file of the same bytes: made a file of its own again.
    std::filesystem::rename(m_folder / "a.txt", m_folder / "elsewhere.txt");
    std::filesystem::create_symlink(m_folder / "elsewhere.txt", m_folder / "a.txt");
    ASSERT_TRUE(m_serializer.Save(s, "a.txt"));
    EXPECT_FALSE(std::filesystem::is_symlink(m_folder / "a.txt"));
    EXPECT_EQ(Read("a.txt"), text);
    // Another run writes the file at its first save, whatever the file holds.
    const auto before = file();
    JsonDataSerializer next(m_storage);
    ASSERT_TRUE(next.Save(s, "a.txt"));
    EXPECT_NE(file(), before);
    EXPECT_EQ(Read("a.txt"), text);
}

// When the bad file cannot even be moved aside it is left untouched: saves to it are refused for the run.
TEST_F(JsonFileTest, AFileThatCannotBeSetAsideIsNeverOverwritten) {
    ASSERT_TRUE(m_storage.Write("c.txt", "garbage"));
    // Every place a kept file moves to holds a folder that is not ours.
    for (int n = 1; n <= Platform::Storage::kKeptCorrupt; ++n) {
        std::filesystem::create_directories(m_folder / ("c.txt.corrupt." + std::to_string(n)) / "occupied");
    }
    EXPECT_FALSE(m_serializer.Load<Sample>("c.txt").has_value());
    EXPECT_FALSE(m_serializer.Save(Sample{}, "c.txt"));
    EXPECT_EQ(Read("c.txt"), "garbage");
    ASSERT_EQ(m_log.Lines().size(), 1u);
    EXPECT_NE(m_log.Lines()[0].text.find("could not be set aside"), std::string::npos);
    EXPECT_TRUE(m_serializer.Save(Sample{}, "other.txt"));
}

}  // namespace
}  // namespace Vantry::Core
