#pragma once
// The consent texts of the consent screen: the general one and the one for California
// players, each naming the game where the text says "[0]" and ending in the link to the
// privacy policy.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game {

class PopupGPDRCCPA : public Engine::Component {
public:
    static constexpr std::string_view kProductName = "Glamoria";
    static constexpr std::string_view kPrivacyPolicyLabel = "Privacy Policy";
    static constexpr std::string_view kPlaceholder = "[0]";

    // Set on the screen; the texts up to the link.
    std::string text1 = DefaultText1();
    std::string text2 = DefaultText2();
    Engine::Ref<Engine::Text> txtGPDR;
    Engine::Ref<Engine::Text> txtCCPA;

    static std::string DefaultText1();
    static std::string DefaultText2();
    // `text` with every placeholder replaced by the product name, then the link label
    // and the closing full stop.
    static std::string Shown(std::string_view text);

protected:
    void Start() override;
};

}  // namespace Game
