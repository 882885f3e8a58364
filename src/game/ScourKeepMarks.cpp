/*
 * Turns the live dabs and stamps into text and back. On load, the string saved for a canvas or
 * stamp component is parsed mark by mark and replayed through the component's own Draw or OnTap.
 * On each update the live nodes are compared with a small summary of what was last written, and a
 * difference rebuilds the string. InitComponent has to run first, since it fills the component
 * lists and the Seen lists that the other methods index in step. Marks are joined by ';' and their
 * numbers by ',': two numbers for a stamp, six for a dab.
 */
#include "game/ScourKeepMarks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdRenderer.h"

namespace Ostrel::Cleaning {

using Vantry::Platform::Node;
using Vantry::Platform::Vector2;
using Vantry::Pretend::PtdCanvas;
using Vantry::Pretend::PtdRenderer;

namespace {

// Far beyond any wall a canvas hangs on; a saved place past it is damage, not a drawing.
constexpr int kMaxPlace = 100000;

// Rounds to the nearest whole number, halves away from zero: 12.6 gives 13. NaN and infinity
// become 0, and the clamp keeps the rounded value within an int.
int Whole(float v) {
    return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f))) : 0;
}

// Maps a colour part from 0..1 to 0..255: 0.5 gives 127.5, rounded to 128. RestoreCanvas divides
// by 255 again, so a colour comes back to within half a step.
int Channel(float c) {
    return std::isfinite(c) ? static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)) : 0;
}

// Reads the whole numbers of one mark ("x,y" or "x,y,r,g,b,a"); false when it is not one.
bool ReadMark(std::string_view mark, std::vector<int>& out, std::size_t wanted) {
    // ForEachMark hands in the same vector for mark after mark, so numbers left from the previous
    // one would spoil the count below.
    out.clear();
    while (!mark.empty()) {
        const std::size_t comma = mark.find(',');
        // Without a comma the count is npos, and substr then takes all that is left, so the last
        // number needs no case of its own.
        const std::string_view part = mark.substr(0, comma);
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number that fits an int: "12x", " 5" and the empty part in
        // "3,,4" all fail.
        if (ec != std::errc() || end != part.data() + part.size()) {
            return false;
        }
        out.push_back(value);
        mark = comma == std::string_view::npos ? std::string_view() : mark.substr(comma + 1);
    }
    // The count is tested first, so the places are read only once they are known to exist; this
    // relies on `wanted` being at least 2.
    if (out.size() != wanted || std::abs(out[0]) > kMaxPlace || std::abs(out[1]) > kMaxPlace) {
        return false;
    }
    // Checks the four colour numbers of a dab. A stamp has nothing after its place, and all_of on
    // an empty range is true.
    return std::all_of(out.begin() + 2, out.end(), [](int c) { return c >= 0 && c <= 255; });
}

// Calls `each` for every mark of `text` until one is damaged or `limit` marks were read.
template <class Each>
void ForEachMark(const std::string& text, std::size_t numbers, std::size_t limit, const std::string& where,
                 Each each) {
    std::string_view rest(text);
    std::vector<int> values;
    std::size_t read = 0;
    while (!rest.empty() && read < limit) {
        const std::size_t semi = rest.find(';');
        // Marks before a damaged one have already gone to `each` and stay: "3,4;5,x;7,8" puts back
        // 3,4 alone and logs mark 1.
        if (!ReadMark(rest.substr(0, semi), values, numbers)) {
            Vantry::Platform::Log::Info("keep marks on " + where + " stops at damaged mark " +
                                        std::to_string(read) + " of its saved marks");
            return;
        }
        each(values);
        ++read;
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
}

// Saved places are local to the area, while Draw and OnTap are given world points. With no area
// the place is passed on as it is.
Vector2 InWorld(const Node* area, Vector2 local) {
    return area != nullptr ? area->Rect().LocalToWorld().Apply(local) : local;
}

}  // namespace

void ScourKeepMarks::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                   Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_canvases.clear();
    m_stamps.clear();
    if (Owner() != nullptr) {
        m_canvases = Owner()->ComponentSystem().GetComponents<PtdCanvas>();
        m_stamps = Owner()->ComponentSystem().GetComponents<PtdRenderer>();
    }
    // One summary for each component, at the same index. The zero count means that nothing has
    // been written yet.
    m_seenCanvases.assign(m_canvases.size(), Seen{});
    m_seenStamps.assign(m_stamps.size(), Seen{});
    if (m_canvases.empty() && m_stamps.empty()) {
        Vantry::Platform::Log::Info("keep marks on " + GetNode().Name() +
                                    " has no canvas and no stamps to keep");
    }
}

void ScourKeepMarks::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (Owner() == nullptr) {
        return;
    }
    std::string text;
    for (size_t i = 0; i < m_canvases.size(); ++i) {
        if (Owner()->ObjectData().TryGetString(kKey + m_canvases[i]->ComponentId(), text)) {
            RestoreCanvas(*m_canvases[i], text);
            // The replay changes the live nodes, so the summary starts from zero again; if any dab
            // was put back, the next update writes the record anew from what is really shown.
            m_seenCanvases[i] = Seen{};
        }
    }
    for (size_t i = 0; i < m_stamps.size(); ++i) {
        if (Owner()->ObjectData().TryGetString(kKey + m_stamps[i]->ComponentId(), text)) {
            RestoreStamps(*m_stamps[i], text);
            m_seenStamps[i] = Seen{};
        }
    }
}

void ScourKeepMarks::RestoreCanvas(PtdCanvas& canvas, const std::string& text) {
    // No more marks are replayed than the canvas has dabs, so a longer record cannot make the
    // replay go round and reuse dabs it has just placed.
    const std::size_t capacity = canvas.Renderers().size();
    ForEachMark(text, 6, capacity, GetNode().Name(), [&](const std::vector<int>& m) {
        const Vantry::Platform::Color color(
            static_cast<float>(m[2]) / 255.0f, static_cast<float>(m[3]) / 255.0f,
            static_cast<float>(m[4]) / 255.0f, static_cast<float>(m[5]) / 255.0f);
        canvas.Draw(InWorld(canvas.m_canvasArea, Vector2(static_cast<float>(m[0]), static_cast<float>(m[1]))),
                    color);
    });
}

void ScourKeepMarks::RestoreStamps(PtdRenderer& stamps, const std::string& text) {
    // Put back as the child left them: without the sound of a new stamp, whichever stamp is chosen now.
    const bool wasActive = stamps.IsActive();
    const bool announces = stamps.m_hasRenderedEv;
    stamps.SetIsActive(true);
    stamps.m_hasRenderedEv = false;
    ForEachMark(text, 2, PtdRenderer::kMaxStamps, GetNode().Name(), [&](const std::vector<int>& m) {
        stamps.OnTap(
            InWorld(stamps.m_parentArea, Vector2(static_cast<float>(m[0]), static_cast<float>(m[1]))));
    });
    // Both flags return to their values from before the replay; otherwise a stamp that was not
    // chosen would stay active, and later stamps would go unannounced.
    stamps.m_hasRenderedEv = announces;
    stamps.SetIsActive(wasActive);
}

void ScourKeepMarks::UpdateComponent(float /*dt*/) {
    // KeepCanvas and KeepStamps use the owner without a test of their own, so they rely on this
    // one.
    if (Owner() == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_canvases.size(); ++i) {
        KeepCanvas(*m_canvases[i], m_seenCanvases[i]);
    }
    for (size_t i = 0; i < m_stamps.size(); ++i) {
        KeepStamps(*m_stamps[i], m_seenStamps[i]);
    }
}

void ScourKeepMarks::KeepCanvas(PtdCanvas& canvas, Seen& seen) {
    const std::vector<Node*>& dabs = canvas.Renderers();
    const std::size_t shown = static_cast<std::size_t>(
        std::count_if(dabs.begin(), dabs.end(), [](const Node* d) { return d->IsActiveSelf(); }));
    // An untouched canvas writes no record. Once something was kept, a count of 0 does pass on, so
    // that wiping the canvas replaces the old marks with an empty text.
    if (shown == 0 && seen.count == 0) {
        return;
    }
    const std::size_t next = canvas.CurIdx();
    // The newest dab is the one just before the running index; at index 0 there is none, and the
    // zero place stands in for it.
    const Node* newest = next > 0 && next <= dabs.size() ? dabs[next - 1] : nullptr;
    const Vector2 last = newest != nullptr ? newest->Rect().LocalPosition() : Vector2();
    // The count alone is not enough: on a full canvas of 5 dabs a further stroke leaves it at 5,
    // but moves the index or the newest place.
    if (shown == seen.count && next == seen.next && last == seen.last) {
        return;
    }
    seen = Seen{shown, next, last};
    // Oldest first, so that drawing them again in this order leaves the same dab to move next.
    const bool full = shown == dabs.size();
    // With 5 dabs all shown and index 2, the oldest is dab 2 and the order is 2, 3, 4, 0, 1. Index
    // 5 wraps to 0. A canvas that is not full, or does not recycle, is written in list order.
    const std::size_t start = full && canvas.m_isRecycleable ? next % dabs.size() : 0;
    std::string text;
    for (std::size_t k = 0; k < dabs.size(); ++k) {
        const Node* dab = dabs[(start + k) % dabs.size()];
        if (!dab->IsActiveSelf()) {
            continue;
        }
        const Vector2 p = dab->Rect().LocalPosition();
        const Vantry::Platform::Color c =
            dab->GetImage() != nullptr ? dab->GetImage()->GetColor() : Vantry::Platform::Color();
        if (!text.empty()) {
            text += ';';
        }
        // The order x, y, r, g, b, a must match the indices RestoreCanvas reads, as in
        // "12,-40,255,0,0,255".
        text += std::to_string(Whole(p.x)) + ',' + std::to_string(Whole(p.y)) + ',' +
                std::to_string(Channel(c.r)) + ',' + std::to_string(Channel(c.g)) + ',' +
                std::to_string(Channel(c.b)) + ',' + std::to_string(Channel(c.a));
    }
    Owner()->ObjectData().InsertPair(Vantry::Pretend::KVData(kKey + canvas.ComponentId(), text));
}

void ScourKeepMarks::KeepStamps(PtdRenderer& stamps, Seen& seen) {
    const auto& shown = stamps.Showings();
    const Vector2 last = shown.empty() ? Vector2() : shown.back()->Rect().LocalPosition();
    // Stamps are compared by their number and the place of the last one; there is no running index
    // here, so `next` stays 0 in the summary.
    if (shown.size() == seen.count && last == seen.last) {
        return;
    }
    seen = Seen{shown.size(), 0, last};
    std::string text;
    for (const Node* stamp : shown) {
        const Vector2 p = stamp->Rect().LocalPosition();
        if (!text.empty()) {
            text += ';';
        }
        text += std::to_string(Whole(p.x)) + ',' + std::to_string(Whole(p.y));
    }
    // The key must be built as in OnLoaded, or the marks are not found again.
    Owner()->ObjectData().InsertPair(Vantry::Pretend::KVData(kKey + stamps.ComponentId(), text));
}

}  // namespace Ostrel::Cleaning
