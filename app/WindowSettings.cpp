/*
 * Keeps the window's size and full-screen state between runs as a small JSON text. Load runs
 * before the window is made, Save when the game is left, and both go through the same Storage. If
 * Load meets a bad file it cannot move away, it sets m_keepOff, which blocks Save for the rest of
 * the run.
 */
#include "WindowSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace Ostrel::Cleaning {

using Vantry::Platform::Log;

namespace {

// The whole number under `key` when it is one within [lo, hi].
std::optional<int> SideOf(const nlohmann::ordered_json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    // Read as long long so that the range is checked before narrowing to int; a number too big for
    // int is refused, not cut down to one that might pass.
    const auto v = it->get<long long>();
    if (v < WindowSettings::kMinSide || v > WindowSettings::kMaxSide) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

}  // namespace

std::string WindowSettings::ToText() const {
    nlohmann::ordered_json j;
    j["width"] = m_width;
    j["height"] = m_height;
    j["fullscreen"] = m_fullscreen;
    return j.dump(2) + "\n";
}

void WindowSettings::Load(const Vantry::Platform::Storage& storage) {
    *this = WindowSettings();
    // No file is the normal first start, so the defaults stand without a warning.
    if (!storage.Exists(kFileName)) {
        return;
    }
    const std::string shown = storage.PathOf(kFileName).string();
    // Stands when Read returns nothing; later failures put their own reason in its place.
    std::string problem = "cannot be read";
    const std::optional<std::string> text = storage.Read(kFileName);
    nlohmann::ordered_json j;
    if (text && Vantry::Platform::JsonInput::Parse(*text, j, problem)) {
        const auto w = j.is_object() ? SideOf(j, "width") : std::nullopt;
        const auto h = j.is_object() ? SideOf(j, "height") : std::nullopt;
        const auto full = j.is_object() ? j.find("fullscreen") : j.end();
        // All three values must be good before one is taken, so a file never mixes with the
        // defaults.
        if (w && h && full != j.end() && full->is_boolean()) {
            m_width = *w;
            m_height = *h;
            m_fullscreen = full->get<bool>();
            return;
        }
        problem = "needs width and height from " + std::to_string(kMinSide) + " to " +
                  std::to_string(kMaxSide) + " and fullscreen true or false";
    }
    const std::optional<std::string> aside = storage.SetAside(kFileName);
    if (!aside) {
        m_keepOff = true;
        Log::Warning("save file " + shown + " is unreadable (" + problem +
                     ") and could not be set aside; the window opens as new and the file is left as it is");
        return;
    }
    Log::Warning("save file " + shown + " is unreadable (" + problem + "); kept as " +
                 storage.PathOf(*aside).string() + ", the window opens as new");
}

bool WindowSettings::Save(const Vantry::Platform::Storage& storage) const {
    // The reason was already logged by Load, so this stays quiet.
    if (m_keepOff) {
        return false;
    }
    if (!storage.Write(kFileName, ToText())) {
        Log::Warning("cannot write " + storage.PathOf(kFileName).string());
        return false;
    }
    return true;
}

}  // namespace Ostrel::Cleaning
