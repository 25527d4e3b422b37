#pragma once
// The popup templates that code creates on demand, loaded once from
// SingletonAssets/Game.TemplateFactorySO.json. The asset names each template; the code
// that defines a template registers it under that name (Engine::TemplateLibrary).
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ContentReader.h"
#include "engine/core/Template.h"
#include "framework/lifecycle/SingletonAsset.h"

namespace Game {

class TemplateFactorySO : public LFramework::SingletonAsset<TemplateFactorySO> {
public:
    static constexpr std::string_view kFullTypeName = "Game.TemplateFactorySO";

    // The templates; none while the asset cannot be loaded or no template of the
    // authored name is registered.
    static const Engine::Template* PopupBonus();
    static const Engine::Template* PopupInternet();
    static const Engine::Template* PopupRate();
    static const Engine::Template* PopupPaint();
    static const Engine::Template* PopupPattern();
    static const Engine::Template* PopupSticker();

    static std::unique_ptr<TemplateFactorySO> Load(const nlohmann::json& document);
    static std::unique_ptr<TemplateFactorySO> Read(const Engine::ContentNode& root);

private:
    static const Engine::Template* Named(std::string TemplateFactorySO::*field);

    std::string popupBonus;
    std::string popupInternet;
    std::string popupRate;
    std::string popupPaint;
    std::string popupPattern;
    std::string popupSticker;
};

}  // namespace Game
