/*
 * Switches the skin picture between the whole hand and one finger by fading sprite renderers. A
 * selected nail passes its id to ShowFingle, and certain step changes pass -1; the coroutine then
 * waits and builds the fades in the one shared sequence.
 */
#include "game/ingame/HandBG.h"

#include "engine/render/SpriteTweens.h"
#include "framework/events/Messenger.h"
#include "game/data/GameConfigSO.h"

namespace Game {

using LFramework::Messenger;

void HandBG::AddListener() {
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail, {this, &HandBG::OnSelectNail});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep, {this, &HandBG::OnChangeStep});
}

void HandBG::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail, {this, &HandBG::OnSelectNail});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep, {this, &HandBG::OnChangeStep});
}

void HandBG::OnDestroy() {
    // Stops the fades before the component that owns their sequence goes away.
    sequence.Kill();
    HandBGSeam::OnDestroy();
}

void HandBG::OnSelectNail(NailLevelInfor target) {
    ShowFingle(target.ID());
}

void HandBG::OnChangeStep(EIngameState state) {
    // The other states leave the picture as it is.
    if (state == EIngameState::None || state == EIngameState::Finish ||
        state == EIngameState::Pause)
        ShowFingle(-1);
}

void HandBG::ChangrSprite(const HandBGInfor& infor) {
    if (mainRenderer) mainRenderer->SetSprite(infor.Main());
    const std::vector<Engine::SpritePtr> items = infor.Items();
    // Sprites and renderers are paired by index up to the shorter list; a renderer without a
    // matching sprite keeps its old one.
    for (std::size_t i = 0; i < items.size() && i < itemsRenderer.size(); ++i) {
        if (itemsRenderer[i]) itemsRenderer[i]->SetSprite(items[i]);
    }
}

void HandBG::ShowFingle(int id) {
    StartCoroutine(IEShowFingle(id));
}

Engine::Routine HandBG::IEShowFingle(int id) {
    co_await Engine::WaitForSeconds{GameConfigSO::MoveToFingleTime() / 2};
    // Killed only after the wait, so an earlier fade goes on until this one is due to replace it.
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    const auto fade = [this](Engine::SpriteRenderer& renderer, float alpha) {
        // Inserting at time 0 makes all the fades run together instead of one after another.
        sequence.Insert(
            0, Engine::DOFade(renderer, alpha, kFadeSeconds).SetEase(Engine::Ease::Linear));
    };
    // For id 2 the whole picture fades out and finger 2 fades in, with the other fingers
    // untouched; for -1 every finger fades out.
    const bool whole = id == -1;
    if (mainRenderer) fade(*mainRenderer, whole ? 1.0f : 0.0f);
    for (std::size_t i = 0; i < itemsRenderer.size(); ++i) {
        if (!itemsRenderer[i]) continue;
        if (whole) {
            fade(*itemsRenderer[i], 0);
        } else if (static_cast<int>(i) == id) {
            fade(*itemsRenderer[i], 1);
        }
    }
}

}  // namespace Game
