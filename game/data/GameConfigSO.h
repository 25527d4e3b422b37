#pragma once
// The tuning of the design scenes, loaded once from SingletonAssets/Game.GameConfigSO.json:
// the poses that bring each nail into view (while working, for its capture, in the
// five-nail overview), per-nail shape scales and overview mappings, the time the hand
// takes to move to a nail, the mascots, the tolerances of sticker placement and the
// length of the free-design picker lists. Lists indexed by nail hold five entries, one
// per nail position; the hand or foot list is chosen by the current design type.
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"
#include "framework/lifecycle/SingletonAsset.h"
#include "game/data/EDesignType.h"
#include "game/data/MascotInfor.h"
#include "game/data/NailTransformInfor.h"
#include "game/data/UIWorldClamp.h"

namespace Game {

class GameConfigSO : public LFramework::SingletonAsset<GameConfigSO> {
public:
    static constexpr std::string_view kFullTypeName = "Game.GameConfigSO";
    static constexpr int kNailCount = 5;

    // The accessors reach the loaded configuration; while it cannot be loaded they give
    // empty lists and the stated defaults.
    static const std::vector<NailTransformInfor>& RorationCaptureOfHand();
    static const std::vector<NailTransformInfor>& RorationCaptureOfFoot();
    static const std::vector<NailTransformInfor>& RotationOfHand();
    static const std::vector<NailTransformInfor>& RotationOfFoot();
    static const std::vector<NailTransformInfor>& RorationStepOfHand();
    static const std::vector<NailTransformInfor>& RorationStepOfFoot();
    static const std::vector<Engine::Vector2>& HandShapeRootScale();
    static const std::vector<Engine::Vector2>& FootShapeRootScale();
    static const std::vector<UIWorldClamp>& HandUIWorldClamp();
    static const std::vector<UIWorldClamp>& FootUIWorldClamp();
    static float MoveToFingleTime();
    static const std::vector<MascotInfor>& MascotInfors();
    static float DifferenceScale();
    static float DifferencePosition();
    static float DifferenceRotatiton();
    static int ItemListLength();

    // This configuration's own lists (the static accessors reach the loaded one), the
    // hand's or the foot's by design type.
    const std::vector<MascotInfor>& MascotList() const { return mascotInfors; }
    const std::vector<NailTransformInfor>& ZoomPoses(EDesignType design) const {
        return design == EDesignType::ToeNail ? rorationOfFoot : rorationOfHand;
    }
    const std::vector<Engine::Vector2>& ShapeRootScales(EDesignType design) const {
        return design == EDesignType::ToeNail ? footShapeRootScale : handShapeRootScale;
    }

    static std::unique_ptr<GameConfigSO> Load(const nlohmann::json& document);
    static std::unique_ptr<GameConfigSO> Read(const Engine::ContentNode& root);

private:
    static const GameConfigSO& Current();

    std::vector<NailTransformInfor> rorationCaptureOfHand;
    std::vector<NailTransformInfor> rorationCaptureOfFoot;
    std::vector<NailTransformInfor> rorationOfHand;
    std::vector<NailTransformInfor> rorationOfFoot;
    std::vector<NailTransformInfor> rorationStepOfHand;
    std::vector<NailTransformInfor> rorationStepOfFoot;
    std::vector<Engine::Vector2> handShapeRootScale;
    std::vector<Engine::Vector2> footShapeRootScale;
    std::vector<UIWorldClamp> handUIWorldClamp;
    std::vector<UIWorldClamp> footUIWorldClamp;
    float moveToFingleTime = 0;
    std::vector<MascotInfor> mascotInfors;
    float differenceScale = 0.1f;
    float differencePosition = 0.1f;
    float differenceRotatiton = 15;
    int itemListLength = 20;
};

}  // namespace Game
