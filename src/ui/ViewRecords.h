#pragma once

#include <cstdint>
#include <string>

#include "audio/SfxData.h"
#include "platform/EnumCount.h"
#include "platform/Fields.h"

// The records a view manager and its navigators are configured with.

namespace Vantry::UI {

enum class ViewState : std::int32_t { WillAppear = 0, DidAppear = 1, WillDisappear = 2, DidDisappear = 3 };

// A view's id and whether it is shown when its manager starts.
struct ViewData {
    std::string m_viewId;
    bool m_isDefault = false;

    ViewData() = default;
    ViewData(std::string viewId, bool isDefault) : m_viewId(std::move(viewId)), m_isDefault(isDefault) {}

    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_viewId", m_viewId);
        v.Field("m_isDefault", m_isDefault);
    }
};

// Shows (`m_flag`) or hides a view, with the sound of the navigation.
struct ViewNavigatorData {
    std::string m_viewId;
    bool m_flag = false;
    Audio::SfxData m_sfx;

    ViewNavigatorData() = default;
    ViewNavigatorData(std::string viewId, bool flag, Audio::SfxData sfx)
        : m_viewId(std::move(viewId)), m_flag(flag), m_sfx(std::move(sfx)) {}

    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_viewId", m_viewId);
        v.Field("m_flag", m_flag);
        v.Field("m_sfx", m_sfx);
    }
};

}  // namespace Vantry::UI

template <>
inline constexpr int Vantry::Platform::kEnumCount<Vantry::UI::ViewState> = 4;
