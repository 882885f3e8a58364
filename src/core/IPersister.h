#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/IDataSerializer.h"
#include "platform/Log.h"

namespace Vantry::Core {

class GamePersisters;

// `IPersister<>` is what the persister set holds; `IPersister<T>` names the record the persister keeps.
template <class T = void>
class IPersister;

template <>
class IPersister<void> {
public:
    virtual ~IPersister() = default;
    virtual void Save(IDataSerializer& serializer) = 0;
    virtual void Reset(IDataSerializer& serializer) = 0;
    virtual void Init(IDataSerializer& serializer) = 0;
    virtual void StartPersister(GamePersisters& persisters) = 0;

    // The load-or-create step most persisters run in `Init`: the saved record, or (logging `createMessage`)
    // a default record that is written at once. A file that is there but unreadable is set aside by the
    // serializer and counts as missing.
    template <SaveRecord R>
    static R LoadOrCreate(IDataSerializer& serializer, const std::string& path,
                          std::string_view createMessage) {
        if (std::optional<R> loaded = serializer.Load<R>(path)) {
            return std::move(*loaded);
        }
        Platform::Log::Info(createMessage);
        R fresh{};
        serializer.Save(fresh, path);
        return fresh;
    }
};

template <class T>
class IPersister : public virtual IPersister<void> {};

}  // namespace Vantry::Core
