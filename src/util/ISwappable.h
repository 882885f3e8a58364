#pragma once

namespace Vantry::Generic {

// Something that carries a value another can take in exchange.
template <class T>
class ISwappable {
public:
    virtual ~ISwappable() = default;
    virtual T GetSwapData() const = 0;
    virtual void SetSwapData(T data) = 0;
};

}  // namespace Vantry::Generic
