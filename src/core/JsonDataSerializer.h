#pragma once

#include <string>
#include <vector>

#include "core/IDataSerializer.h"

namespace Vantry::Platform {
class Storage;
}

namespace Vantry::Core {

// Save records as compact JSON (UTF-8, no byte-order mark), keys in declaration order. Reading ignores keys
// the record does not have and keeps defaults for keys the text lacks; a number that is out of range for its
// field counts as missing. A value of the wrong kind makes the whole text unreadable: such a file is moved
// aside to NAME.corrupt, and when even that fails it is left alone and not written over in this run.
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
    // Fills `data` from text; false (with the reason in `problem`) when the text is not such a record, in
    // which case `data` may be partly filled.
    template <SaveRecord T>
    static bool FromText(const std::string& text, T& data, std::string* problem = nullptr) {
        return ReadText(text, SaveVisitor::RecordRef::Of(data), problem);
    }

protected:
    bool SaveRecordTo(const SaveVisitor::RecordRef& record, const std::string& path) override;
    bool LoadRecordFrom(const SaveVisitor::RecordRef& record, const std::string& path) override;

private:
    static std::string WriteText(const SaveVisitor::RecordRef& record);
    static bool ReadText(const std::string& text, const SaveVisitor::RecordRef& record, std::string* problem);

    Platform::Storage& m_storage;
    // Unreadable files that could not be set aside: never written over, so nothing is lost.
    std::vector<std::string> m_heldBack;
};

}  // namespace Vantry::Core
