/*
 * Serves the game's settings through static getters and builds them from a document. Each getter
 * goes through Current(), which picks the loaded configuration or a default-constructed one, so
 * callers never handle a null. Load runs Read over the whole document and throws if any problem
 * was gathered.
 */
#include "game/data/GameConfigSO.h"

#include <fmt/format.h>

#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"

namespace Game {

namespace {

// A list with one entry per nail position.
template <class T, class Read>
std::vector<T> ReadNailList(const Engine::ContentNode& node, Read&& read) {
    // Passes read on as an lvalue, since ReadList calls it once per element.
    std::vector<T> list = ReadList<T>(node, read);
    // A value that isn't an array was already reported while its elements were read, so only real
    // arrays have their length checked. An empty array does count as a wrong length.
    if (node.HoldsArray() && list.size() != GameConfigSO::kNailCount) {
        node.Fail(fmt::format("expected one entry per nail ({}), found {}",
                              GameConfigSO::kNailCount, list.size()));
    }
    // A list of the wrong length is still returned so that reading can go on; Load then throws,
    // and code indexing by nail never sees it.
    return list;
}

}  // namespace

// The defaults are built on the first call and live until the program ends, so references into
// them stay valid. Instance() is asked again on each call, so a configuration that becomes
// available later takes over from the defaults.
const GameConfigSO& GameConfigSO::Current() {
    static const GameConfigSO defaults;
    const GameConfigSO* config = Instance();
    return config ? *config : defaults;
}

// This and the getters below that return a list give a reference into the current configuration,
// not a copy.
const std::vector<NailTransformInfor>& GameConfigSO::RorationCaptureOfHand() {
    return Current().rorationCaptureOfHand;
}
const std::vector<NailTransformInfor>& GameConfigSO::RorationCaptureOfFoot() {
    return Current().rorationCaptureOfFoot;
}
const std::vector<NailTransformInfor>& GameConfigSO::RotationOfHand() {
    return Current().rorationOfHand;
}
const std::vector<NailTransformInfor>& GameConfigSO::RotationOfFoot() {
    return Current().rorationOfFoot;
}
const std::vector<NailTransformInfor>& GameConfigSO::RorationStepOfHand() {
    return Current().rorationStepOfHand;
}
const std::vector<NailTransformInfor>& GameConfigSO::RorationStepOfFoot() {
    return Current().rorationStepOfFoot;
}
const std::vector<Engine::Vector2>& GameConfigSO::HandShapeRootScale() {
    return Current().handShapeRootScale;
}
const std::vector<Engine::Vector2>& GameConfigSO::FootShapeRootScale() {
    return Current().footShapeRootScale;
}
const std::vector<UIWorldClamp>& GameConfigSO::HandUIWorldClamp() {
    return Current().handUIWorldClamp;
}
const std::vector<UIWorldClamp>& GameConfigSO::FootUIWorldClamp() {
    return Current().footUIWorldClamp;
}
float GameConfigSO::MoveToFingleTime() {
    return Current().moveToFingleTime;
}
const std::vector<MascotInfor>& GameConfigSO::MascotInfors() {
    return Current().mascotInfors;
}
float GameConfigSO::DifferenceScale() {
    return Current().differenceScale;
}
float GameConfigSO::DifferencePosition() {
    return Current().differencePosition;
}
float GameConfigSO::DifferenceRotatiton() {
    return Current().differenceRotatiton;
}
int GameConfigSO::ItemListLength() {
    return Current().itemListLength;
}

std::unique_ptr<GameConfigSO> GameConfigSO::Load(const nlohmann::json& document) {
    ContentProblems problems;
    auto config = ReadContentDocument(document, LFramework::AssetSource::FileFor(ResourcePath()),
                                      problems, &GameConfigSO::Read);
    // Must come before the return: Read fills in a configuration even when fields are bad, and
    // this is what keeps it from being used.
    problems.ThrowIfAny();
    return config;
}

// The keys must match the document letter for letter, unusual spellings included; correcting one
// here alone would make the field unreadable.
std::unique_ptr<GameConfigSO> GameConfigSO::Read(const Engine::ContentNode& root) {
    auto config = std::make_unique<GameConfigSO>();
    // One reader serves the six pose lists, for hand and foot alike.
    const auto pose = &NailTransformInfor::Read;
    config->rorationCaptureOfHand =
        ReadNailList<NailTransformInfor>(root["rorationCaptureOfHand"], pose);
    config->rorationCaptureOfFoot =
        ReadNailList<NailTransformInfor>(root["rorationCaptureOfFoot"], pose);
    config->rorationOfHand = ReadNailList<NailTransformInfor>(root["rorationOfHand"], pose);
    config->rorationOfFoot = ReadNailList<NailTransformInfor>(root["rorationOfFoot"], pose);
    config->rorationStepOfHand = ReadNailList<NailTransformInfor>(root["rorationStepOfHand"], pose);
    config->rorationStepOfFoot = ReadNailList<NailTransformInfor>(root["rorationStepOfFoot"], pose);
    config->handShapeRootScale =
        ReadNailList<Engine::Vector2>(root["handShapeRootScale"], &ReadVector2);
    config->footShapeRootScale =
        ReadNailList<Engine::Vector2>(root["footShapeRootScale"], &ReadVector2);
    config->handUIWorldClamp =
        ReadNailList<UIWorldClamp>(root["handUIWorldClamp"], &UIWorldClamp::Read);
    config->footUIWorldClamp =
        ReadNailList<UIWorldClamp>(root["footUIWorldClamp"], &UIWorldClamp::Read);
    config->moveToFingleTime = root["moveToFingleTime"].Float();
    // Mascots aren't tied to nails, so their number is free. The player's saved mascot is an index
    // into this list, so reordering it changes which mascot an existing save shows.
    config->mascotInfors = ReadList<MascotInfor>(root["mascotInfors"], &MascotInfor::Read);
    // This read and the three after it pass in the value the new configuration already holds, so
    // those defaults are written only in the class.
    config->differenceScale = root["differenceScale"].Float(config->differenceScale);
    config->differencePosition = root["differencePosition"].Float(config->differencePosition);
    config->differenceRotatiton = root["differenceRotatiton"].Float(config->differenceRotatiton);
    config->itemListLength = root["itemListLength"].Int(config->itemListLength);
    return config;
}

}  // namespace Game
