/*
 * Numbers the keys from 0 without gaps, so that Count can size an array indexed by key.
 */
#pragma once

namespace Vantry::Platform {

enum class Key {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Enter,
    Escape,
    Back,
    Count
};

}  // namespace Vantry::Platform
