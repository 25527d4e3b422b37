/*
 * Derives catalog lists and flags from what the levels' nails ask for. ForEachTarget walks every
 * nail of every level, and the three public functions hang their work on it: building the Gradient
 * and Glitter lists, marking Glossy polishes as shown, or striking used items from a full list.
 * They change only objects in memory.
 */
#include "tools/content/DataTool.h"

#include <algorithm>

namespace Tools::Content {

namespace {

using Game::EPaintType;
using Game::PaintHomeItemSO;

template <class Visit>
void ForEachTarget(const Game::LevelDataSO& levels, Visit&& visit) {
    for (const Game::LevelInforPtr& level : levels.LevelList()) {
        for (const Game::NailLevelInfor& nail : level->NailLevelInfors()) visit(nail);
    }
}

// Keeps one polish per colour, in the order the levels first use them. The number comes from the
// list's size before the insert: the third Gradient colour gets 102, the third Glitter colour 202.
void AddCandidate(std::vector<PaintHomeItemSO>& list, EPaintType kind, float colorID) {
    const bool held = std::any_of(list.begin(), list.end(), [&](const PaintHomeItemSO& paint) {
        return paint.ColorID() == colorID;
    });
    if (held) return;
    const bool gradient = kind == EPaintType::Gradient;
    PaintHomeItemSO paint(0, gradient ? 1 : 2,
                          (gradient ? 100 : 200) + static_cast<int>(list.size()));
    paint.SetItemType(Game::EItemType::Paint);
    paint.SetPaintType(kind);
    paint.SetColorID(colorID);
    paint.SetShowable(true);
    list.push_back(std::move(paint));
}

}  // namespace

void BuildPaintListsFromLevels(Game::DataFactorySO2& catalog, const Game::LevelDataSO& levels) {
    // Both lists start empty and replace the catalog's at the end, so a polish no level uses drops
    // out. Glossy polishes are only switched to shown here, never hidden.
    std::vector<PaintHomeItemSO> gradients;
    std::vector<PaintHomeItemSO> glitters;
    ForEachTarget(levels, [&](const Game::NailLevelInfor& nail) {
        switch (nail.PaintType()) {
            case EPaintType::Glossy:
                if (PaintHomeItemSO* paint =
                        catalog.FindPaint(EPaintType::Glossy, nail.ColorID())) {
                    paint->SetShowable(true);
                }
                break;
            case EPaintType::Gradient:
                AddCandidate(gradients, EPaintType::Gradient, nail.ColorID());
                break;
            case EPaintType::Glitter:
                AddCandidate(glitters, EPaintType::Glitter, nail.ColorID());
                break;
        }
    });
    catalog.SetListPaintGradient(std::move(gradients));
    catalog.SetListPaintGlitter(std::move(glitters));
}

void MarkShownGlossy(Game::DataFactorySO2& catalog, const Game::LevelDataSO& levels) {
    // Hiding all of them first is what makes the result exact; the walk below can only show
    // polishes.
    for (PaintHomeItemSO& paint : catalog.ListPaint()) paint.SetShowable(false);
    ForEachTarget(levels, [&](const Game::NailLevelInfor& nail) {
        if (nail.PaintType() != EPaintType::Glossy) return;
        if (PaintHomeItemSO* paint = catalog.FindPaint(EPaintType::Glossy, nail.ColorID())) {
            paint->SetShowable(true);
        }
    });
}

UnusedItems ReportUnusedItems(const Game::DataFactorySO2& catalog,
                              const Game::LevelDataSO& levels) {
    // Starts from copies of all items, so erasing the used ones leaves the catalog untouched.
    UnusedItems unused;
    for (const auto* list :
         {&catalog.ListPaint(), &catalog.ListPaintGradient(), &catalog.ListPaintGlitter()}) {
        unused.paints.insert(unused.paints.end(), list->begin(), list->end());
    }
    unused.patterns = catalog.ListPattern();
    unused.stickers = catalog.ListSticker();
    ForEachTarget(levels, [&](const Game::NailLevelInfor& nail) {
        // Polishes match by type and colour together, since the same colour number may occur under
        // two types.
        std::erase_if(unused.paints, [&](const PaintHomeItemSO& paint) {
            return paint.PaintType() == nail.PaintType() && paint.ColorID() == nail.ColorID();
        });
        std::erase_if(unused.patterns, [&](const Game::PatternHomeItemSO& pattern) {
            return pattern.ID() == nail.PatternID();
        });
        // A nail can use a sticker in two ways, as its sticker or as its icon, and either one
        // counts.
        std::erase_if(unused.stickers, [&](const Game::StickerHomeItemSO& sticker) {
            return sticker.ID() == nail.StickerID() || sticker.ID() == nail.IconID();
        });
    });
    return unused;
}

}  // namespace Tools::Content
