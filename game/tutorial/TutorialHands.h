#pragma once
// The per-nail controllers of the guided design: each watches the painting of its nail
// and, once the nail is painted far enough (the coverage test) and the finger has
// lifted, moves the guide on: nail 0's shows the pattern tab, then the sticker tab after
// a pattern or a colour (the free design has no colour to choose) and the finish tab
// after a sticker; the others bring the next-step hand.
// IngameTutorial shows the one of the selected nail.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/paint/ColorCounter.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/ETutotialPosition.h"

namespace Game {

// More than 0.8 of the first counter's texels carry the counted colours, summed over the
// counters; an empty list is never complete.
bool CoverageComplete(const std::vector<Engine::Ref<Engine::ColorCounter>>& colorList);

// The painting can be judged this frame: the camera has zoomed onto the nail and a touch
// has ended.
bool PaintingJustLifted();

class Hand0 : public MessengerBehaviour {
public:
    // Set in the scene.
    std::vector<Engine::Ref<Engine::ColorCounter>> colorList;
    Engine::Ref<Engine::Transform> buttonPattern, buttonSticker, buttonFinish;

    bool Finish() const { return finish; }

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectPattern(int patternID);
    void OnSelectColor(float colorID);
    void OnSelectSticker(int id);

protected:
    void Start() override;
    void Update() override;
    // The listeners go with the first hiding.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // One frame later, unless `position` is done: "start_tutorial" and the hint at `at`.
    Engine::Routine IEShowTab(ETutotialPosition position, Engine::Ref<Engine::Transform> at);

    bool finish = false;
    bool listening = false;
};

// Nails 1 to 3: the next-step hand at once when the painting is complete.
template <ETutotialPosition kAfterDraw>
class HandAfterDraw : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ColorCounter>> colorList;

    bool Finish() const { return finish; }

protected:
    void Update() override;

private:
    bool finish = false;
};

using Hand1 = HandAfterDraw<ETutotialPosition::AfterDrawHand1>;
using Hand2 = HandAfterDraw<ETutotialPosition::AfterDrawHand2>;
using Hand3 = HandAfterDraw<ETutotialPosition::AfterDrawHand3>;

// Nail 4: the next-step hand 3 s after the painting is complete, unless a touch starts
// again meanwhile or the controller is hidden.
class Hand4 : public Engine::Component {
public:
    static constexpr float kDelaySeconds = 3;

    std::vector<Engine::Ref<Engine::ColorCounter>> colorList;

    bool Finish() const { return finish; }

protected:
    void Update() override;
    void OnDisable() override { delayCall.Kill(); }
    void OnDestroy() override { delayCall.Kill(); }

private:
    bool finish = false;
    Engine::Tween delayCall;
};

}  // namespace Game
