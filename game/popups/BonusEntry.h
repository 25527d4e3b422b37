#pragma once
// One bonus item shown in the bonus dialog's ring: a polish as its bottle filled in the
// polish's colour, a pattern on a little nail in the pattern's colour, a sticker as its
// picture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/EPaintType.h"
#include "game/data/EPatternType.h"

namespace Game {

class BonusPaint : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::Image> imgColor;
    Engine::SpritePtr bottleMain;  // the bottle's outline, which clips the fill

    void Construct(EPaintType paintType, float colorValue);

protected:
    bool WantsFrameCalls() const override { return false; }
};

class BonusPattern : public Engine::Component {
public:
    // The nail is twice as tall as wide, as a Move pattern's picture; the square
    // picture of the others is tiled twice up it.
    static constexpr Engine::Vector2 kSquareTiling{1, 2};

    // Set in the template.
    Engine::Ref<Engine::Image> imgItem;
    Engine::SpritePtr nailMask;  // the nail's outline, which clips the pattern

    void Construct(EPatternType patternType, Engine::SpritePtr sprite, float colorID);

protected:
    bool WantsFrameCalls() const override { return false; }
};

class BonusSticker : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Engine::Image> imgMain;

    void Construct(Engine::SpritePtr sprite);

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
