#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantry::Core {

class SaveVisitor;

// A save record lists its keys once, in declaration order, in `void Keys(SaveVisitor& v)`:
// `v.Key("m_soundVolume", m_soundVolume);`. Reading and writing a file both walk that one list.
template <class T>
concept SaveRecord = std::is_default_constructible_v<T> && requires(T& t, SaveVisitor& v) {
    t.Keys(v);
};

// Walks the saved keys of a record. The serializer behind `IDataSerializer` decides what a key turns into.
class SaveVisitor {
public:
    // A record whose type is known only to the walk function.
    struct RecordRef {
        void* record;
        void (*walk)(void* record, SaveVisitor& v);
        // A copy of the record as it is, and putting such a copy back: a reader that gives up on a record
        // half way leaves it as it was.
        std::shared_ptr<void> (*snapshot)(const void* record);
        void (*restore)(void* record, const void* snapshot);

        template <SaveRecord R>
        static RecordRef Of(R& r) {
            return {&r, [](void* p, SaveVisitor& v) { static_cast<R*>(p)->Keys(v); },
                    [](const void* p) -> std::shared_ptr<void> {
                        return std::make_shared<R>(*static_cast<const R*>(p));
                    },
                    [](void* p, const void* s) { *static_cast<R*>(p) = *static_cast<const R*>(s); }};
        }
    };
    // A list of records: size, resize (emptied first, so every entry is a default record), access by index
    // and removal of one entry.
    struct ListRef {
        void* list;
        size_t (*size)(const void* list);
        void (*resize)(void* list, size_t n);
        RecordRef (*at)(void* list, size_t i);
        void (*erase)(void* list, size_t i);
    };

    virtual ~SaveVisitor() = default;

    void Key(std::string_view name, bool& value) { OnBool(name, value); }
    void Key(std::string_view name, int& value) { OnInt(name, value); }
    void Key(std::string_view name, std::int64_t& value) { OnInt64(name, value); }
    void Key(std::string_view name, float& value) { OnFloat(name, value); }
    void Key(std::string_view name, double& value) { OnDouble(name, value); }
    void Key(std::string_view name, std::string& value) { OnString(name, value); }
    void Key(std::string_view name, std::vector<std::string>& value) { OnStrings(name, value); }

    template <SaveRecord R>
    void Key(std::string_view name, R& record) {
        OnRecord(name, RecordRef::Of(record));
    }
    template <SaveRecord R>
    void Key(std::string_view name, std::vector<R>& list) {
        OnList(name,
               ListRef{&list, [](const void* l) { return static_cast<const std::vector<R>*>(l)->size(); },
                       [](void* l, size_t n) {
                           auto& v = *static_cast<std::vector<R>*>(l);
                           v.clear();
                           v.resize(n);
                       },
                       [](void* l, size_t i) { return RecordRef::Of((*static_cast<std::vector<R>*>(l))[i]); },
                       [](void* l, size_t i) {
                           auto& v = *static_cast<std::vector<R>*>(l);
                           v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                       }});
    }
    // Records shared with their users (an object and the persister hold the same record). An empty slot is
    // given a default record when it is visited, so it is written as one and every slot is filled by reading.
    template <SaveRecord R>
    void Key(std::string_view name, std::vector<std::shared_ptr<R>>& list) {
        OnList(name, ListRef{&list,
                             [](const void* l) {
                                 return static_cast<const std::vector<std::shared_ptr<R>>*>(l)->size();
                             },
                             [](void* l, size_t n) {
                                 auto& v = *static_cast<std::vector<std::shared_ptr<R>>*>(l);
                                 v.clear();
                                 v.resize(n);
                             },
                             [](void* l, size_t i) {
                                 auto& slot = (*static_cast<std::vector<std::shared_ptr<R>>*>(l))[i];
                                 if (slot == nullptr) {
                                     slot = std::make_shared<R>();
                                 }
                                 return RecordRef::Of(*slot);
                             },
                             [](void* l, size_t i) {
                                 auto& v = *static_cast<std::vector<std::shared_ptr<R>>*>(l);
                                 v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                             }});
    }

protected:
    virtual void OnBool(std::string_view name, bool& value) = 0;
    virtual void OnInt(std::string_view name, int& value) = 0;
    virtual void OnInt64(std::string_view name, std::int64_t& value) = 0;
    virtual void OnFloat(std::string_view name, float& value) = 0;
    virtual void OnDouble(std::string_view name, double& value) = 0;
    virtual void OnString(std::string_view name, std::string& value) = 0;
    virtual void OnStrings(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void OnRecord(std::string_view name, const RecordRef& record) = 0;
    virtual void OnList(std::string_view name, const ListRef& list) = 0;
};

// Reads and writes whole save records as files of the data folder. A path is a file name in that folder
// (an absolute path is taken as it is).
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Replaces the whole file. False when it could not be written; the previous file is then intact.
    template <SaveRecord T>
    bool Save(const T& data, const std::string& path) {
        // The walk takes the record by non-const reference because reading fills it; writing only looks.
        return SaveRecordTo(SaveVisitor::RecordRef::Of(const_cast<T&>(data)), path);
    }
    // None when the file does not exist. A file that exists but does not hold such a record is set aside,
    // with a log line, and none comes back too, so the caller makes defaults as for a first run.
    template <SaveRecord T>
    std::optional<T> Load(const std::string& path) {
        T data{};
        if (!LoadRecordFrom(SaveVisitor::RecordRef::Of(data), path)) {
            return std::nullopt;
        }
        return data;
    }
    virtual bool Exists(const std::string& path) const = 0;
    // Nothing happens when there is no such file.
    virtual void Delete(const std::string& path) = 0;

protected:
    virtual bool SaveRecordTo(const SaveVisitor::RecordRef& record, const std::string& path) = 0;
    // Fills `record` (a default record) and returns true, or returns false as `Load` describes.
    virtual bool LoadRecordFrom(const SaveVisitor::RecordRef& record, const std::string& path) = 0;
};

}  // namespace Vantry::Core
