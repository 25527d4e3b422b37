/*
 * Loops a hand over three strokes for as long as the DrawFingle hint is on. OnTutorial turns the
 * broadcast into Play or Stop, and Play builds one endless sequence from points. The stroke ends
 * are read while building, the later stroke starts only when the hand jumps to them.
 */
#include "game/tutorial/DrawTutorail.h"

#include "engine/tween/TransformTweens.h"
#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void DrawTutorail::AddListener() {
    Messenger::AddListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &DrawTutorail::OnTutorial});
}

void DrawTutorail::RemoveListener() {
    Messenger::RemoveListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &DrawTutorail::OnTutorial});
}

void DrawTutorail::Start() {
    // An active sequence means Play came before Start, so the container has to stay visible.
    if (container && !sequence.IsActive()) container->SetActive(false);
    MessengerBehaviour::Start();
}

void DrawTutorail::OnDestroy() {
    sequence.Kill();
    MessengerBehaviour::OnDestroy();
}

void DrawTutorail::OnTutorial(ETutotialPosition position, Engine::Vector3, bool show) {
    if (position != ETutotialPosition::DrawFingle) return;
    if (show) {
        Play();
    } else {
        Stop();
    }
}

void DrawTutorail::Play() {
    sequence.Kill();
    // The loop below indexes exactly kStrokes points; with fewer, or without a hand, the old
    // sequence is already dead and nothing new starts.
    if (!hand || points.size() < kStrokes) return;
    if (container) container->SetActive(true);
    hand->SetLocalScale({0, 0, 0});
    if (points[0].from) hand->SetPosition(points[0].from->Position());
    sequence = Engine::Sequence::Create();
    for (int i = 0; i < kStrokes; ++i) {
        const DrawTutorialPoint& stroke = points[static_cast<std::size_t>(i)];
        // Wraps round: strokes 0, 1 and 2 lead to starts 1, 2 and 0, so the hand is back at the
        // first start before the loop repeats.
        const Engine::Ref<Engine::Transform> next =
            points[static_cast<std::size_t>((i + 1) % kStrokes)].from;
        const Engine::Vector3 end = stroke.to ? stroke.to->Position() : hand->Position();
        sequence.Append(Engine::DOScale(*hand, 1, kPopSeconds).SetEase(Engine::Ease::OutSine))
            .AppendInterval(kPauseSeconds)
            .Append(Engine::DOMove(*hand, end, kStrokeSeconds))
            .AppendInterval(kPauseSeconds)
            .Append(Engine::DOScale(*hand, 0, kPopSeconds).SetEase(Engine::Ease::OutSine))
            .AppendCallback([this, next] {
                // The hand is at scale 0 here, so the jump is not seen.
                if (hand && next) hand->SetPosition(next->Position());
            })
            .AppendInterval(i + 1 < kStrokes ? kBetweenStrokesSeconds : kAfterLastStrokeSeconds);
    }
    // One loop lasts 7.5 s: three strokes of 1.6 s plus gaps of 0.1, 0.1 and 2.5 s.
    sequence.SetLoops(-1);
    sequence.SetTarget(&gameObject());
}

void DrawTutorail::Stop() {
    sequence.Kill();
    if (container) container->SetActive(false);
}

}  // namespace Game
