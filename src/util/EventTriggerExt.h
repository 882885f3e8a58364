#pragma once

#include "platform/PointerEventTrigger.h"

namespace Vantry::Generic {

class EventTriggerExt {
public:
    // Adds the listener `key` for the kind, moving it to the end if it was there already, so it never runs
    // twice.
    static void AddEventTriggerListener(Platform::PointerEventTrigger& trigger,
                                        Platform::PointerEventKind eventType, const void* key,
                                        Platform::PointerEventTrigger::Callback callback) {
        trigger.RemoveListener(eventType, key);
        trigger.AddListener(eventType, key, std::move(callback));
    }
};

}  // namespace Vantry::Generic
