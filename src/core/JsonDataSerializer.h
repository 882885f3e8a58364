#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/IDataSerializer.h"

namespace Vantry::Platform {
class Storage;
}

namespace Vantry::Core {

// Save records as compact JSON (UTF-8, no byte-order mark), keys in declaration order. Reading ignores keys
// the record does not have and keeps defaults for keys the text lacks; a number that is out of range for its
// field (too large for a double included) counts as missing. A value of the wrong kind skips the smallest
// record that holds it (an entry of a list, a record under a key; in the top record just the key), with a
// warning naming it, and the rest is read. A damaged file is moved aside (see `Storage::SetAside`) and what
// could be read is written in its place; a file that is not JSON, or nested too deep, is set aside whole and
// the defaults are used. When setting aside fails the file is left alone and not written over in this run.
class JsonDataSerializer : public IDataSerializer {
public:
    explicit JsonDataSerializer(Platform::Storage& storage);

    bool Exists(const std::string& path) const override;
    void Delete(const std::string& path) override;

    // The text a record is saved as.
    template <SaveRecord T>
    static std::string ToText(const T& data) {
        return WriteText(SaveVisitor::RecordRef::Of(const_cast<T&>(data)));
    }
    // Fills `data` from text; false (with the reason in `problem`) when the text is not JSON or not an
    // object. Otherwise true, every skipped record named in `skipped`.
    template <SaveRecord T>
    static bool FromText(const std::string& text, T& data, std::string* problem = nullptr,
                         std::vector<std::string>* skipped = nullptr) {
        return ReadText(text, SaveVisitor::RecordRef::Of(data), problem, skipped);
    }

protected:
    bool SaveRecordTo(const SaveVisitor::RecordRef& record, const std::string& path) override;
    bool LoadRecordFrom(const SaveVisitor::RecordRef& record, const std::string& path) override;

private:
    static std::string WriteText(const SaveVisitor::RecordRef& record);
    // The same into `out`, emptied first; its storage is used again.
    static void WriteTextInto(const SaveVisitor::RecordRef& record, std::string& out);
    static bool ReadText(const std::string& text, const SaveVisitor::RecordRef& record, std::string* problem,
                         std::vector<std::string>* skipped);

    Platform::Storage& m_storage;
    // Unreadable files that could not be set aside: never written over, so nothing is lost.
    std::vector<std::string> m_heldBack;
    // Files whose last write failed: told once until a write succeeds again.
    std::vector<std::string> m_failingWrites;
    // The text last written to each file by this run.
    std::map<std::string, std::string> m_written;
    // Where the next save's text is made: the storage of the text it replaces, so a save allocates nothing.
    std::string m_text;
};

}  // namespace Vantry::Core
