#pragma once
// The look buttons step through their catalogs and start again at the first entry.
namespace Game {

// The entry after `id` in a list of `count` entries, back to 0 after the last one.
constexpr int NextInCycle(int id, int count) {
    return id + 1 >= count ? 0 : id + 1;
}

// The hand skin after `id` (the foot skins in a foot design), broadcast as ChangeHandBG;
// returns it.
int ShowNextHandSkin(int id);

}  // namespace Game
