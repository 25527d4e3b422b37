/*
 * Builds the tutorial records from JSON from the outside in: the asset reads its list of records,
 * and each record reads its own steps and its two placements. Lookups then scan the finished list
 * by nail.
 */
#include "game/data/TutorialInforSO.h"

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"

namespace Game {

TutorialStep TutorialStep::Read(const Engine::ContentNode& node) {
    TutorialStep step;
    step.tutorialName = ReadEnum<EIngameState>(node["tutorialName"]);
    step.showFinish = node["showFinish"].Bool();
    step.delayFinishTime = node["delayFinishTime"].Float();
    return step;
}

// Every field is assigned from the node, so the class defaults, such as -1 for patternID, last
// only in a record that was not built here.
TutorialInfor TutorialInfor::Read(const Engine::ContentNode& node) {
    TutorialInfor record;
    record.id = node["id"].Int();
    record.tutotialPosition = ReadEnum<ETutotialPosition>(node["tutotialPosition"]);
    record.tutorialSteps = ReadList<TutorialStep>(node["tutorialSteps"], &TutorialStep::Read);
    record.paintType = ReadEnum<EPaintType>(node["paintType"]);
    record.paintValue = node["paintValue"].Float();
    record.patternID = node["patternID"].Int();
    record.patternColor = node["patternColor"].Float();
    record.stickerID = node["stickerID"].Int();
    record.stickerInfor = StickerObjectInfor::Read(node["stickerInfor"]);
    record.iconID = node["iconID"].Int();
    record.iconInfor = StickerObjectInfor::Read(node["iconInfor"]);
    return record;
}

// Scans in list order, so if two records carry id 2 the earlier one wins. The pointer leads into
// this asset's own list and must not outlive it.
const TutorialInfor* TutorialInforSO::GetTutorialInfor(int id) const {
    for (const TutorialInfor& record : tutorialInfors) {
        if (record.ID() == id) return &record;
    }
    return nullptr;
}

std::unique_ptr<TutorialInforSO> TutorialInforSO::Load(const nlohmann::json& document) {
    ContentProblems problems;
    auto asset = ReadContentDocument(document, LFramework::AssetSource::FileFor(ResourcePath()),
                                     problems, &TutorialInforSO::Read);
    // Must come before the return, as it turns the problems collected while reading into a failure
    // of the load.
    problems.ThrowIfAny();
    return asset;
}

std::unique_ptr<TutorialInforSO> TutorialInforSO::Read(const Engine::ContentNode& root) {
    auto asset = std::make_unique<TutorialInforSO>();
    asset->tutorialInfors = ReadList<TutorialInfor>(root["tutorialInfors"], &TutorialInfor::Read);
    return asset;
}

}  // namespace Game
