#pragma once
// One set of five nails with the skin picture behind them: the hand (fingernails) or the
// foot (toenails). The ingame driver moves, turns and scales the set to zoom onto a nail
// or frame a capture. Authoring tools dress it up as a given level through DataSOToLevel.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EDesignType.h"
#include "game/data/LevelInforDataSO.h"
#include "game/data/PatternHomeItemSO.h"
#include "game/data/StickerHomeItemSO.h"
#include "game/ingame/Nail.h"
#include "game/ingame/seams/HandBGSeam.h"

namespace Game {

class TotalNail : public MessengerBehaviour {
public:
    static constexpr int kNailCount = 5;

    // Set in the scene: entry i is the nail whose id is i.
    std::vector<Engine::Ref<Nail>> nailList;
    EDesignType designType = EDesignType::Nail;
    Engine::Ref<HandBGSeam> bgManager;

    const std::vector<Engine::Ref<Nail>>& NailList() const { return nailList; }
    void SetNailList(std::vector<Engine::Ref<Nail>> list) { nailList = std::move(list); }
    // Nail i, or none.
    Nail* NailAt(int index) const;
    EDesignType DesignType() const { return designType; }
    void SetDesignType(EDesignType value) { designType = value; }
    int BGID() const { return bgID; }
    void SetBGID(int value) { bgID = value; }
    int MaskID() const { return maskID; }
    int HandBGColorID() const { return handBGColorID; }
    void SetInforDataSO(std::shared_ptr<LevelInforDataSO> record) {
        inforDataSO = std::move(record);
    }

    void AddListener() override;
    void RemoveListener() override;
    // Shows skin colour `id` of the set's skin list.
    void OnChangeHandBG(int id);

    // Every nail takes mask `id` of the set's mask list, clamped into the list.
    void SetMask(int id);
    // Shows skin colour `id`, clamped into the set's skin list.
    void SetHandColor(int id);
    // Applies the level record given by SetInforDataSO to the five nails.
    void DataSOToLevel();

    // The id of the first entry that matches, or -1: a pattern whose picture is that
    // very sprite, or a pattern or sticker whose picture has that name.
    static int FindID(const std::vector<PatternHomeItemSO>& list, const Engine::Sprite& sprite);
    static int FindID(const std::vector<PatternHomeItemSO>& list, std::string_view name);
    static int FindID(const std::vector<StickerHomeItemSO>& list, std::string_view name);

protected:
    void Start() override;

private:
    std::vector<HandBGInfor> SkinList() const;
    std::vector<Engine::SpritePtr> MaskList() const;
    void ShowSkin(int id);
    void ApplyTarget(Nail& nail, const NailLevelInfor& target) const;

    std::shared_ptr<LevelInforDataSO> inforDataSO;
    int bgID = 0;
    int maskID = 0;
    int handBGColorID = 0;
};

}  // namespace Game
