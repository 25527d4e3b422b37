/*
 * Holds the item catalog in five lists, finds items in them by identifier, kind and colour or
 * picture name, and converts them from and to JSON. Static lookups fetch the shared instance and
 * pass the question to the member lookups, which scan the lists from the front. Load reads a
 * parsed document through Read and hands the catalog over only if no problem was gathered. The
 * authoring commands rebuild, renumber or mark items in place. Lookups return pointers into the
 * vectors, so a pointer must not be kept across a call that replaces or rebuilds its list.
 */
#include "game/data/DataFactorySO2.h"

#include <utility>

#include "game/data/ContentFile.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentReads.h"

namespace Game {

namespace {

// The return type follows the constness of the list: a const vector gives a const pointer, a
// mutable one a mutable pointer, so one template serves both forms of FindPattern and FindSticker.
template <class List>
auto FirstWithID(List& list, int id) -> decltype(&list.front()) {
    for (auto& item : list) {
        if (item.ID() == id) return &item;
    }
    return nullptr;
}

// Runs through the whole list without stopping at a match, so items sharing the identifier are all
// marked; an identifier that matches nothing changes nothing.
template <class Item>
void Unlock(std::vector<Item>& list, int id) {
    for (Item& item : list) {
        if (item.ID() == id) item.SetUnlockByDefault();
    }
}

template <class Item>
void Unplace(std::vector<Item>& list) {
    for (Item& item : list) {
        item.SetMapID(-1);
        item.SetBoardID(-1);
    }
}

template <class Item>
ContentJson JsonList(const std::vector<Item>& list) {
    // Starting from an explicit array makes an empty list come out as [] rather than null.
    ContentJson json = ContentJson::array();
    for (const Item& item : list) json.push_back(item.ToJson());
    return json;
}

}  // namespace

const PaintHomeItemSO* DataFactorySO2::GetPaintByID(int id) {
    // Instance() may give null, so each static lookup tests it and answers as if no item matched.
    const DataFactorySO2* catalog = Instance();
    return catalog ? catalog->FindPaint(id) : nullptr;
}

const PaintHomeItemSO* DataFactorySO2::GetPaintByID(EPaintType paintType, float colorID) {
    const DataFactorySO2* catalog = Instance();
    return catalog ? catalog->FindPaint(paintType, colorID) : nullptr;
}

const PatternHomeItemSO* DataFactorySO2::GetPatternByID(int id) {
    const DataFactorySO2* catalog = Instance();
    return catalog ? catalog->FindPattern(id) : nullptr;
}

const StickerHomeItemSO* DataFactorySO2::GetStickerByID(int id) {
    const DataFactorySO2* catalog = Instance();
    return catalog ? catalog->FindSticker(id) : nullptr;
}

int DataFactorySO2::GetPatternID(std::string_view itemName) {
    const DataFactorySO2* catalog = Instance();
    return catalog ? catalog->FindPatternID(itemName) : -1;
}

int DataFactorySO2::GetStickerID(const Engine::Sprite& sprite) {
    const DataFactorySO2* catalog = Instance();
    return catalog ? catalog->FindStickerID(sprite) : -1;
}

const PaintHomeItemSO* DataFactorySO2::FindPaint(int id) const {
    // Identifiers alone decide the match, so the ranges of the three lists must not overlap. With
    // 203 on the fourth Glitter polish, the first two lists yield nothing and the third returns
    // it; a Glossy polish numbered 203 would be returned instead.
    for (const auto* list : {&listPaint, &listPaintGradient, &listPaintGlitter}) {
        if (const PaintHomeItemSO* found = FirstWithID(*list, id)) return found;
    }
    return nullptr;
}

PaintHomeItemSO* DataFactorySO2::FindPaint(int id) {
    // std::as_const picks the const overload; without it this function would call itself forever.
    // Casting const away is sound because this overload runs only on a non-const catalog.
    return const_cast<PaintHomeItemSO*>(std::as_const(*this).FindPaint(id));
}

const PaintHomeItemSO* DataFactorySO2::FindPaint(EPaintType paintType, float colorID) const {
    // Any kind other than Gradient or Glitter falls back to listPaint. The loop still compares
    // each item's own kind, so a polish stored in the wrong list is not found.
    const std::vector<PaintHomeItemSO>& list = paintType == EPaintType::Gradient ? listPaintGradient
                                               : paintType == EPaintType::Glitter ? listPaintGlitter
                                                                                  : listPaint;
    for (const PaintHomeItemSO& paint : list) {
        if (paint.PaintType() == paintType && paint.ColorID() == colorID) return &paint;
    }
    return nullptr;
}

PaintHomeItemSO* DataFactorySO2::FindPaint(EPaintType paintType, float colorID) {
    return const_cast<PaintHomeItemSO*>(std::as_const(*this).FindPaint(paintType, colorID));
}

const PatternHomeItemSO* DataFactorySO2::FindPattern(int id) const {
    return FirstWithID(listPattern, id);
}

PatternHomeItemSO* DataFactorySO2::FindPattern(int id) {
    return FirstWithID(listPattern, id);
}

const HomeItemSO* DataFactorySO2::FindItem(EItemType type, int id) const {
    switch (type) {
        case EItemType::Paint:
            return FindPaint(id);
        case EItemType::Sticker:
            return FindSticker(id);
        case EItemType::Pattern:
            return FindPattern(id);
    }
    // Reached when the value is none of the three kinds, for example an integer cast to the
    // enumeration.
    return nullptr;
}

HomeItemSO* DataFactorySO2::FindItem(EItemType type, int id) {
    return const_cast<HomeItemSO*>(std::as_const(*this).FindItem(type, id));
}

const StickerHomeItemSO* DataFactorySO2::FindSticker(int id) const {
    return FirstWithID(listSticker, id);
}

StickerHomeItemSO* DataFactorySO2::FindSticker(int id) {
    return FirstWithID(listSticker, id);
}

int DataFactorySO2::FindPatternID(std::string_view itemName) const {
    for (const PatternHomeItemSO& pattern : listPattern) {
        if (pattern.PreviewName() == itemName) return pattern.ID();
    }
    return -1;
}

int DataFactorySO2::FindStickerID(const Engine::Sprite& sprite) const {
    // Compares names rather than sprite objects, so two sprites with the same name give the same
    // sticker.
    return FindStickerID(sprite.Name());
}

int DataFactorySO2::FindStickerID(std::string_view pictureName) const {
    for (const StickerHomeItemSO& sticker : listSticker) {
        if (sticker.PreviewName() == pictureName) return sticker.ID();
    }
    return -1;
}

void DataFactorySO2::SetListPaintGradient(std::vector<PaintHomeItemSO> list) {
    listPaintGradient = std::move(list);
}

void DataFactorySO2::SetListPaintGlitter(std::vector<PaintHomeItemSO> list) {
    listPaintGlitter = std::move(list);
}

void DataFactorySO2::SetListPattern(std::vector<PatternHomeItemSO> list) {
    listPattern = std::move(list);
}

void DataFactorySO2::SetListSticker(std::vector<StickerHomeItemSO> list) {
    listSticker = std::move(list);
}

std::vector<const PaintHomeItemSO*> DataFactorySO2::ListAllPaint() const {
    std::vector<const PaintHomeItemSO*> all;
    for (const auto* list : {&listPaint, &listPaintGlitter, &listPaintGradient}) {
        for (const PaintHomeItemSO& paint : *list) all.push_back(&paint);
    }
    return all;
}

// Only listPaint is renumbered, by current position: after a reorder the polish now at index 7
// becomes 7, and identifiers stored elsewhere then point at whatever took that place.
void DataFactorySO2::DefaultMapBoardID() {
    for (std::size_t i = 0; i < listPaint.size(); ++i) {
        listPaint[i].SetID(static_cast<int>(i));
        listPaint[i].SetMapID(-1);
        listPaint[i].SetBoardID(-1);
    }
}

void DataFactorySO2::ApplieToPattern() {
    // Clearing first makes a second run replace the list instead of appending duplicates; with
    // temps empty the list ends up empty. temps itself is kept, and ApplieToSticker reads the same
    // names, so set it anew before building the other list.
    listPattern.clear();
    for (std::size_t i = 0; i < temps.size(); ++i) {
        PatternHomeItemSO pattern(-1, -1, static_cast<int>(i));
        pattern.SetItemType(EItemType::Pattern);
        pattern.SetPreview(temps[i]);
        pattern.SetColorID(-1);
        listPattern.push_back(std::move(pattern));
    }
}

void DataFactorySO2::ApplieToSticker() {
    listSticker.clear();
    for (std::size_t i = 0; i < temps.size(); ++i) {
        StickerHomeItemSO sticker(-1, -1, static_cast<int>(i));
        sticker.SetItemType(EItemType::Sticker);
        sticker.SetPreview(temps[i]);
        listSticker.push_back(std::move(sticker));
    }
}

// Gradient and Glitter polishes keep their map and board.
void DataFactorySO2::ResetID() {
    Unplace(listPaint);
    Unplace(listPattern);
    Unplace(listSticker);
}

// Looks in listPaint alone, unlike FindPaint, so an identifier found only among Gradient or
// Glitter polishes has no effect here.
void DataFactorySO2::UnlockPaint(int id) {
    Unlock(listPaint, id);
}

void DataFactorySO2::UnlockPattern(int id) {
    Unlock(listPattern, id);
}

void DataFactorySO2::UnlockSticker(int id) {
    Unlock(listSticker, id);
}

std::unique_ptr<DataFactorySO2> DataFactorySO2::Load(const nlohmann::json& document) {
    ContentProblems problems;
    // The document is already parsed; the path serves to name the file in problem lines.
    auto catalog = ReadContentDocument(document, LFramework::AssetSource::FileFor(ResourcePath()),
                                       problems, &DataFactorySO2::Read);
    // Must come after the whole read, so that one exception carries every problem; the partly
    // filled catalog is then destroyed and never reaches the caller.
    problems.ThrowIfAny();
    return catalog;
}

std::unique_ptr<DataFactorySO2> DataFactorySO2::Read(const Engine::ContentNode& root) {
    auto catalog = std::make_unique<DataFactorySO2>();
    // ReadList adds one item per element even when reading it reports a problem, so list positions
    // still match the document.
    catalog->listPaint = ReadList<PaintHomeItemSO>(root["listPaint"], &PaintHomeItemSO::Read);
    catalog->listPaintGradient =
        ReadList<PaintHomeItemSO>(root["listPaintGradient"], &PaintHomeItemSO::Read);
    catalog->listPaintGlitter =
        ReadList<PaintHomeItemSO>(root["listPaintGlitter"], &PaintHomeItemSO::Read);
    catalog->listPattern =
        ReadList<PatternHomeItemSO>(root["listPattern"], &PatternHomeItemSO::Read);
    catalog->listSticker =
        ReadList<StickerHomeItemSO>(root["listSticker"], &StickerHomeItemSO::Read);
    catalog->temps = ReadStringList(root["temps"]);
    return catalog;
}

ContentJson DataFactorySO2::ToJson() const {
    // ContentJson keeps insertion order, so the order of these assignments is the field order of
    // the written file. The keys must stay the same as those in Read, or a written catalog would
    // not read back.
    ContentJson json = ContentJson::object();
    json["listPaint"] = JsonList(listPaint);
    json["listPaintGradient"] = JsonList(listPaintGradient);
    json["listPaintGlitter"] = JsonList(listPaintGlitter);
    json["listPattern"] = JsonList(listPattern);
    json["listSticker"] = JsonList(listSticker);
    json["temps"] = temps;
    return json;
}

}  // namespace Game
