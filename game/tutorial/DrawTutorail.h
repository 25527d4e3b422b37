#pragma once
// The finger-drawing demonstration over the nail being painted in the guided design: a
// hand draws three strokes, pops away and starts again after a pause, for as long as the
// drawing hint (DrawFingle) is shown. Hidden, it stops where it is.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/ETutotialPosition.h"

namespace Game {

struct DrawTutorialPoint {
    Engine::Ref<Engine::Transform> from, to;  // the start and end of one stroke
};

class DrawTutorail : public MessengerBehaviour {
public:
    static constexpr int kStrokes = 3;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kStrokeSeconds = 1;
    static constexpr float kPauseSeconds = 0.05f;
    static constexpr float kBetweenStrokesSeconds = 0.1f;
    static constexpr float kAfterLastStrokeSeconds = 2.5f;

    // Set in the scene; at least three points.
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Transform> hand;
    std::vector<DrawTutorialPoint> points;

    void AddListener() override;
    void RemoveListener() override;
    void OnTutorial(ETutotialPosition position, Engine::Vector3 worldPos, bool show);

    void Play();
    void Stop();
    bool IsPlaying() const { return sequence.IsPlaying(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Sequence sequence;
};

}  // namespace Game
