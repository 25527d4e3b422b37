#pragma once
// A scene object that reacts to a tap: the input router calls OnClick on every
// clickable under the finger when it is lifted.
namespace Game {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;

protected:
    IClickable() = default;
    IClickable(const IClickable&) = default;
    IClickable& operator=(const IClickable&) = default;
};

}  // namespace Game
