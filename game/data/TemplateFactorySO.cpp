/*
 * Resolves popup templates in two steps: the asset holds only names read from JSON, and each
 * accessor passes its name field to Named, which asks the template library for the match. No
 * result is cached here, so a template registered after the asset loads can still be found by a
 * later call.
 */
#include "game/data/TemplateFactorySO.h"

#include "engine/core/TemplateLibrary.h"
#include "game/data/ContentFile.h"

namespace Game {

// Taking a pointer to member lets the field be read only after Instance() has given an asset, so
// the accessors need no null check of their own.
const Engine::Template* TemplateFactorySO::Named(std::string TemplateFactorySO::*field) {
    const TemplateFactorySO* asset = Instance();
    return asset ? Engine::TemplateLibrary::Find(asset->*field) : nullptr;
}

const Engine::Template* TemplateFactorySO::PopupBonus() {
    return Named(&TemplateFactorySO::popupBonus);
}
const Engine::Template* TemplateFactorySO::PopupInternet() {
    return Named(&TemplateFactorySO::popupInternet);
}
const Engine::Template* TemplateFactorySO::PopupRate() {
    return Named(&TemplateFactorySO::popupRate);
}
const Engine::Template* TemplateFactorySO::PopupPaint() {
    return Named(&TemplateFactorySO::popupPaint);
}
const Engine::Template* TemplateFactorySO::PopupPattern() {
    return Named(&TemplateFactorySO::popupPattern);
}
const Engine::Template* TemplateFactorySO::PopupSticker() {
    return Named(&TemplateFactorySO::popupSticker);
}

std::unique_ptr<TemplateFactorySO> TemplateFactorySO::Load(const nlohmann::json& document) {
    ContentProblems problems;
    auto asset = ReadContentDocument(document, LFramework::AssetSource::FileFor(ResourcePath()),
                                     problems, &TemplateFactorySO::Read);
    // Problems gather during the whole read and are raised before the return, so a document with
    // recorded problems yields no asset.
    problems.ThrowIfAny();
    return asset;
}

std::unique_ptr<TemplateFactorySO> TemplateFactorySO::Read(const Engine::ContentNode& root) {
    auto asset = std::make_unique<TemplateFactorySO>();
    asset->popupBonus = root["popupBonus"].String();
    asset->popupInternet = root["popupInternet"].String();
    asset->popupRate = root["popupRate"].String();
    asset->popupPaint = root["popupPaint"].String();
    asset->popupPattern = root["popupPattern"].String();
    asset->popupSticker = root["popupSticker"].String();
    return asset;
}

}  // namespace Game
