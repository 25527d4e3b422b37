#pragma once
// The item catalog: every polish (Glossy, Gradient, Glitter), pattern and sticker a
// player can own, loaded once from SingletonAssets/Game.DataFactorySO2.json.
//
// Identifiers: a Glossy polish carries its position in listPaint, a Gradient polish
// 100 + its position in listPaintGradient, a Glitter polish 200 + its position in
// listPaintGlitter; patterns and stickers carry their list positions. Identifiers are
// unique within an item type only (pattern 3 and sticker 3 are different items), and -1
// stands for "none" wherever one is stored. Lookups give the first match in their
// search order and nothing (or -1) when no item matches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentReader.h"
#include "engine/render/Sprite.h"
#include "framework/lifecycle/SingletonAsset.h"
#include "game/data/ContentWrites.h"
#include "game/data/EItemType.h"
#include "game/data/EPaintType.h"
#include "game/data/PaintHomeItemSO.h"
#include "game/data/PatternHomeItemSO.h"
#include "game/data/StickerHomeItemSO.h"

namespace Game {

class DataFactorySO2 : public LFramework::SingletonAsset<DataFactorySO2> {
public:
    static constexpr std::string_view kFullTypeName = "Game.DataFactorySO2";

    // The catalog's lookups; they reach the loaded catalog themselves and find nothing
    // while it cannot be loaded.
    static const PaintHomeItemSO* GetPaintByID(int id);
    static const PaintHomeItemSO* GetPaintByID(EPaintType paintType, float colorID);
    static const PatternHomeItemSO* GetPatternByID(int id);
    static const StickerHomeItemSO* GetStickerByID(int id);
    static int GetPatternID(std::string_view itemName);
    static int GetStickerID(const Engine::Sprite& sprite);

    // The same lookups on this catalog.
    // Searches listPaint, then listPaintGradient, then listPaintGlitter.
    const PaintHomeItemSO* FindPaint(int id) const;
    PaintHomeItemSO* FindPaint(int id);
    // Searches only the list of that kind, for the exact colour (no tolerance).
    const PaintHomeItemSO* FindPaint(EPaintType paintType, float colorID) const;
    PaintHomeItemSO* FindPaint(EPaintType paintType, float colorID);
    const PatternHomeItemSO* FindPattern(int id) const;
    PatternHomeItemSO* FindPattern(int id);
    const StickerHomeItemSO* FindSticker(int id) const;
    StickerHomeItemSO* FindSticker(int id);
    // The item named by (type, id), whatever its kind; nullptr when none.
    const HomeItemSO* FindItem(EItemType type, int id) const;
    HomeItemSO* FindItem(EItemType type, int id);
    // The first pattern whose picture has that name, or -1.
    int FindPatternID(std::string_view itemName) const;
    // The first sticker whose picture is that sprite, or -1. Pictures are named uniquely,
    // so the picture's name stands for the picture.
    int FindStickerID(const Engine::Sprite& sprite) const;
    int FindStickerID(std::string_view pictureName) const;

    const std::vector<PaintHomeItemSO>& ListPaint() const { return listPaint; }
    std::vector<PaintHomeItemSO>& ListPaint() { return listPaint; }
    const std::vector<PaintHomeItemSO>& ListPaintGradient() const { return listPaintGradient; }
    void SetListPaintGradient(std::vector<PaintHomeItemSO> list);
    const std::vector<PaintHomeItemSO>& ListPaintGlitter() const { return listPaintGlitter; }
    void SetListPaintGlitter(std::vector<PaintHomeItemSO> list);
    const std::vector<PatternHomeItemSO>& ListPattern() const { return listPattern; }
    void SetListPattern(std::vector<PatternHomeItemSO> list);
    const std::vector<StickerHomeItemSO>& ListSticker() const { return listSticker; }
    void SetListSticker(std::vector<StickerHomeItemSO> list);
    // Every polish: Glossy, then Glitter, then Gradient (not the search order of
    // FindPaint).
    std::vector<const PaintHomeItemSO*> ListAllPaint() const;

    // Authoring input: the names of the pictures to build the pattern or sticker list from.
    void SetTemps(std::vector<std::string> names) { temps = std::move(names); }

    // Authoring commands (the content tool runs them; the game never does).
    // Glossy polish i gets identifier i, no map and no board.
    void DefaultMapBoardID();
    // The pattern list becomes one pattern per picture of temps: identifier i, that
    // picture, colour -1, no map, no board.
    void ApplieToPattern();
    // The sticker list becomes one sticker per picture of temps, numbered the same way.
    void ApplieToSticker();
    // No map and no board for every Glossy polish, pattern and sticker, before the boards
    // place them again.
    void ResetID();
    // Owned from the start: every item of listPaint, listPattern or listSticker with
    // that identifier.
    void UnlockPaint(int id);
    void UnlockPattern(int id);
    void UnlockSticker(int id);

    // Reads the catalog's document; throws Engine::ContentError listing every problem.
    static std::unique_ptr<DataFactorySO2> Load(const nlohmann::json& document);
    // Reads a catalog document; problems are reported through the node's reader.
    static std::unique_ptr<DataFactorySO2> Read(const Engine::ContentNode& root);
    ContentJson ToJson() const;

private:
    std::vector<PaintHomeItemSO> listPaint;
    std::vector<PaintHomeItemSO> listPaintGradient;
    std::vector<PaintHomeItemSO> listPaintGlitter;
    std::vector<PatternHomeItemSO> listPattern;
    std::vector<StickerHomeItemSO> listSticker;
    std::vector<std::string> temps;
};

}  // namespace Game
