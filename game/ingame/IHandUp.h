#pragma once
// The owner of a draggable decal: told when the player lets go of it (a drag, twist or
// pinch has ended), so that it can judge where the decal now lies.
namespace Game {

class IHandUp {
public:
    virtual ~IHandUp() = default;
    virtual void OnHandUp() = 0;

protected:
    IHandUp() = default;
    IHandUp(const IHandUp&) = default;
    IHandUp& operator=(const IHandUp&) = default;
};

}  // namespace Game
