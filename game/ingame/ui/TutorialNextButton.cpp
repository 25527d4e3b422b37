/*
 * Works out where a step arrow may lead and toggles the matching button. ReachableSteps gives a
 * list that Target can search from the current step, and the step found can go to ShowButtonFor.
 * The functions keep no state of their own, so the caller supplies the entries each time.
 */
#include "game/ingame/ui/TutorialNextButton.h"

#include <algorithm>

#include "game/data/TutorialInforSO.h"
#include "game/ingame/ui/GuidedDesign.h"

namespace Game::StepArrows {

std::vector<EIngameState> AllSteps(const std::vector<TutorialNextButton>& entries) {
    std::vector<EIngameState> steps;
    for (const TutorialNextButton& entry : entries) steps.push_back(entry.tutorialStep);
    return steps;
}

std::vector<EIngameState> ReachableSteps(const std::vector<TutorialNextButton>& entries,
                                         int nailIndex) {
    if (IsTutorialOver()) return AllSteps(entries);
    const TutorialInforSO* tutorials = TutorialInforSO::Instance();
    const TutorialInfor* record = tutorials ? tutorials->GetTutorialInfor(nailIndex) : nullptr;
    if (!record) return AllSteps(entries);
    std::vector<EIngameState> steps;
    for (const TutorialStep& step : record->TutorialSteps()) steps.push_back(step.TutorialName());
    return steps;
}

EIngameState Target(const std::vector<EIngameState>& available, EIngameState state,
                    EDirection direction) {
    if (direction == EDirection::Right) {
        // Steps are compared by enum value, so the current one need not be in the list, but the
        // list must ascend for the nearest step to win. With values 1, 3, 5 and state 3, Right
        // gives 5 and Left gives 1; from 5, Right stays at 5.
        const auto after = std::find_if(available.begin(), available.end(),
                                        [state](EIngameState s) { return s > state; });
        return after != available.end() ? *after : state;
    }
    const auto before = std::find_if(available.rbegin(), available.rend(),
                                     [state](EIngameState s) { return s < state; });
    return before != available.rend() ? *before : state;
}

void ShowButtonFor(const std::vector<TutorialNextButton>& entries, EIngameState step) {
    const auto entry =
        std::find_if(entries.begin(), entries.end(),
                     [step](const TutorialNextButton& e) { return e.tutorialStep == step; });
    // Other buttons are left as they are, so HideButtons has to run first when only one should
    // show.
    if (entry != entries.end() && entry->buttonNext) entry->buttonNext->SetActive(true);
}

void HideButtons(const std::vector<TutorialNextButton>& entries) {
    for (const TutorialNextButton& entry : entries) {
        if (entry.buttonNext) entry.buttonNext->SetActive(false);
    }
}

}  // namespace Game::StepArrows
