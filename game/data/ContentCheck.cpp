/*
 * Cross-checks loaded content and reports what does not fit together, without changing or
 * repairing it. CheckGameContent loads everything and hands it to CheckContent, which builds the
 * two colour tables once and runs the checks over catalog, pictures, levels, maps, settings and
 * tutorials. The checks share one ContentProblems list and carry on after a finding, so one run
 * reports as much as it can. References are followed both ways where two assets name each other:
 * boards are compared with the items they list, and items with the boards they claim to be on.
 */
#include "game/data/ContentCheck.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/PuppetJson.h"
#include "engine/render/ColorTable.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "framework/lifecycle/AssetSource.h"

namespace Game {

namespace {

using LFramework::AssetSource::FileFor;

// Reports problems of one file.
class FileProblems {
public:
    // Resolves the file name once, so the messages of one asset start alike. It keeps a reference
    // to the problem list, which must outlive this object.
    FileProblems(ContentProblems& problems, std::string_view resourcePath)
        : problems_(problems), file_(FileFor(resourcePath)) {}

    // The format string is checked against its arguments at compile time, so text made at run time
    // has to be passed as an argument to "{}", as the colour checks do.
    template <class... A>
    void Add(std::string_view field, fmt::format_string<A...> what, A&&... args) {
        problems_.Add(
            fmt::format("{}: {}: {}", file_, field, fmt::format(what, std::forward<A>(args)...)));
    }

private:
    ContentProblems& problems_;
    std::string file_;
};

// Names a list entry the way the messages show it: ("listPaint", 3, "id") gives "listPaint[3].id",
// and without a member it is "listPaint[3]".
std::string Field(std::string_view list, std::size_t index, std::string_view member = {}) {
    return member.empty() ? fmt::format("{}[{}]", list, index)
                          : fmt::format("{}[{}].{}", list, index, member);
}

// Whether colour identifier c picks a band of the table that holds a colour.
class ColorTableCheck {
public:
    explicit ColorTableCheck(const std::string& picture)
        : picture_(picture), table_(Engine::SpriteLibrary::Find(picture)) {}

    // Why c picks no colour, or nothing.
    std::optional<std::string> Problem(float colorID) const {
        if (!table_) return std::nullopt;  // the missing table is reported once elsewhere
        // Written as a negated range so that a NaN is refused too. 0 is allowed and 1 is not.
        if (!(colorID >= 0.0f && colorID < 1.0f)) {
            return fmt::format("colour {} is outside 0..1", colorID);
        }
        const Engine::Texture& texture = *table_->texture();
        // Only the first pixel of the chosen row is looked at: a band counts as empty when that
        // pixel's alpha is 0, whatever the rest of the row holds.
        const int row = Engine::ColorTableRow(texture, colorID);
        if (Engine::PixelA(texture.GetPixel32(0, row)) == 0) {
            return fmt::format("colour {} picks an empty band of {}", colorID, picture_);
        }
        return std::nullopt;
    }

private:
    std::string picture_;
    // Null when the library has no such picture; Problem then accepts any colour.
    Engine::SpritePtr table_;
};

// The two colour pictures, looked up once and shared by the polish and pattern checks. Glossy
// polish uses the solid table; the other paint types, gradient and glitter among them, use the
// gradient one.
struct Tables {
    ColorTableCheck solid;
    ColorTableCheck gradient;
    const ColorTableCheck& For(EPaintType type) const {
        return type == EPaintType::Glossy ? solid : gradient;
    }
};

void CheckPicture(FileProblems& file, std::string_view field, const std::string& name) {
    if (!Engine::SpriteLibrary::Has(name)) file.Add(field, "no picture is called \"{}\"", name);
}

// Reports under the material's own file rather than the asset that uses it, since that is where
// the missing reference has to be mended.
void CheckMaterial(ContentProblems& problems, const MaterialAsset& material) {
    for (const std::string& missing : material.MissingReferences()) {
        problems.Add(fmt::format("{}: {}", FileFor(material.ResourcePath()), missing));
    }
}

// An item's identifier is tied to its place in its list, so inserting or reordering entries shifts
// the expected identifiers of those after them. The item type must also match the list, because
// lookups go by type and identifier together.
template <class Item>
void CheckListItem(FileProblems& file, const std::string& list, std::size_t i, const Item& item,
                   int expectedID, EItemType expectedType) {
    if (item.ID() != expectedID) {
        file.Add(Field(list, i, "id"), "item {} must have identifier {}, not {}", i, expectedID,
                 item.ID());
    }
    if (item.ItemType() != expectedType) {
        file.Add(Field(list, i, "itemType"), "must be {}, not {}", NameOf(expectedType),
                 NameOf(item.ItemType()));
    }
}

// Checks one polish list: identifiers run on from firstID, paint types all equal kind, and colours
// exist in the table and are not repeated. With firstID 100, entry 3 must have identifier 103.
void CheckPolishList(FileProblems& file, const Tables& tables, const std::string& list,
                     const std::vector<PaintHomeItemSO>& paints, EPaintType kind, int firstID) {
    // Maps each colour to the first entry that has it. Keys are compared exactly, so two nearly
    // equal colours count as different. It is made anew per list, so the same colour may appear in
    // two lists.
    std::map<float, std::size_t> seen;
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const PaintHomeItemSO& paint = paints[i];
        CheckListItem(file, list, i, paint, firstID + static_cast<int>(i), EItemType::Paint);
        if (paint.PaintType() != kind) {
            file.Add(Field(list, i, "paintType"), "must be {}, not {}", NameOf(kind),
                     NameOf(paint.PaintType()));
        }
        if (const auto problem = tables.For(kind).Problem(paint.ColorID())) {
            file.Add(Field(list, i, "colorID"), "{}", *problem);
        }
        // A failed emplace leaves the first entry in place, so if entries 2, 5 and 7 share a
        // colour, both 5 and 7 are reported against 2.
        const auto [earlier, fresh] = seen.emplace(paint.ColorID(), i);
        if (!fresh) {
            file.Add(Field(list, i, "colorID"), "{} is already the colour of {}[{}]",
                     paint.ColorID(), list, earlier->second);
        }
    }
}

// The three polish lists share the Paint item type, so they start at 0, 100 and 200 to tell their
// identifiers apart. Patterns and stickers have types of their own and both count from 0.
void CheckCatalog(const DataFactorySO2& catalog, const Tables& tables, ContentProblems& problems) {
    FileProblems file(problems, DataFactorySO2::ResourcePath());
    CheckPolishList(file, tables, "listPaint", catalog.ListPaint(), EPaintType::Glossy, 0);
    CheckPolishList(file, tables, "listPaintGradient", catalog.ListPaintGradient(),
                    EPaintType::Gradient, 100);
    CheckPolishList(file, tables, "listPaintGlitter", catalog.ListPaintGlitter(),
                    EPaintType::Glitter, 200);
    for (std::size_t i = 0; i < catalog.ListPattern().size(); ++i) {
        const PatternHomeItemSO& pattern = catalog.ListPattern()[i];
        CheckListItem(file, "listPattern", i, pattern, static_cast<int>(i), EItemType::Pattern);
        CheckPicture(file, Field("listPattern", i, "preview"), pattern.PreviewName());
    }
    for (std::size_t i = 0; i < catalog.ListSticker().size(); ++i) {
        const StickerHomeItemSO& sticker = catalog.ListSticker()[i];
        CheckListItem(file, "listSticker", i, sticker, static_cast<int>(i), EItemType::Sticker);
        CheckPicture(file, Field("listSticker", i, "preview"), sticker.PreviewName());
    }
}

// Valid indices run from 0 to count - 1, so with a count of 0 any index is reported.
void CheckIndex(FileProblems& file, std::string_view field, int index, int count,
                std::string_view what) {
    if (index < 0 || index >= count)
        file.Add(field, "there is no {} {} (of {})", what, index, count);
}

// Stickers and icons are both looked up among the catalog's stickers; what only changes the
// wording. An identifier of -1 means there is no decal and passes.
void CheckDecal(FileProblems& file, const DataFactorySO2& catalog, const std::string& field, int id,
                std::string_view what) {
    if (id != -1 && !catalog.FindSticker(id)) file.Add(field, "{} names no {}", id, what);
}

// Compares a nail's target materials with the record that names them, since both state the same
// colours and pattern. A nail may lack either material, and its comparisons are then skipped.
void CheckTargetMaterials(FileProblems& file, const DataFactorySO2& catalog,
                          const NailLevelInfor& nail, std::size_t i) {
    const std::string colorID(Engine::kColorID);
    if (const MaterialAsset* polish = nail.NailMaterialAsset().get()) {
        // An exact comparison: the material and the nail must hold the same float, not merely a
        // close one.
        if (polish->GetFloat(colorID) != nail.ColorID()) {
            file.Add(Field("nailLevelInfors", i, "nailMaterial"),
                     "{} has _ColorID {}, the nail's polish colour is {}", polish->ResourcePath(),
                     polish->GetFloat(colorID), nail.ColorID());
        }
    }
    const MaterialAsset* pattern = nail.PatternMaterialAsset().get();
    if (!pattern) return;
    if (pattern->GetFloat(colorID) != nail.PatternColor()) {
        file.Add(Field("nailLevelInfors", i, "patternMaterial"),
                 "{} has _ColorID {}, the nail's pattern colour is {}", pattern->ResourcePath(),
                 pattern->GetFloat(colorID), nail.PatternColor());
    }
    // Null when the catalog has no such pattern. CheckLevel reports unknown identifiers itself, so
    // the picture comparison below is simply left out.
    const PatternHomeItemSO* item = catalog.FindPattern(nail.PatternID());
    const auto main = pattern->Textures().find(std::string(Engine::kMainTex));
    const std::string shown = main == pattern->Textures().end() ? "" : main->second.picture;
    if (item && shown != item->PreviewName()) {
        file.Add(Field("nailLevelInfors", i, "patternMaterial"),
                 "{} shows \"{}\", the nail's pattern is \"{}\"", pattern->ResourcePath(), shown,
                 item->PreviewName());
    }
}

// Checks one level, or the free design, against the catalog and the picture lists. It reads
// content.catalog and content.sprites through their pointers, so both must be set.
void CheckLevel(const LevelInforDataSO& level, const AuthoredContent& content, const Tables& tables,
                ContentProblems& problems) {
    FileProblems file(problems, level.ResourcePath());
    const DataFactorySO2& catalog = *content.catalog;
    const SpriteFactorySO& sprites = *content.sprites;
    // Decides which mask and skin lists the level's indices refer to: toenail masks and foot skins
    // for ToeNail, fingernail masks and hand skins for any other design type.
    const bool foot = level.DesignType() == EDesignType::ToeNail;
    CheckIndex(file, "maskID", level.MaskID(),
               foot ? sprites.ToeNailMaskCount() : sprites.NailMaskCount(),
               foot ? "toenail mask" : "fingernail mask");
    CheckIndex(file, "skinID", level.SkinID(),
               foot ? sprites.FootSkinCount() : sprites.HandSkinCount(),
               foot ? "foot skin" : "hand skin");
    CheckIndex(file, "bgID", level.BGID(), sprites.BackgroundCount(), "ingame background");
    for (std::size_t i = 0; i < level.NailLevelInfors().size(); ++i) {
        const NailLevelInfor& nail = level.NailLevelInfors()[i];
        // A polish is found by paint type and colour together, and there is no "none" value here:
        // each nail needs one that exists.
        if (!catalog.FindPaint(nail.PaintType(), nail.ColorID())) {
            file.Add(Field("nailLevelInfors", i, "colorID"), "{} names no {} polish",
                     nail.ColorID(), NameOf(nail.PaintType()));
        }
        if (nail.PatternID() != -1 && !catalog.FindPattern(nail.PatternID())) {
            file.Add(Field("nailLevelInfors", i, "patternID"), "{} names no pattern",
                     nail.PatternID());
        }
        // The colour matters only when there is a pattern. It is checked against the solid table
        // even if the nail's polish is a gradient or glitter one.
        if (nail.PatternID() != -1) {
            if (const auto problem = tables.solid.Problem(nail.PatternColor())) {
                file.Add(Field("nailLevelInfors", i, "patternColor"), "{}", *problem);
            }
        }
        CheckDecal(file, catalog, Field("nailLevelInfors", i, "stickerID"), nail.StickerID(),
                   "sticker");
        CheckDecal(file, catalog, Field("nailLevelInfors", i, "iconID"), nail.IconID(),
                   "sticker to use as icon");
        CheckTargetMaterials(file, catalog, nail, i);
    }
    for (std::size_t i = 0; i < level.LevelGiftInfors().size(); ++i) {
        const LevelGiftInfor& gift = level.LevelGiftInfors()[i];
        // A gift must name an existing item. If it is unlockable, the item also needs both a map
        // and a board, because -1 in either leaves it without a place.
        const HomeItemSO* item = catalog.FindItem(gift.ItemType(), gift.ID());
        if (!item) {
            file.Add(Field("levelGiftInfors", i, "id"), "{} names no {} item", gift.ID(),
                     NameOf(gift.ItemType()));
        } else if (gift.Unlockable() && (item->MapID() == -1 || item->BoardID() == -1)) {
            file.Add(Field("levelGiftInfors", i, "id"),
                     "{} {} is on no board, so it has nowhere to fly", NameOf(gift.ItemType()),
                     gift.ID());
        }
    }
}

// Checks one board against the map that holds it and the items it lists. This is the board-to-item
// direction; CheckPlacements covers the other one.
void CheckBoard(const CollectionBoardDataSO& board, const MapDataSO& map,
                const DataFactorySO2& catalog, ContentProblems& problems) {
    FileProblems file(problems, board.ResourcePath());
    // The map that holds the board decides: the message gives that map first and the number the
    // board states second.
    if (board.MapID() != map.ID()) {
        file.Add("mapID", "the board is on map {}, not {}", map.ID(), board.MapID());
    }
    for (std::size_t i = 0; i < board.Temps().size(); ++i) {
        CheckPicture(file, Field("temps", i), board.Temps()[i]);
    }
    for (std::size_t i = 0; i < board.ListItemID().size(); ++i) {
        const int id = board.ListItemID()[i];
        // A cell whose picture matched no item; there is nothing to look up.
        if (id == -1) continue;
        const HomeItemSO* item = catalog.FindItem(board.ItemType(), id);
        if (!item) {
            file.Add(Field("listItemID", i), "{} names no {} item", id, NameOf(board.ItemType()));
        } else if (item->MapID() != map.ID() || item->BoardID() != board.ID()) {
            file.Add(Field("listItemID", i),
                     "{} {} says it is on map {} board {}, but this is map {} board {}",
                     NameOf(board.ItemType()), id, item->MapID(), item->BoardID(), map.ID(),
                     board.ID());
        }
    }
}

// Calls visit(field, item) for every item of the catalog's five lists.
template <class Visit>
void ForEachItem(const DataFactorySO2& catalog, Visit&& visit) {
    // Generic because the lists hold different item classes; visit receives each entry together
    // with its field name, such as "listPattern[4]".
    const auto each = [&](std::string_view list, const auto& items) {
        for (std::size_t i = 0; i < items.size(); ++i) visit(Field(list, i), items[i]);
    };
    each("listPaint", catalog.ListPaint());
    each("listPaintGradient", catalog.ListPaintGradient());
    each("listPaintGlitter", catalog.ListPaintGlitter());
    each("listPattern", catalog.ListPattern());
    each("listSticker", catalog.ListSticker());
}

// Every item placed on a board is listed by that board, so the fly-in finds its cell.
void CheckPlacements(const AuthoredContent& content, ContentProblems& problems) {
    // The type is part of the key because identifiers repeat across types: pattern 5 and sticker 5
    // are different items.
    std::set<std::tuple<EItemType, int, int, int>> listed;  // type, id, map, board
    for (const MapDataPtr& map : content.maps->AllMap()) {
        for (const CollectionBoardPtr& board : map->CollectionData()) {
            for (const int id : board->ListItemID()) {
                listed.emplace(board->ItemType(), id, map->ID(), board->ID());
            }
        }
    }
    FileProblems file(problems, DataFactorySO2::ResourcePath());
    ForEachItem(*content.catalog, [&](const std::string& field, const HomeItemSO& item) {
        // An item is unplaced only when both numbers are -1. With just one of them set it goes on
        // to the lookup, and is reported unless a board lists it with exactly those numbers.
        if (item.MapID() == -1 && item.BoardID() == -1) return;
        if (!listed.contains({item.ItemType(), item.ID(), item.MapID(), item.BoardID()})) {
            file.Add(field, "{} {} says it is on map {} board {}, which does not list it",
                     NameOf(item.ItemType()), item.ID(), item.MapID(), item.BoardID());
        }
    });
}

void CheckMaps(const AuthoredContent& content, ContentProblems& problems) {
    for (std::size_t m = 0; m < content.maps->AllMap().size(); ++m) {
        const MapDataSO& map = *content.maps->AllMap()[m];
        // A map's id must equal its place in the list, counted from 0.
        if (map.ID() != static_cast<int>(m)) {
            FileProblems(problems, map.ResourcePath())
                .Add("id", "map {} of the list must have id {}, not {}", m, m, map.ID());
        }
        // Started afresh for each map, so boards of different maps may share a number.
        std::set<int> boardIDs;
        for (const CollectionBoardPtr& board : map.CollectionData()) {
            CheckBoard(*board, map, *content.catalog, problems);
            if (!boardIDs.insert(board->ID()).second) {
                FileProblems(problems, board->ResourcePath())
                    .Add("id", "map {} has two boards numbered {}", map.ID(), board->ID());
            }
        }
    }
}

void CheckSprites(const SpriteFactorySO& sprites, ContentProblems& problems) {
    FileProblems file(problems, SpriteFactorySO::ResourcePath());
    for (const std::string& name : sprites.PictureNames()) CheckPicture(file, "pictures", name);
    // The locked items of each board picture are drawn with its entry.
    const int have = sprites.BoardMaterialCount(), need = SpriteFactorySO::kBoardPictureCount;
    if (have < need) {
        // Board pictures are numbered from 1, so with have entries the first one lacking a
        // material is have + 1. With 3 entries for 5 pictures the message names the range from 4
        // to 5; with 4 entries it names picture 5 alone.
        const std::string first = SpriteFactorySO::BoardPicture(have + 1);
        const std::string missing =
            have + 1 == need
                ? fmt::format("\"{}\" has", first)
                : fmt::format("\"{}\" to \"{}\" have", first, SpriteFactorySO::BoardPicture(need));
        file.Add("boardMaterials", "{} entr{} for the {} board pictures: {} no material", have,
                 have == 1 ? "y" : "ies", need, missing);
    }
    // Covers the materials the sprite catalog holds; those of the nails are checked in
    // CheckContent.
    for (const MaterialAssetPtr& material : sprites.Materials()) CheckMaterial(problems, *material);
}

// Mascot ids must equal their places in the list, and the list needs at least two entries so that
// place 1 exists.
void CheckConfig(const GameConfigSO& config, ContentProblems& problems) {
    FileProblems file(problems, GameConfigSO::ResourcePath());
    const std::vector<MascotInfor>& mascots = config.MascotList();
    for (std::size_t i = 0; i < mascots.size(); ++i) {
        if (mascots[i].ID() != static_cast<int>(i)) {
            file.Add(Field("mascotInfors", i, "id"), "the mascot's id must be its place {}", i);
        }
    }
    // A new player's mascot is number 1.
    if (mascots.size() < 2) file.Add("mascotInfors", "a new player's mascot 1 is missing");
}

// Holds tutorial records to the rules of a level's nails: the polish must exist, while -1 stands
// for no pattern, sticker or icon.
void CheckTutorials(const TutorialInforSO& tutorials, const DataFactorySO2& catalog,
                    ContentProblems& problems) {
    FileProblems file(problems, TutorialInforSO::ResourcePath());
    for (std::size_t i = 0; i < tutorials.TutorialInfors().size(); ++i) {
        const TutorialInfor& record = tutorials.TutorialInfors()[i];
        if (!catalog.FindPaint(record.PaintType(), record.PaintValue())) {
            file.Add(Field("tutorialInfors", i, "paintValue"), "{} names no {} polish",
                     record.PaintValue(), NameOf(record.PaintType()));
        }
        if (record.PatternID() != -1 && !catalog.FindPattern(record.PatternID())) {
            file.Add(Field("tutorialInfors", i, "patternID"), "{} names no pattern",
                     record.PatternID());
        }
        CheckDecal(file, catalog, Field("tutorialInfors", i, "stickerID"), record.StickerID(),
                   "sticker");
        CheckDecal(file, catalog, Field("tutorialInfors", i, "iconID"), record.IconID(),
                   "sticker to use as icon");
    }
}

// Every item can be had: owned from the start, or the gift of some level.
void CheckObtainable(const AuthoredContent& content, ContentProblems& problems) {
    // Gifts that can be unlocked, by type and identifier. Other gifts do not make an item
    // obtainable, and neither does the free design, which is not in the level list.
    std::set<std::pair<EItemType, int>> given;
    for (const LevelInforPtr& level : content.levels->LevelList()) {
        for (const LevelGiftInfor& gift : level->LevelGiftInfors()) {
            if (gift.Unlockable()) given.emplace(gift.ItemType(), gift.ID());
        }
    }
    FileProblems file(problems, DataFactorySO2::ResourcePath());
    // Takes the lists one at a time because their element classes differ; each entry is then read
    // through its HomeItemSO base.
    const auto check = [&](const std::string& list, const auto& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const HomeItemSO& item = items[i];
            if (!item.UnlockByDefault() && !given.contains({item.ItemType(), item.ID()})) {
                file.Add(Field(list, i),
                         "{} {} is neither owned from the start nor given by a level",
                         NameOf(item.ItemType()), item.ID());
            }
        }
    };
    const DataFactorySO2& catalog = *content.catalog;
    check("listPaint", catalog.ListPaint());
    check("listPaintGradient", catalog.ListPaintGradient());
    check("listPaintGlitter", catalog.ListPaintGlitter());
    check("listPattern", catalog.ListPattern());
    check("listSticker", catalog.ListSticker());
}

}  // namespace

// Expects the catalog, levels, maps, sprites, config and tutorials to be set, and uses them
// without a test; only the free design may be null.
void CheckContent(const AuthoredContent& content, ContentProblems& problems) {
    // A fault in the picture index does not end the check, so later messages about missing
    // pictures may stem from this one.
    if (const std::string problem = Engine::SpriteLibrary::IndexProblem(); !problem.empty()) {
        problems.Add(problem);
    }
    const SpriteFactorySO& sprites = *content.sprites;
    const Tables tables{ColorTableCheck(sprites.SolidColorPicture()),
                        ColorTableCheck(sprites.GradientColorPicture())};
    CheckCatalog(*content.catalog, tables, problems);
    CheckSprites(sprites, problems);
    // A copy, so that the free design can be added and checked like a level without joining the
    // level list itself.
    std::vector<LevelInforPtr> levels = content.levels->LevelList();
    if (content.freeDesign) levels.push_back(content.freeDesign);
    for (const LevelInforPtr& level : levels) {
        CheckLevel(*level, content, tables, problems);
        for (const NailLevelInfor& nail : level->NailLevelInfors()) {
            // Either material may be null. CheckLevel compares their values with the nail; this
            // looks for references inside them that lead nowhere.
            for (const MaterialAssetPtr& material :
                 {nail.NailMaterialAsset(), nail.PatternMaterialAsset()}) {
                if (material) CheckMaterial(problems, *material);
            }
        }
    }
    CheckMaps(content, problems);
    CheckPlacements(content, problems);
    CheckConfig(*content.config, problems);
    CheckTutorials(*content.tutorials, *content.catalog, problems);
    CheckObtainable(content, problems);
}

// Loading and checking write to the same list, reading problems first. An asset that failed to
// load is checked in its empty form, so one unreadable catalog can also bring a message for each
// polish the levels name.
ContentProblems CheckGameContent() {
    ContentProblems problems;
    const AuthoredContent content = AuthoredContent::Load(problems);
    CheckContent(content, problems);
    // The baked puppets, which only a built content folder holds.
    for (const std::string_view puppet : {kMascotPuppetPath, kGiftBoxPuppetPath}) {
        // The puppet is loaded only to see whether it can be; the result is dropped at the end of
        // the test.
        if (const Engine::PuppetLoadResult loaded = Engine::LoadPuppet(puppet); !loaded.Ok())
            problems.Add(loaded.error);
    }
    return problems;
}

}  // namespace Game
