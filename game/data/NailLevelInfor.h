#pragma once
// The target design of one nail of a level: the polish (kind and colour), the pattern
// with its colour and slider position, the sticker and the icon with their placements,
// and the ready-made target materials of the polish and the pattern. -1 means "none"
// for the pattern, sticker and icon.
#include <string>

#include "engine/core/ContentReader.h"
#include "engine/render/Material.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"
#include "game/data/EPaintType.h"
#include "game/data/MaterialAsset.h"
#include "game/data/StickerObjectInfor.h"

namespace Game {

class NailLevelInfor {
public:
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    EPaintType PaintType() const { return paintType; }
    void SetPaintType(EPaintType value) { paintType = value; }
    float ColorID() const { return colorID; }
    void SetColorID(float value) { colorID = value; }
    int PatternID() const { return patternID; }
    void SetPatternID(int value) { patternID = value; }
    float PatternColor() const { return patternColor; }
    void SetPatternColor(float value) { patternColor = value; }
    float PatternScale() const { return patternScale; }
    void SetPatternScale(float value) { patternScale = value; }
    int StickerID() const { return stickerID; }
    void SetStickerID(int value) { stickerID = value; }
    int IconID() const { return iconID; }
    void SetIconID(int value) { iconID = value; }
    const StickerObjectInfor& StickerInfor() const { return stickerInfor; }
    void SetStickerInfor(const StickerObjectInfor& value) { stickerInfor = value; }
    const StickerObjectInfor& IconInfor() const { return iconInfor; }
    void SetIconInfor(const StickerObjectInfor& value) { iconInfor = value; }

    // The target materials, shared with every other user of their files; none while
    // the record has none.
    Engine::MaterialPtr NailMaterial() const;
    Engine::MaterialPtr PatternMaterial() const;
    const MaterialAssetPtr& NailMaterialAsset() const { return nailMaterial; }
    void SetNailMaterial(MaterialAssetPtr value) { nailMaterial = std::move(value); }
    const MaterialAssetPtr& PatternMaterialAsset() const { return patternMaterial; }
    void SetPatternMaterial(MaterialAssetPtr value) { patternMaterial = std::move(value); }

    // Reads the record and loads the material files it names; their problems go to
    // `problems`.
    static NailLevelInfor Read(const Engine::ContentNode& node, ContentProblems& problems);
    ContentJson ToJson() const;

private:
    int id = 0;
    EPaintType paintType = EPaintType::Glossy;
    float colorID = 0;
    int patternID = 0;
    float patternColor = 0;
    float patternScale = 0;
    int stickerID = 0;
    int iconID = 0;
    StickerObjectInfor stickerInfor;
    StickerObjectInfor iconInfor;
    MaterialAssetPtr nailMaterial;
    MaterialAssetPtr patternMaterial;
};

}  // namespace Game
