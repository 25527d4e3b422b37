/*
 * Fills one ring entry with its item. PopupBonus instantiates an entry template and calls its
 * Construct once the item is found in the catalog; references the template left unset are skipped.
 */
#include "game/popups/BonusEntry.h"

#include "game/data/SpriteFactorySO.h"
#include "game/home/CollectionFlyItem.h"

namespace Game {

void BonusPaint::Construct(EPaintType paintType, float colorValue) {
    if (imgColor && bottleMain)
        SpriteFactorySO::ShowPolishIcon(*imgColor, *bottleMain, paintType, colorValue);
}

void BonusPattern::Construct(EPatternType patternType, Engine::SpritePtr sprite, float colorID) {
    if (!imgItem) return;
    // Without a picture or a mask the image keeps the material it has, and only its sprite is
    // replaced below.
    if (sprite && nailMask) {
        // A pattern's picture is grey: the colour table's row tints it, as a polish's.
        Engine::MaterialPtr own =
            SpriteFactorySO::CreateColorMaterial(*sprite, *nailMask, EPaintType::Glossy, colorID);
        if (patternType == EPatternType::Move) {
            own->SetMainTextureOffset(PatternFlyItem::kMoveOffset);
        } else {
            own->SetMainTextureScale(kSquareTiling);
        }
        imgItem->SetMaterial(std::move(own));
    }
    // The sprite is moved away last because CreateColorMaterial above still reads it.
    imgItem->SetSprite(std::move(sprite));
}

void BonusSticker::Construct(Engine::SpritePtr sprite) {
    if (imgMain) imgMain->SetSprite(std::move(sprite));
}

}  // namespace Game
