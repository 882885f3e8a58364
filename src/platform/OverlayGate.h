#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/CanvasScaler.h"
#include "platform/Color.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

// What the checks for a grown-up share: a root of their own on top of the game, one outcome (passed or
// not), and their owner told of it once.
class OverlayGate : public Behaviour {
public:
    void OnDestroy() override;
    // Closes it without passing.
    void Close() { Finish(false); }
    // Drops both callbacks: their owner is going away.
    void ForgetCallbacks() {
        m_onPassed = nullptr;
        m_onGone = nullptr;
    }

protected:
    // Builds the gate T as the top-most root of the stage. `onPassed` runs once when it is passed; `onGone`
    // runs when the gate goes away for any reason (passed, closed, freed with its scene).
    template <class T>
    static T* ShowOn(Stage& stage, const char* rootName, std::function<void()> onPassed,
                     std::function<void()> onGone) {
        auto root = std::make_unique<Node>(rootName);
        root->AddScaler().SetReferenceResolution({1280, 800});
        auto& gate = root->template AddBehaviour<T>();
        OverlayGate& base = gate;
        base.m_onPassed = std::move(onPassed);
        base.m_onGone = std::move(onGone);
        base.Build(stage);
        LayOut(*stage.AddRoot(std::move(root)));
        return &gate;
    }
    virtual void Build(Stage& stage) = 0;
    // Fits a new gate's root to the screen at once: it may come up in the middle of a frame, and is drawn and
    // touched in that same frame.
    static void LayOut(Node& root);
    // Takes the gate off the screen, then tells its owner when it was passed.
    void Finish(bool passed);
    bool Finished() const { return m_finished; }
    // A plain coloured box placed at one anchor point of `parent`.
    static Node* AddBox(Node& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 pos,
                        Vector2 size, Color color);

private:
    std::function<void()> m_onPassed;
    std::function<void()> m_onGone;
    bool m_finished = false;
};

}  // namespace Vantry::Platform
