#pragma once
// The skin picture behind a set's nails: the whole hand (or foot) while the set shows
// all five nails, and the single finger of the selected nail while it is zoomed in.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/seams/HandBGSeam.h"

namespace Game {

class HandBG : public HandBGSeam {
public:
    static constexpr float kFadeSeconds = 0.2f;

    // Set in the scene: the whole picture, and one single-finger picture per nail index.
    Engine::Ref<Engine::SpriteRenderer> mainRenderer;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> itemsRenderer;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectNail(NailLevelInfor target);
    void OnChangeStep(EIngameState state);

    void ChangrSprite(const HandBGInfor& infor) override;
    // Halfway through the set's zoom, fades over to finger `id` alone, or back to the
    // whole picture for -1.
    void ShowFingle(int id);

protected:
    void OnDestroy() override;

private:
    Engine::Routine IEShowFingle(int id);

    Engine::Sequence sequence;
};

}  // namespace Game
