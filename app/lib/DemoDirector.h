#pragma once
// What the desktop demo does with the player's finger: a tap on a bubble pops it and
// plays the next of the game's sounds in turn; the nail can be dragged about (brushing
// as it goes), pinched (wheel) and twisted (right-button drag); the back key quits.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Game::App {

class DemoDirector : public Engine::Component {
public:
    DemoDirector(std::vector<std::string> sounds, Engine::GameObject* nail)
        : sounds_(std::move(sounds)), nail_(nail) {}

    // The sound the next pop plays.
    const std::string& NextSound() const { return sounds_[next_]; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector2 PointerInWorld() const;
    void OnPress(Engine::Vector2 at);
    void OnRelease();
    void TurnAndSizeNail();

    std::vector<std::string> sounds_;
    size_t next_ = 0;
    Engine::Ref<Engine::GameObject> nail_;
    bool dragging_ = false;
    Engine::Vector2 grabOffset_{0, 0};
};

}  // namespace Game::App
