#pragma once

namespace Vantry::Pretend {

// The fixed save keys. Keys a component writes are followed directly by its component id ("active2").
struct SaveKeys {
    static constexpr const char* Record = "rec";
    static constexpr const char* ProcessedRecord = "processed_rec";
    static constexpr const char* Temp = "temporary";
    static constexpr const char* PosX = "x";
    static constexpr const char* PosY = "y";
    static constexpr const char* IsActive = "active";
    static constexpr const char* Parent = "parent";
    static constexpr const char* ColliderArea = "collider_area";
    static constexpr const char* StickToOther = "stick_to_other";
    static constexpr const char* ArrayableKey = "array_key";
    static constexpr const char* ArrayableValue = "array_value";
    static constexpr const char* ArrayableSelectKey = "select_key";
    static constexpr const char* LastPlayedTween = "last_tween";
    static constexpr const char* PoolableRelease = "pool_release";
    static constexpr const char* TappableIndex = "tap_idx";
    static constexpr const char* DragCount = "drag_count";
    static constexpr const char* Counter = "counter";
    static constexpr const char* Destroyed = "destroyed";
    static constexpr const char* PuzzleSolved = "puzzle_solved";
    // Saved while a fall is under way, so that the object is let go again when the room is loaded.
    static constexpr const char* Falling = "falling";
    // One pair per copy shown, bottom or first first.
    static constexpr const char* TapClone = "tap_clone";
    static constexpr const char* StackClone = "stack_clone";
};

}  // namespace Vantry::Pretend
