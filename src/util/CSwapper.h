#pragma once

#include "util/ISwappable.h"

namespace Vantry::Generic {

template <class T>
class CSwapper {
public:
    // Exchanges the two values, unless both are the same object.
    static void SetSwap(ISwappable<T>& swapUnit1, ISwappable<T>& swapUnit2) {
        if (&swapUnit1 == &swapUnit2) {
            return;
        }
        T first = swapUnit1.GetSwapData();
        swapUnit1.SetSwapData(swapUnit2.GetSwapData());
        swapUnit2.SetSwapData(first);
    }
};

}  // namespace Vantry::Generic
