#include "core/JsonDataSerializer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace Vantry::Core {

using Json = nlohmann::ordered_json;

namespace {

// The shortest decimal text that reads back as the same float, as a double: 0.7f is saved as 0.7, not as
// the double nearest to it (0.699999988079071).
double FloatForText(float value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// The text being written: a string kept longer than what is written so far (doubling as it fills) and cut
// to the written length at the end, so that each piece costs one bounds check and one copy.
class TextOut {
public:
    explicit TextOut(std::string& text) : m_text(text), m_length(text.size()) {}
    ~TextOut() { m_text.resize(m_length); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    void Put(char c) {
        *Room(1) = c;
        ++m_length;
    }
    void Put(std::string_view piece) {
        if (!piece.empty()) {
            std::memcpy(Room(piece.size()), piece.data(), piece.size());
            m_length += piece.size();
        }
    }
    // `piece` in double quotes, with `before` ahead of it and `after` behind it unless they are '\0'.
    void PutQuoted(char before, std::string_view piece, char after) {
        char* p = Room(piece.size() + 4);
        char* const start = p;
        if (before != '\0') {
            *p++ = before;
        }
        *p++ = '"';
        if (!piece.empty()) {
            std::memcpy(p, piece.data(), piece.size());
            p += piece.size();
        }
        *p++ = '"';
        if (after != '\0') {
            *p++ = after;
        }
        m_length += static_cast<size_t>(p - start);
    }

private:
    char* Room(size_t n) {
        if (m_text.size() - m_length < n) {
            // Storage the string already has is taken first.
            m_text.resize(std::max({m_text.capacity(), m_text.size() * 2, m_length + n + 4096}));
        }
        return m_text.data() + m_length;
    }

    std::string& m_text;
    size_t m_length;
};

// Writes a record's text straight into a string, with no tree in between: the bytes the JSON library dumps
// for the same record (compact, keys in declaration order, each key once). Plain strings are copied as they
// are; a string with anything to escape or to check as UTF-8, and every fractional number, is written by
// the library itself, so odd strings and numbers come out exactly as it writes them.
class JsonTextWriter final : public SaveVisitor {
public:
    static void Write(const RecordRef& record, TextOut& out) {
        out.Put('{');
        JsonTextWriter w(out);
        record.walk(record.record, w);
        out.Put('}');
    }

protected:
    void OnBool(std::string_view name, bool& value) override {
        Name(name);
        m_out.Put(value ? std::string_view("true") : std::string_view("false"));
    }
    void OnInt(std::string_view name, int& value) override {
        Name(name);
        Integer(value);
    }
    void OnInt64(std::string_view name, std::int64_t& value) override {
        Name(name);
        Integer(value);
    }
    void OnFloat(std::string_view name, float& value) override {
        // JSON has no NaN or infinity; leaving the key out makes the reader keep the field's default.
        if (std::isfinite(value)) {
            Name(name);
            m_out.Put(Json(FloatForText(value)).dump());
        }
    }
    void OnDouble(std::string_view name, double& value) override {
        if (std::isfinite(value)) {
            Name(name);
            m_out.Put(Json(value).dump());
        }
    }
    void OnString(std::string_view name, std::string& value) override {
        Name(name);
        String(value);
    }
    void OnStrings(std::string_view name, std::vector<std::string>& value) override {
        Name(name);
        m_out.Put('[');
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) {
                m_out.Put(',');
            }
            String(value[i]);
        }
        m_out.Put(']');
    }
    void OnRecord(std::string_view name, const RecordRef& record) override {
        Name(name);
        Write(record, m_out);
    }
    void OnList(std::string_view name, const ListRef& list) override {
        Name(name);
        m_out.Put('[');
        const size_t n = list.size(list.list);
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) {
                m_out.Put(',');
            }
            Write(list.at(list.list, i), m_out);
        }
        m_out.Put(']');
    }

private:
    explicit JsonTextWriter(TextOut& out) : m_out(out) {}

    // Nothing to escape or check: no control character, quote, backslash or byte beyond ASCII. Eight bytes
    // at a time, most strings of a save being names and numbers a few words long.
    static bool IsPlain(std::string_view text) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        const auto below = [](std::uint64_t w, std::uint64_t n) { return (w - kOnes * n) & ~w & kHigh; };
        const char* p = text.data();
        size_t n = text.size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            if (((w & kHigh) | below(w, 0x20) | below(w ^ (kOnes * '"'), 1) | below(w ^ (kOnes * '\\'), 1)) !=
                0) {
                return false;
            }
        }
        for (; n > 0; ++p, --n) {
            const auto b = static_cast<unsigned char>(*p);
            if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') {
                return false;
            }
        }
        return true;
    }
    void Name(std::string_view name) {
        const char comma = m_first ? '\0' : ',';
        m_first = false;
        if (IsPlain(name)) {
            m_out.PutQuoted(comma, name, ':');
            return;
        }
        if (comma != '\0') {
            m_out.Put(comma);
        }
        Escaped(name);
        m_out.Put(':');
    }
    template <class I>
    void Integer(I value) {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof(buf), value);
        m_out.Put(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
    }
    void String(std::string_view text) {
        if (IsPlain(text)) {
            m_out.PutQuoted('\0', text, '\0');
            return;
        }
        Escaped(text);
    }
    // Strings that are not valid UTF-8 are written with replacement characters rather than failing.
    void Escaped(std::string_view text) {
        m_out.Put(Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    TextOut& m_out;
    bool m_first = true;
};

// Fills a record from a JSON object. A value of the wrong kind spoils the smallest record that holds it:
// that record is skipped (a list entry is dropped, a record under a key keeps what it held before) and
// named in `skipped`, and reading goes on with the rest. In the top record only the bad key is skipped. A
// number out of range for its field counts as missing, so the field keeps its default.
class JsonReader final : public SaveVisitor {
public:
    // False, with the reason in `problem`, when the record is spoilt.
    static bool Read(const Json& in, const RecordRef& record, const std::string& where,
                     std::vector<std::string>& skipped, std::string& problem) {
        if (!in.is_object()) {
            problem = (where.empty() ? std::string("the text") : where) + ": expected an object";
            return false;
        }
        JsonReader r(in, where, skipped);
        record.walk(record.record, r);
        problem = r.m_problem;
        return problem.empty();
    }

protected:
    void OnBool(std::string_view name, bool& value) override {
        if (const Json* j = Find(name)) {
            if (!j->is_boolean()) {
                Fail(name, "expected true or false");
                return;
            }
            value = j->get<bool>();
        }
    }
    void OnInt(std::string_view name, int& value) override { ReadInteger(name, value); }
    void OnInt64(std::string_view name, std::int64_t& value) override { ReadInteger(name, value); }
    void OnFloat(std::string_view name, float& value) override {
        double d = 0;
        if (ReadNumber(name, d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
            value = static_cast<float>(d);
        }
    }
    void OnDouble(std::string_view name, double& value) override {
        double d = 0;
        if (ReadNumber(name, d)) {
            value = d;
        }
    }
    void OnString(std::string_view name, std::string& value) override {
        if (const Json* j = Find(name)) {
            if (!j->is_string()) {
                Fail(name, "expected a string");
                return;
            }
            value = j->get<std::string>();
        }
    }
    void OnStrings(std::string_view name, std::vector<std::string>& value) override {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        if (!j->is_array()) {
            Fail(name, "expected an array of strings");
            return;
        }
        std::vector<std::string> out;
        for (const Json& e : *j) {
            if (!e.is_string()) {
                Fail(name, "expected an array of strings");
                return;
            }
            out.push_back(e.get<std::string>());
        }
        value = std::move(out);
    }
    void OnRecord(std::string_view name, const RecordRef& record) override {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        const std::shared_ptr<void> before = record.snapshot(record.record);
        std::string why;
        if (!Read(*j, record, Path(name), m_skipped, why)) {
            record.restore(record.record, before.get());
            m_skipped.push_back(Path(name) + " (" + why + ")");
        }
    }
    void OnList(std::string_view name, const ListRef& list) override {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        if (!j->is_array()) {
            Fail(name, "expected an array");
            return;
        }
        list.resize(list.list, j->size());
        size_t kept = 0;
        for (size_t i = 0; i < j->size(); ++i) {
            const std::string entry = Path(name) + "[" + std::to_string(i) + "]";
            std::string why;
            if (Read((*j)[i], list.at(list.list, kept), entry, m_skipped, why)) {
                ++kept;
            } else {
                list.erase(list.list, kept);
                m_skipped.push_back(entry + " (" + why + ")");
            }
        }
    }

private:
    JsonReader(const Json& in, std::string where, std::vector<std::string>& skipped)
        : m_in(in), m_where(std::move(where)), m_skipped(skipped) {}

    bool IsTop() const { return m_where.empty(); }
    const Json* Find(std::string_view name) const {
        if (!m_problem.empty()) {
            return nullptr;
        }
        const auto it = m_in.find(std::string(name));
        return it == m_in.end() ? nullptr : &*it;
    }
    std::string Path(std::string_view name) const {
        return m_where.empty() ? std::string(name) : m_where + "." + std::string(name);
    }
    void Fail(std::string_view name, const char* what) {
        if (IsTop()) {
            // The file itself is never skipped whole: only this key, which keeps its default.
            m_skipped.push_back(Path(name) + " (" + what + ")");
            return;
        }
        m_problem = Path(name) + ": " + what;
    }

    // True with a finite value; false when the key is missing or the number unusable.
    bool ReadNumber(std::string_view name, double& out) {
        const Json* j = Find(name);
        if (j == nullptr || Platform::JsonInput::IsTooLarge(*j)) {
            return false;
        }
        if (!j->is_number()) {
            Fail(name, "expected a number");
            return false;
        }
        out = j->get<double>();
        return std::isfinite(out);
    }
    template <class I>
    void ReadInteger(std::string_view name, I& value) {
        const Json* j = Find(name);
        if (j == nullptr || Platform::JsonInput::IsTooLarge(*j)) {
            return;
        }
        if (!j->is_number()) {
            Fail(name, "expected a number");
            return;
        }
        if (j->is_number_unsigned()) {
            const auto u = j->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                value = static_cast<I>(u);
            }
        } else if (j->is_number_integer()) {
            const auto s = j->get<std::int64_t>();
            if (s >= std::numeric_limits<I>::min() && s <= std::numeric_limits<I>::max()) {
                value = static_cast<I>(s);
            }
        } else {
            // 3.0 is taken as 3; 2.5, 1e30 and the like are not integers of this field.
            const double d = j->get<double>();
            if (std::isfinite(d) && d == std::trunc(d) &&
                d >= static_cast<double>(std::numeric_limits<I>::min()) &&
                d < -static_cast<double>(std::numeric_limits<I>::min())) {
                value = static_cast<I>(d);
            }
        }
    }

    const Json& m_in;
    std::string m_where;
    std::vector<std::string>& m_skipped;
    std::string m_problem;
};

}  // namespace

JsonDataSerializer::JsonDataSerializer(Platform::Storage& storage) : m_storage(storage) {
    // Made when the save files are first loaded: what an earlier run broke off goes before anything is read.
    m_storage.RemoveStaleTemporaries();
}

std::string JsonDataSerializer::WriteText(const SaveVisitor::RecordRef& record) {
    std::string out;
    WriteTextInto(record, out);
    return out;
}

void JsonDataSerializer::WriteTextInto(const SaveVisitor::RecordRef& record, std::string& out) {
    out.clear();
    TextOut text(out);
    JsonTextWriter::Write(record, text);
}

bool JsonDataSerializer::ReadText(const std::string& text, const SaveVisitor::RecordRef& record,
                                  std::string* problem, std::vector<std::string>* skipped) {
    Json doc;
    std::string why;
    std::vector<std::string> bad;
    if (Platform::JsonInput::Parse(text, doc, why)) {
        JsonReader::Read(doc, record, "", bad, why);
    }
    if (problem != nullptr) {
        *problem = why;
    }
    if (skipped != nullptr) {
        *skipped = std::move(bad);
    }
    return why.empty();
}

bool JsonDataSerializer::Exists(const std::string& path) const {
    return m_storage.Exists(path);
}

void JsonDataSerializer::Delete(const std::string& path) {
    m_written.erase(path);
    std::error_code ec;
    std::filesystem::remove(m_storage.PathOf(path), ec);
}

bool JsonDataSerializer::SaveRecordTo(const SaveVisitor::RecordRef& record, const std::string& path) {
    if (std::find(m_heldBack.begin(), m_heldBack.end(), path) != m_heldBack.end()) {
        return false;
    }
    WriteTextInto(record, m_text);
    // A file this run wrote (and flushed) that still holds these very bytes is left as it is: writing it
    // again would cost two flushes to disk for nothing.
    const auto last = m_written.find(path);
    if (last != m_written.end() && last->second == m_text && m_storage.Holds(path, m_text)) {
        return true;
    }
    const auto failing = std::find(m_failingWrites.begin(), m_failingWrites.end(), path);
    if (!m_storage.Write(path, m_text)) {
        m_written.erase(path);
        // A full disk fails every save; once is enough to tell.
        if (failing == m_failingWrites.end()) {
            Platform::Log::Warning("save file " + m_storage.PathOf(path).string() +
                                   " could not be written; the previous file is kept");
            m_failingWrites.push_back(path);
        }
        return false;
    }
    if (failing != m_failingWrites.end()) {
        Platform::Log::Info("save file " + m_storage.PathOf(path).string() + " is written again");
        m_failingWrites.erase(failing);
    }
    m_written[path].swap(m_text);
    return true;
}

bool JsonDataSerializer::LoadRecordFrom(const SaveVisitor::RecordRef& record, const std::string& path) {
    if (!m_storage.Exists(path)) {
        return false;
    }
    const std::string shown = m_storage.PathOf(path).string();
    const std::optional<std::string> text = m_storage.Read(path);
    std::string problem = "cannot be read";
    std::vector<std::string> skipped;
    const bool read = text.has_value() && ReadText(*text, record, &problem, &skipped);
    if (read && skipped.empty()) {
        return true;
    }
    for (const std::string& s : skipped) {
        Platform::Log::Warning("save file " + shown + ": skipped " + s);
    }
    // A bad file must neither stop the game nor be overwritten by what is written next.
    const std::optional<std::string> aside = m_storage.SetAside(path);
    if (!aside) {
        Platform::Log::Warning(
            "save file " + shown + (read ? " is damaged" : " is unreadable (" + problem + ")") +
            " and could not be set aside; " + (read ? "what could be read is used" : "defaults used") +
            " and the file left as it is");
        m_heldBack.push_back(path);
        return read;
    }
    const std::string kept = m_storage.PathOf(*aside).string();
    if (!read) {
        Platform::Log::Warning("save file " + shown + " is unreadable (" + problem + "); kept as " + kept +
                               ", defaults used");
        return false;
    }
    Platform::Log::Warning("save file " + shown + " is damaged; kept as " + kept + ", the rest of it loaded");
    // Written back at once: what could be read must not wait for the next save to be safe.
    SaveRecordTo(record, path);
    return true;
}

}  // namespace Vantry::Core
