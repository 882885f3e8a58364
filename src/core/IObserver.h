#pragma once

namespace Vantry::Core {

// `IObserver<>` is the marker every observer is registered as; `IObserver<T>` receives messages of type T.
// An observer may implement it for several types and is still registered once.
template <class T = void>
class IObserver;

template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<void> {
public:
    virtual void ReceiveMessage(const T& ev) = 0;
};

}  // namespace Vantry::Core
