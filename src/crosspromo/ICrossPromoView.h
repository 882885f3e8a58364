#pragma once

namespace CrossPromo {

class CrossPromoPersister;

// A view of the cached catalogue, driven by the promotion manager.
class ICrossPromoView {
public:
    virtual ~ICrossPromoView() = default;
    virtual bool IsVisible() const = 0;
    virtual void InitView(CrossPromoPersister& persister) = 0;
    // After `delay` whole seconds; 0 shows at once.
    virtual void Show(int delay) = 0;
    virtual void Hide() = 0;
    virtual void UpdateView(float dt) = 0;
    virtual void OnIconPress() = 0;
};

}  // namespace CrossPromo
