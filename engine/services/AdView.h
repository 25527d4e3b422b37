#pragma once
// The local ad network's banner and medium rectangle: a small promo of Glamoria at the
// bottom centre of the screen, above every game canvas, hidden until shown. A banner
// is a strip across the screen on its background colour; a medium rectangle a card.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/services/AdFormat.h"

namespace Engine {

class Image;

class AdView : public Component {
public:
    // The banner's strip across the bottom of the 1080 x 1920 canvas.
    static constexpr Vector2 kBannerSize{1080, 170};

    // Kept across scene loads.
    static AdView* Create(AdFormat format);

    void SetBackgroundColor(Color color);
    Color BackgroundColor() const;
    void SetVisible(bool visible);
    bool Visible() const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    void Build(AdFormat format);

    Ref<Image> background_;
};

}  // namespace Engine
