// The consent texts name the game wherever they say "[0]" and end in the privacy link.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/PopupGPDRCCPA.h"
#include "tests/support/TestWorld.h"

using Game::PopupGPDRCCPA;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Puts two text components under a screen, hands them to the consent component and reads what it
// writes into them. A second test calls the substitution function directly, where odd inputs are
// easier to try than through the fixed texts.
class PopupGPDRCCPATest : public Testing::TestWorld {};

TEST_F(PopupGPDRCCPATest, BothTextsAreShownWithTheGameNamed) {
    auto* screen = Engine::GameObject::Create<Engine::RectTransform>("Consent");
    auto* gpdr = Engine::GameObject::Create<Engine::RectTransform>("GPDR", &screen->transform())
                     ->AddComponent<Engine::Text>();
    auto* ccpa = Engine::GameObject::Create<Engine::RectTransform>("CCPA", &screen->transform())
                     ->AddComponent<Engine::Text>();
    auto* consent = screen->AddComponent<PopupGPDRCCPA>();
    consent->txtGPDR = gpdr;
    consent->txtCCPA = ccpa;
    // Both text fields are assigned before this frame, and the component has filled them by the
    // time it ends.
    StepFrames(1);

    // The start, middle and end are matched character for character, including the blank lines, so
    // an edit to the wording has to be made here too.
    EXPECT_THAT(gpdr->GetText(),
                StartsWith("This game is published by TARVEL STUDIO.\n\nBy Clicking"));
    EXPECT_THAT(gpdr->GetText(),
                HasSubstr("thought the ads will not be be based on your interests"));
    EXPECT_THAT(gpdr->GetText(),
                EndsWith("By proceeding, you agree to Glamoria's term of service & acknowledge "
                         "Privacy Policy."));
    EXPECT_THAT(ccpa->GetText(), StartsWith("This game is published by TARVEL Studio.\n\nYou are a "
                                            "California user.\n\n"));
    EXPECT_THAT(ccpa->GetText(),
                HasSubstr("3. Selling of end-user information to or from third "
                          "parties\n\nIf you do not accept, please click \"No thanks\"."));
    EXPECT_THAT(ccpa->GetText(),
                EndsWith("you agree toGlamoria's term of service & acknowledge Privacy Policy."));
    // Joining the texts lets one check cover both. The first ends in "Policy.", so the seam can't
    // form a placeholder by itself.
    EXPECT_THAT(gpdr->GetText() + ccpa->GetText(), Not(HasSubstr("[0]")));
}

TEST_F(PopupGPDRCCPATest, EveryPlaceholderIsReplaced) {
    // Covers a placeholder at the start, one after a word and two side by side. The input's
    // trailing space is kept and is what separates the name from the appended link text.
    EXPECT_EQ(PopupGPDRCCPA::Shown("[0] and [0][0] "),
              "Glamoria and GlamoriaGlamoria Privacy Policy.");
    // The link text is appended even to an empty input, with no space added in front.
    EXPECT_EQ(PopupGPDRCCPA::Shown(""), "Privacy Policy.");
}

}  // namespace
