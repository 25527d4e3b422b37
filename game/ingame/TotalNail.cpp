/*
 * Dresses a set of nails with a skin, a nail mask and the look of a level's targets. The design
 * type chooses between the foot and hand lists for skins and masks. SetHandColor clamps its id
 * before ShowSkin, while a ChangeHandBG broadcast passes its id on as it is and ShowSkin refuses
 * one outside the list. DataSOToLevel needs a record from SetInforDataSO first, then pairs nails
 * and targets by index for ApplyTarget.
 */
#include "game/ingame/TotalNail.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::Messenger;

void TotalNail::Start() {
    MessengerBehaviour::Start();
    if (!IsLevelMode()) {
        const Engine::Vector3 at = transform().Position();
        // Outside the level mode the set is centred in world x and z and keeps its height.
        transform().SetPosition({0, at.y, 0});
    }
}

void TotalNail::AddListener() {
    Messenger::AddListener<int>(GameEvent::ChangeHandBG, {this, &TotalNail::OnChangeHandBG});
}

void TotalNail::RemoveListener() {
    Messenger::RemoveListener<int>(GameEvent::ChangeHandBG, {this, &TotalNail::OnChangeHandBG});
}

Nail* TotalNail::NailAt(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. An
    // unset entry also gives null.
    if (index < 0 || index >= static_cast<int>(nailList.size())) return nullptr;
    return nailList[static_cast<std::size_t>(index)].Get();
}

std::vector<HandBGInfor> TotalNail::SkinList() const {
    return designType == EDesignType::ToeNail ? SpriteFactorySO::FootBG()
                                              : SpriteFactorySO::HandBG();
}

std::vector<Engine::SpritePtr> TotalNail::MaskList() const {
    return designType == EDesignType::ToeNail ? SpriteFactorySO::MaskToeNailTextures()
                                              : SpriteFactorySO::MaskNailTextures();
}

void TotalNail::ShowSkin(int id) {
    const std::vector<HandBGInfor> skins = SkinList();
    if (id < 0 || id >= static_cast<int>(skins.size())) {
        Engine::Log::Warning("{}: there is no skin colour {}", gameObject().Name(), id);
        // The skin already shown stays.
        return;
    }
    if (bgManager) bgManager->ChangrSprite(skins[static_cast<std::size_t>(id)]);
}

void TotalNail::OnChangeHandBG(int id) {
    ShowSkin(id);
}

void TotalNail::SetMask(int id) {
    // Kept as given, before the clamp: with 3 masks, id 7 is remembered as 7 while the nails get
    // mask 2.
    maskID = id;
    const std::vector<Engine::SpritePtr> masks = MaskList();
    if (masks.empty()) return;
    const Engine::SpritePtr& mask =
        masks[static_cast<std::size_t>(std::clamp(id, 0, static_cast<int>(masks.size()) - 1))];
    for (const Engine::Ref<Nail>& nail : nailList) {
        if (nail) nail->ChangeMask(mask);
    }
}

void TotalNail::SetHandColor(int id) {
    const int count = static_cast<int>(SkinList().size());
    // An empty list would make the upper bound -1, below the lower bound 0, which std::clamp does
    // not allow.
    if (count == 0) return;
    handBGColorID = std::clamp(id, 0, count - 1);
    ShowSkin(handBGColorID);
}

void TotalNail::DataSOToLevel() {
    if (!inforDataSO) return;
    // This changes the shared record itself, before the targets are read from it.
    inforDataSO->SetDesignType(designType);
    const auto& targets = inforDataSO->NailLevelInfors();
    // The shorter side ends the loop: 3 targets dress nails 0 to 2 and leave the others as they
    // were.
    for (int i = 0; i < kNailCount && i < static_cast<int>(targets.size()); ++i) {
        if (Nail* nail = NailAt(i)) ApplyTarget(*nail, targets[static_cast<std::size_t>(i)]);
    }
}

// First switches the pattern, sticker and icon objects on or off, an id of -1 meaning the target
// has none, then fills them in. Parts the nail lacks are skipped.
void TotalNail::ApplyTarget(Nail& nail, const NailLevelInfor& target) const {
    if (NailLayer* pattern = nail.PatternLayer())
        pattern->gameObject().SetActive(target.PatternID() != -1);
    if (DecalUISeam* sticker = nail.StickerUI())
        sticker->gameObject().SetActive(target.StickerID() != -1);
    if (DecalUISeam* icon = nail.IconsUI()) icon->gameObject().SetActive(target.IconID() != -1);

    // The finished polish of the target's kind.
    if (NailLayer* polish = nail.PaintAbleLayer()) {
        polish->SetFloat(Engine::kColorID, target.ColorID());
        // Glitter and gradient share one colour texture and differ in the main texture; glossy has
        // its own pair. A kind not listed keeps the textures it had.
        switch (target.PaintType()) {
            case EPaintType::Glitter:
                polish->ChangeMain(SpriteFactorySO::TextureGlitterDefault());
                polish->SetTexture(Engine::kColorTex, SpriteFactorySO::GradientColor());
                break;
            case EPaintType::Gradient:
                polish->ChangeMain(SpriteFactorySO::TextureGradientDefault());
                polish->SetTexture(Engine::kColorTex, SpriteFactorySO::GradientColor());
                break;
            case EPaintType::Glossy:
                polish->ChangeMain(SpriteFactorySO::TextureSolidDefault());
                polish->SetTexture(Engine::kColorTex, SpriteFactorySO::SolidColor());
                break;
        }
    }

    if (NailLayer* pattern = nail.PatternLayer()) {
        const Engine::SpritePtr solid = SpriteFactorySO::SolidSprite();
        // The solid texture replaces any earlier pattern and remains when the target has none or
        // its id is not found.
        pattern->ChangeMain(solid ? solid->texture() : nullptr);
        const PatternHomeItemSO* item =
            target.PatternID() != -1 ? DataFactorySO2::GetPatternByID(target.PatternID()) : nullptr;
        if (item) {
            const Engine::SpritePtr preview = item->Preview();
            pattern->ChangeMain(preview ? preview->texture() : nullptr);
            pattern->SetFloat(Engine::kColorID, target.PatternColor());
        }
    }

    const auto placeTarget = [](DecalUISeam* decal, int decalID, const StickerObjectInfor& at) {
        if (!decal || decalID == -1) return;
        // Icons are looked up in the sticker catalog too. An id not found there leaves the target
        // image unchanged.
        if (const StickerHomeItemSO* item = DataFactorySO2::GetStickerByID(decalID))
            decal->ShowTarget(item->Preview(), at);
    };
    placeTarget(nail.StickerUI(), target.StickerID(), target.StickerInfor());
    placeTarget(nail.IconsUI(), target.IconID(), target.IconInfor());
}

int TotalNail::FindID(const std::vector<PatternHomeItemSO>& list, const Engine::Sprite& sprite) {
    for (const PatternHomeItemSO& item : list) {
        // Compares addresses, so a different sprite object with the same picture does not match.
        if (item.Preview().get() == &sprite) return item.ID();
    }
    return -1;
}

int TotalNail::FindID(const std::vector<PatternHomeItemSO>& list, std::string_view name) {
    for (const PatternHomeItemSO& item : list) {
        if (item.PreviewName() == name) return item.ID();
    }
    return -1;
}

int TotalNail::FindID(const std::vector<StickerHomeItemSO>& list, std::string_view name) {
    for (const StickerHomeItemSO& item : list) {
        if (item.PreviewName() == name) return item.ID();
    }
    return -1;
}

}  // namespace Game
