#pragma once

namespace Vantry::Tween {

// Reads and writes one kind of value (T, an ITweenTargetData kind) on one visual object.
template <class T>
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Fills data.TargetData from the object and returns data.
    virtual T& GetTargetData(T& data) = 0;
    virtual void SetTargetData(const T& data) = 0;
    // False when the object lacks the element this target works on; reads and writes then do nothing.
    virtual bool HasElement() const = 0;
};

}  // namespace Vantry::Tween
