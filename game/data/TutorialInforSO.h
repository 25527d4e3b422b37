#pragma once
// The records of the guided first design, one per nail, loaded once from
// SingletonAssets/Game.TutorialInforSO.json: which steps the arrows offer on that nail,
// and which polish, pattern, colour, sticker and icon the pickers put in second place
// (with the sticker's and icon's forced placements).
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentReader.h"
#include "framework/lifecycle/SingletonAsset.h"
#include "game/data/EIngameState.h"
#include "game/data/EPaintType.h"
#include "game/data/ETutotialPosition.h"
#include "game/data/StickerObjectInfor.h"

namespace Game {

class TutorialStep {
public:
    EIngameState TutorialName() const { return tutorialName; }
    // Carried by the records; the game does not read them.
    bool ShowFinish() const { return showFinish; }
    float DelayFinishTime() const { return delayFinishTime; }

    static TutorialStep Read(const Engine::ContentNode& node);

private:
    EIngameState tutorialName = EIngameState::None;
    bool showFinish = false;
    float delayFinishTime = 0;
};

class TutorialInfor {
public:
    // The nail the record belongs to.
    int ID() const { return id; }
    ETutotialPosition TutotialPosition() const { return tutotialPosition; }
    const std::vector<TutorialStep>& TutorialSteps() const { return tutorialSteps; }
    EPaintType PaintType() const { return paintType; }
    float PaintValue() const { return paintValue; }
    int PatternID() const { return patternID; }
    float PatternColor() const { return patternColor; }
    int StickerID() const { return stickerID; }
    const StickerObjectInfor& StickerInfor() const { return stickerInfor; }
    int IconID() const { return iconID; }
    const StickerObjectInfor& IconInfor() const { return iconInfor; }

    static TutorialInfor Read(const Engine::ContentNode& node);

private:
    int id = 0;
    ETutotialPosition tutotialPosition = ETutotialPosition::None;
    std::vector<TutorialStep> tutorialSteps;
    EPaintType paintType = EPaintType::Glossy;
    float paintValue = 0;
    int patternID = -1;
    float patternColor = 0;
    int stickerID = -1;
    StickerObjectInfor stickerInfor;
    int iconID = -1;
    StickerObjectInfor iconInfor;
};

class TutorialInforSO : public LFramework::SingletonAsset<TutorialInforSO> {
public:
    static constexpr std::string_view kFullTypeName = "Game.TutorialInforSO";

    const std::vector<TutorialInfor>& TutorialInfors() const { return tutorialInfors; }
    // The first record of that nail, or none.
    const TutorialInfor* GetTutorialInfor(int id) const;

    static std::unique_ptr<TutorialInforSO> Load(const nlohmann::json& document);
    static std::unique_ptr<TutorialInforSO> Read(const Engine::ContentNode& root);

private:
    std::vector<TutorialInfor> tutorialInfors;
};

}  // namespace Game
