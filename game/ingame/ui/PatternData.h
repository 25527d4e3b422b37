#pragma once
// One cell of the pattern strip: a pattern of the offer, with the pictures its cell shows
// while not selected (closeIcon) and while selected (openIcon).
#include "engine/render/Sprite.h"
#include "game/data/EPatternType.h"
#include "game/data/PatternHomeItemSO.h"

namespace Game {

struct PatternData {
    int id = 0;  // pattern item id
    int realIndex = 0;
    Engine::SpritePtr closeIcon;
    Engine::SpritePtr openIcon;
    EPatternType patternType = EPatternType::Scale;
    bool selected = false;
    bool rightItem = false;  // the level's target pattern

    // Both pictures are the pattern's preview.
    static PatternData Of(const PatternHomeItemSO& pattern, bool right) {
        const Engine::SpritePtr preview = pattern.Preview();
        return {pattern.ID(), 0, preview, preview, pattern.PatternType(), false, right};
    }
};

}  // namespace Game
