#pragma once

#include <optional>

namespace Vantry::Pretend {

class SaveObjectData;

// `IDataProvider<>` marks a component that answers saved-state queries; `IDataProvider<T>` answers the
// queries for one kind of data.
template <class T = void>
class IDataProvider;

template <>
class IDataProvider<void> {
public:
    virtual ~IDataProvider() = default;
};

template <class T>
class IDataProvider : public virtual IDataProvider<void> {
public:
    // None when the record is not one this provider recognises.
    virtual std::optional<T> ProvideData(const SaveObjectData& data) = 0;
};

}  // namespace Vantry::Pretend
