#pragma once
// Base of everything that lives in a scene (game objects and components). Each object
// carries a shared life token, so a Ref can tell when its target has been destroyed.
#include <memory>

namespace Engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    // False once the object has been destroyed (at the end of the frame of its Destroy).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    Object() : life_(std::make_shared<LifeToken>()) {}

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace Engine
