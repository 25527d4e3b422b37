/*
 * Checks components that run by themselves once their object wakes: a timed destroyer, a sprite
 * animation, a gravity scale and a particle switch. The fixture creates an object, configures the
 * component before it wakes, and the tests then step the world and look at the outcome. Timed
 * checks are placed shortly before and after the expected moment, so an effect that comes too
 * early or too late fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/tween/AutoDestructObject.h"
#include "framework/tween/CustomGravityScale.h"
#include "framework/tween/FrameAnimatedSprite.h"
#include "framework/tween/ParticleHandler.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class SelfRunningEffectsTest : public Testing::TestWorld {
protected:
    // Adds T to a new object with its settings made by `configure` before it wakes.
    template <class T, class Configure>
    T* Make(Configure configure) {
        // The component wakes when the batch ends on return, so `configure` can still add children
        // and other components for it to find.
        Engine::World::LifecycleBatch batch(world());
        auto* component = Engine::GameObject::Create("effect")->AddComponent<T>();
        configure(*component);
        return component;
    }
};

TEST_F(SelfRunningEffectsTest, AnObjectIsDestroyedAfterItsDelayOnRealTime) {
    AutoDestructObject* timer = Make<AutoDestructObject>([](auto& t) { t._delay = 1; });
    // The reference turns false when the object is destroyed; a plain pointer could not tell.
    Engine::Ref<Engine::GameObject> object(&timer->gameObject());
    Engine::Time::SetTimeScale(0);
    StepSeconds(0.6f);
    // The reset comes at 0.6 s, so the wait now ends at 1.6 s. The object must survive the check
    // at 1.2 s, after the first wait would have ended, and be gone at 1.7 s.
    timer->ResetDestruct();
    StepSeconds(0.6f);
    EXPECT_TRUE(object) << "the reset wait is not over";
    StepSeconds(0.5f);
    EXPECT_FALSE(object);
}

TEST_F(SelfRunningEffectsTest, AHiddenOnlyObjectWaitsAnewEachTimeItIsShown) {
    AutoDestructObject* timer = Make<AutoDestructObject>([](auto& t) {
        t._delay = 0.5f;
        t._deactiveOnly = true;
    });
    Engine::GameObject& object = timer->gameObject();
    StepSeconds(0.55f);
    EXPECT_FALSE(object.ActiveSelf());
    object.SetActive(true);
    // The wait begins again when the object is shown: 0.4 s is inside the 0.5 s delay, and 0.55 s
    // is past it.
    StepSeconds(0.4f);
    EXPECT_TRUE(object.ActiveSelf());
    StepSeconds(0.15f);
    EXPECT_FALSE(object.ActiveSelf());

    object.SetActive(true);
    // Construct replaces both the delay and its starting point. At 0.7 s the old delay of 0.5 s
    // would have hidden the object; the new one of 1 s does so before 1.05 s.
    timer->Construct(1);
    StepSeconds(0.7f);
    EXPECT_TRUE(object.ActiveSelf()) << "the new delay counts from Construct";
    StepSeconds(0.35f);
    EXPECT_FALSE(object.ActiveSelf());
}

class FrameAnimationTest : public SelfRunningEffectsTest {
protected:
    // Ten separate sprites are made so that the one on show can be recognised by identity.
    FrameAnimationTest() {
        for (int i = 0; i < 10; ++i) {
            frames.push_back(
                Engine::Sprite::Create(Engine::Texture::Create(1, 1, std::to_string(i))));
        }
    }
    FrameAnimatedSprite* Animation() {
        return Make<FrameAnimatedSprite>([this](FrameAnimatedSprite& a) {
            // The renderer sits on a child, not on the animated object, so the component has to
            // find it below itself.
            Engine::GameObject* child = Engine::GameObject::Create("picture", &a.transform());
            renderer = child->AddComponent<Engine::SpriteRenderer>();
            a._sprFrames = frames;
        });
    }
    // Gives the index of the frame on show, or -1 for a sprite that is not one of the frames.
    // Animation() must have run first, as it sets the renderer.
    int Shown() const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (renderer->sprite() == frames[i]) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<Engine::SpritePtr> frames;
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(FrameAnimationTest, TenFramesAtThirtyAFrameLoopEveryThirdOfASecond) {
    FrameAnimatedSprite* animation = Animation();
    // One pass of ten frames at 30 a second takes 10/30 s.
    EXPECT_FLOAT_EQ(animation->Sequence().Duration(false), 1.0f / 3.0f);
    std::vector<int> shown;
    for (int frame = 0; frame < 43; ++frame) {  // 43/60 s: 22 frames of the animation
        StepFrames(1);
        // A picture lasts two game frames, so only changes are noted. 43/60 s at 30 pictures a
        // second is 21.5, which means pictures 0 to 21: two full passes and the first two of a
        // third.
        if (shown.empty() || shown.back() != Shown()) shown.push_back(Shown());
    }
    EXPECT_EQ(shown,
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST_F(FrameAnimationTest, ItPausesWhileDisabledAndGoesOnWhereItWas) {
    FrameAnimatedSprite* animation = Animation();
    StepFrames(7);  // 7/60 s: frame 3 shows since 3/30 s
    const int before = Shown();
    EXPECT_EQ(before, 3);
    animation->SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(Shown(), before);
    animation->SetEnabled(true);
    // Nine game frames of playing make 9/60 s, and frame 4 shows from 4/30 s to 5/30 s.
    StepFrames(2);
    EXPECT_EQ(Shown(), 4);
    animation->SetFrame(7);
    EXPECT_EQ(Shown(), 7);
    Engine::Ref<Engine::GameObject> object(&animation->gameObject());
    // Destroy on the component takes its whole object along, which is seen one frame later.
    animation->Destroy();
    StepFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(SelfRunningEffectsTest, ABodyFallsWithItsOwnShareOfGravity) {
    Engine::Time::SetFixedDeltaTime(0.02f);
    struct Case {
        float scale;
        bool kinematic;
        float fallSpeed;  // after 1 s, in units of g
    };
    const std::vector<Case> cases = {
        {1, false, 1}, {0, false, 0}, {2, false, 2}, {0.5f, false, 0.5f}, {3, true, 0}};
    std::vector<Engine::Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        auto* gravity = Make<CustomGravityScale>([&](CustomGravityScale& g) {
            // The body is added before the wake and marked kinematic or not first, so the gravity
            // component starts with the final setup.
            auto* body = g.gameObject().AddComponent<Engine::Rigidbody2D>();
            body->SetKinematic(c.kinematic);
            g.SetGravityScale(c.scale);
            bodies.push_back(body);
        });
        EXPECT_EQ(gravity->GravityScale(), c.scale);
    }
    // One second holds 50 fixed steps of 0.02 s. A step more or less would shift the speed at
    // scale 1 by 0.02 g, well outside the tolerance.
    StepSeconds(1);
    // Gravity points down, so its y is negated to get a positive g, and the velocities are negated
    // in the same way.
    const float g = -Engine::Rigidbody2D::kGravity.y;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(-bodies[i]->Velocity().y, cases[i].fallSpeed * g, 1e-3f) << "case " << i;
        // Equality is allowed because the bodies with scale 0 and the kinematic one do not fall.
        EXPECT_LE(bodies[i]->Position().y, 0) << "case " << i;
    }
    EXPECT_EQ(bodies.back()->Position().y, 0) << "a kinematic body stays put";
}

TEST_F(SelfRunningEffectsTest, TheParticleSwitchReachesEveryEmitterBelowIt) {
    ParticleHandler* handler = Make<ParticleHandler>([](ParticleHandler& h) {
        for (const char* name : {"sparkles", "hidden"}) {
            Engine::GameObject* child = Engine::GameObject::Create(name, &h.transform());
            // With play-on-awake off, a system that is playing later can only have been started by
            // the handler.
            child->AddComponent<Engine::ParticleSystem>()->settings().playOnAwake = false;
            if (std::string(name) == "hidden") child->SetActive(false);
        }
        h.gameObject().AddComponent<Engine::ParticleSystem>()->settings().playOnAwake = false;
    });
    // Two children and the handler's own object make three, so the inactive child counts too. The
    // assertion also keeps the loop below from passing on a short list.
    ASSERT_EQ(handler->Particles().size(), 3u);
    handler->SetEmission(false);
    // Emission and playing are separate: the systems play while emitting nothing.
    handler->Play();
    for (const auto& particles : handler->Particles()) {
        EXPECT_FALSE(particles->EmissionEnabled());
        EXPECT_TRUE(particles->IsPlaying());
    }
}

}  // namespace
