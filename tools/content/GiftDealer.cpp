/*
 * Deals catalog items to levels in two passes that share one set of items already settled. The set
 * starts with what the player owns; the first pass gives a level items it uses, up to a share
 * worked out again from what is left, and the second offers the remaining items to the shortest
 * hands. Both passes go through Hand::Take, which decides between free, bonus and refusal. The
 * levels are written only at the end, when the finished hands are moved into them.
 */
#include "tools/content/GiftDealer.h"

#include <algorithm>
#include <set>

namespace Tools::Content {

namespace {

constexpr std::size_t kMostFree = 3;
constexpr std::size_t kMostBonus = 2;

using Game::EItemType;
using Game::EUnlockType;
using Game::LevelGiftInfor;

// Polishes, then patterns, then stickers: leftovers are handed out in this order too.
std::vector<ItemKey> CatalogItems(const Game::DataFactorySO2& catalog) {
    std::vector<ItemKey> items;
    for (const Game::PaintHomeItemSO* paint : catalog.ListAllPaint()) {
        items.emplace_back(EItemType::Paint, paint->ID());
    }
    for (const auto& pattern : catalog.ListPattern())
        items.emplace_back(EItemType::Pattern, pattern.ID());
    for (const auto& sticker : catalog.ListSticker())
        items.emplace_back(EItemType::Sticker, sticker.ID());
    return items;
}

// The item must be one the catalog holds, since the lookup result is used directly; DealGifts
// passes only keys from CatalogItems.
bool OwnedFromStart(const Game::DataFactorySO2& catalog, const ItemKey& item) {
    switch (item.first) {
        case EItemType::Paint:
            return catalog.FindPaint(item.second)->UnlockByDefault();
        case EItemType::Pattern:
            return catalog.FindPattern(item.second)->UnlockByDefault();
        case EItemType::Sticker:
            return catalog.FindSticker(item.second)->UnlockByDefault();
    }
    return false;
}

// One level's gifts while they are dealt.
struct Hand {
    std::vector<LevelGiftInfor> gifts;
    std::size_t Count(EUnlockType type) const {
        return static_cast<std::size_t>(
            std::count_if(gifts.begin(), gifts.end(),
                          [&](const LevelGiftInfor& g) { return g.UnlockType() == type; }));
    }
    bool HasID(int id) const {
        return std::any_of(gifts.begin(), gifts.end(),
                           [&](const LevelGiftInfor& g) { return g.ID() == id; });
    }
    // Adds the item as a free gift while there is room for one, else as a bonus.
    bool Take(const ItemKey& item) {
        // The identifier is compared without its type, so polish 7 in the hand refuses sticker 7
        // as well. A refused item stays out of `given` and comes up again in the last pass.
        if (HasID(item.second)) return false;
        const EUnlockType type =
            Count(EUnlockType::Free) < kMostFree ? EUnlockType::Free : EUnlockType::Ads;
        // With three free gifts in hand, the fourth and fifth become bonuses and a sixth is
        // refused.
        if (type == EUnlockType::Ads && Count(EUnlockType::Ads) >= kMostBonus) return false;
        gifts.emplace_back(item.second, item.first, true, type);
        return true;
    }
};

}  // namespace

std::vector<ItemKey> ItemsUsedBy(const Game::LevelInforDataSO& level,
                                 const Game::DataFactorySO2& catalog) {
    std::vector<ItemKey> used;
    const auto add = [&](EItemType type, int id) {
        if (id != -1 && std::find(used.begin(), used.end(), ItemKey{type, id}) == used.end()) {
            used.emplace_back(type, id);
        }
    };
    for (const Game::NailLevelInfor& nail : level.NailLevelInfors()) {
        const Game::PaintHomeItemSO* paint = catalog.FindPaint(nail.PaintType(), nail.ColorID());
        // A polish the catalog lacks becomes -1, the mark for none, and `add` drops it.
        add(EItemType::Paint, paint ? paint->ID() : -1);
        add(EItemType::Pattern, nail.PatternID());
        add(EItemType::Sticker, nail.StickerID());
        add(EItemType::Sticker, nail.IconID());
    }
    return used;
}

void DealGifts(Game::LevelDataSO& levels, const Game::DataFactorySO2& catalog) {
    std::set<ItemKey> given;
    for (const ItemKey& item : CatalogItems(catalog)) {
        if (OwnedFromStart(catalog, item)) given.insert(item);
    }
    const std::size_t total = CatalogItems(catalog).size();
    std::vector<Hand> hands(levels.LevelList().size());
    for (std::size_t n = 0; n < hands.size(); ++n) {
        // An even share of what is left, so the last levels have gifts too.
        const std::size_t left = total - given.size();
        const std::size_t levelsLeft = hands.size() - n;
        // Rounded up: 10 items left for 4 levels make a share of 3, and if all 3 are given, 7 left
        // for 3 levels make 3 again. A level that uses too few new items leaves more for the later
        // ones.
        const std::size_t share = std::max<std::size_t>(1, (left + levelsLeft - 1) / levelsLeft);
        for (const ItemKey& item : ItemsUsedBy(*levels.LevelList()[n], catalog)) {
            if (hands[n].gifts.size() >= share) break;
            if (given.contains(item)) continue;
            if (hands[n].Take(item)) given.insert(item);
        }
    }
    // What no level gave yet: to the levels with the fewest gifts, earliest first.
    for (const ItemKey& item : CatalogItems(catalog)) {
        if (given.contains(item)) continue;
        std::vector<std::size_t> order(hands.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Sorted afresh for each item because the last one made a hand longer; a stable sort keeps
        // earlier levels first among equal hands.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return hands[a].gifts.size() < hands[b].gifts.size();
        });
        for (const std::size_t n : order) {
            // A level that refuses is passed over for the next shortest hand; an item that all of
            // them refuse stays ungiven.
            if (hands[n].Take(item)) {
                given.insert(item);
                break;
            }
        }
    }
    for (std::size_t n = 0; n < hands.size(); ++n) {
        levels.LevelList()[n]->SetLevelGiftInfors(std::move(hands[n].gifts));
    }
}

}  // namespace Tools::Content
