#pragma once
// One level: how the scene looks (hand or foot, nail shape, skin colour, background),
// the target design of each of the five nails, the gifts the level gives, the skin of
// the gift box and how long the player waits before the level opens. Each level is an
// asset of its own, read from its file; the game never changes it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"
#include "game/data/EDesignType.h"
#include "game/data/LevelGiftInfor.h"
#include "game/data/NailLevelInfor.h"

namespace Game {

class LevelInforDataSO {
public:
    static constexpr int kNailCount = 5;

    explicit LevelInforDataSO(std::string resourcePath = {})
        : resourcePath_(std::move(resourcePath)) {}

    int MaskID() const { return maskID; }
    void SetMaskID(int value) { maskID = value; }
    int BGID() const { return bgID; }
    void SetBGID(int value) { bgID = value; }
    int SkinID() const { return skinID; }
    void SetSkinID(int value) { skinID = value; }
    // The gift-box skin: "1" when none is named.
    std::string GiftSkin() const { return giftSkin.empty() ? "1" : giftSkin; }
    void SetGiftSkin(std::string value) { giftSkin = std::move(value); }
    int TotalSecondToUnlock() const { return totalSecondToUnlock; }
    void SetTotalSecondToUnlock(int value) { totalSecondToUnlock = value; }
    EDesignType DesignType() const { return designType; }
    void SetDesignType(EDesignType value) { designType = value; }
    const std::vector<Game::NailLevelInfor>& NailLevelInfors() const { return nailLevelInfors; }
    std::vector<Game::NailLevelInfor>& NailLevelInfors() { return nailLevelInfors; }
    void SetNailLevelInfors(std::vector<Game::NailLevelInfor> value);
    // Entry `index` of the nail list; 0 <= index < 5 is the caller's duty.
    const Game::NailLevelInfor& NailLevelInfor(int index) const {
        return nailLevelInfors.at(index);
    }
    const std::vector<LevelGiftInfor>& LevelGiftInfors() const { return levelGiftInfors; }
    void SetLevelGiftInfors(std::vector<LevelGiftInfor> value);

    // The gifts the level grants: those marked unlockable, in the record's order, each
    // identifier once (the first gift with it).
    std::vector<LevelGiftInfor> GetAvalableGift() const;

    // The resource path of the level's file.
    const std::string& ResourcePath() const { return resourcePath_; }

    // Reads the level's file and the material files it names; problems go to
    // `problems`, and the result is none when the file cannot be read at all.
    static std::shared_ptr<LevelInforDataSO> Load(std::string_view resourcePath,
                                                  ContentProblems& problems);
    static std::shared_ptr<LevelInforDataSO> Read(const Engine::ContentNode& root,
                                                  std::string resourcePath,
                                                  ContentProblems& problems);
    ContentJson ToJson() const;

private:
    std::string resourcePath_;
    int maskID = 0;
    int bgID = 0;
    int skinID = 0;
    std::string giftSkin = "1";
    int totalSecondToUnlock = 0;
    EDesignType designType = EDesignType::Nail;
    std::vector<Game::NailLevelInfor> nailLevelInfors;
    std::vector<LevelGiftInfor> levelGiftInfors;
};

using LevelInforPtr = std::shared_ptr<LevelInforDataSO>;

}  // namespace Game
