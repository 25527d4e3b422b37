/*
 * Fills two consent texts when the dialog starts. Each stored text runs through Shown, which puts
 * the product name in place of every placeholder and finishes the last sentence with the privacy
 * policy label and a full stop. The stored texts themselves are not altered.
 */
#include "game/popups/PopupGPDRCCPA.h"

namespace Game {

// The text stops in mid-sentence with a trailing space, because Shown appends the policy label
// straight after it.
std::string PopupGPDRCCPA::DefaultText1() {
    return "This game is published by TARVEL STUDIO.\n"
           "\n"
           "By Clicking \"Agree\", you hereby comfirm you are consent to the collection and "
           "processing of your personal data for:\n"
           "\n"
           "1. Personalized advertising by our Advertising Partners.\n"
           "\n"
           "2. Analytics.\n"
           "\n"
           "3. Creating audience list for future marketing campaigns.\n"
           "\n"
           "If you do not accept, please click \"No, thanks\". As this is an ad-based game, you "
           "will see ads and data will be collected, thought the ads will not be be based on your "
           "interests, and may be less relevant. In such case, the use of your data will be "
           "limited to measuring the effectiveness of ads, limiting the number of ads served, and "
           "preventing fraud.\n"
           "\n"
           "By proceeding, you agree to [0]'s term of service & acknowledge ";
}

// Differs from the first text by addressing California users and by listing the sale of user
// information as a purpose; it too ends open for Shown.
std::string PopupGPDRCCPA::DefaultText2() {
    return "This game is published by TARVEL Studio.\n"
           "\n"
           "You are a California user.\n"
           "\n"
           "By clicking \"Agree\", you confirm that you consent to the collection and processing "
           "of your personal data for:\n"
           "\n"
           "1. Our Personalized Ads Advertising partner.\n"
           "\n"
           "2. Analysis.\n"
           "\n"
           "3. Selling of end-user information to or from third parties\n"
           "\n"
           "If you do not accept, please click \"No thanks\". Like this is an ad based game you "
           "will see ads and data will be collected, think advertising will not based on your "
           "preferences, and may less relevant. In that case, the use of Data will be limited to "
           "measure effectiveness of advertising, limited quantity ads are served and fraud is "
           "prevented.\n"
           "\n"
           "By proceeding, you agree to[0]'s term of service & acknowledge ";
}

std::string PopupGPDRCCPA::Shown(std::string_view text) {
    std::string shown;
    // from marks where the uncopied part begins. With a three-character placeholder found at 20,
    // characters 0 to 19 are copied, the name is added and the search resumes at 23. The
    // placeholder must not be empty, or from would not advance.
    for (size_t from = 0;;) {
        const size_t at = text.find(kPlaceholder, from);
        // When no match is left, at is npos and substr cuts the oversized count to what remains,
        // so the tail is copied before the loop ends.
        shown += text.substr(from, at - from);
        if (at == std::string_view::npos) break;
        shown += kProductName;
        from = at + kPlaceholder.size();
    }
    shown += kPrivacyPolicyLabel;
    shown += ".";
    return shown;
}

void PopupGPDRCCPA::Start() {
    if (txtGPDR) txtGPDR->SetText(Shown(text1));
    if (txtCCPA) txtCCPA->SetText(Shown(text2));
}

}  // namespace Game
