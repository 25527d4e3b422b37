#pragma once
// A pattern of the catalog: its picture (the pattern layer's "_MainTex"), what the
// pattern slider does with it, and the colour its board icon shows (-1: none given).
#include <string>

#include "engine/core/ContentReader.h"
#include "engine/render/Sprite.h"
#include "game/data/ContentWrites.h"
#include "game/data/EPatternType.h"
#include "game/data/HomeItemSO.h"

namespace Game {

class PatternHomeItemSO : public HomeItemSO {
public:
    using HomeItemSO::HomeItemSO;

    float ColorID() const { return colorID; }
    void SetColorID(float value) { colorID = value; }
    // The picture, from the sprite library; none when its name names no picture.
    Engine::SpritePtr Preview() const;
    // The name of the picture, by which the pattern layer recognises it.
    const std::string& PreviewName() const { return preview; }
    void SetPreview(const std::string& spriteName) { preview = spriteName; }
    EPatternType PatternType() const { return patternType; }
    void SetPatternType(EPatternType value) { patternType = value; }

    static PatternHomeItemSO Read(const Engine::ContentNode& node);
    ContentJson ToJson() const;

private:
    float colorID = -1;
    std::string preview;
    EPatternType patternType = EPatternType::Scale;
};

}  // namespace Game
