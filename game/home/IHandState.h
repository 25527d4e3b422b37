#pragma once
// A world object of the home map that answers the finger: pressed, released, clicked.
namespace Game {

class IHandState {
public:
    virtual ~IHandState() = default;
    virtual void OnHandDown() = 0;
    virtual void OnHandUp() = 0;
    virtual void OnClick() = 0;
};

}  // namespace Game
