// Playing puppets: objects per bone and part, clip curves, loops and once, tracks over
// tracks, cross-fades, clearing, queues, skins and re-initialising.
#include <map>
#include <string>

#include "engine/anim/PuppetAnimation.h"
#include "engine/anim/PuppetJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

constexpr const char* kMascot = R"({
    "bones": [{"name": "root"},
              {"name": "body", "parent": "root", "y": 1},
              {"name": "head", "parent": "body", "y": 2}],
    "parts": [{"name": "body", "bone": "body"},
              {"name": "eyes", "bone": "head", "sprite": "eyes_open"},
              {"name": "hat", "bone": "head"}],
    "skins": {"red": {"body": "red/body", "eyes_open": "red/eyes", "eyes_closed": "red/shut"},
              "blue": {"body": "blue/body", "eyes_open": "blue/eyes", "eyes_closed": "blue/shut"},
              "default": {"hat": "hat"}},
    "clips": {
        "sway": {"duration": 1, "bones": {"body": {"rotate": [
            {"time": 0, "value": 0}, {"time": 0.5, "value": 10}, {"time": 1, "value": 0}]}}},
        "jump": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 1}]}}},
        "blink": {"parts": {"eyes": {"sprite": [{"time": 0, "sprite": "eyes_closed"},
                                                 {"time": 0.1, "sprite": "eyes_open"}]}}},
        "lean": {"bones": {"head": {"rotate": [{"time": 0, "value": 30}]}}},
        "upright": {"bones": {"head": {"rotate": [{"time": 0, "value": 0}]}}},
        "fade": {"parts": {"eyes": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}
    }
})";

class PuppetAnimationTest : public Testing::TestWorld {
protected:
    PuppetAnimationTest() {
        const PuppetLoadResult loaded = ParsePuppet(nlohmann::json::parse(kMascot), "mascot.json");
        EXPECT_TRUE(loaded.Ok()) << loaded.error;
        auto* go = GameObject::Create("Mascot");
        go->SetLayer(5);
        puppet = go->AddComponent<PuppetAnimation>();
        puppet->SetData(loaded.data);
        puppet->SetSpriteSource([this](const std::string& name) { return SpriteNamed(name); });
        puppet->SetSkin("red");
        puppet->Initialize(true);
    }

    SpritePtr SpriteNamed(const std::string& name) {
        if (name == "blue/shut") return nullptr;  // an art gap
        auto& sprite = sprites_[name];
        if (!sprite) sprite = Sprite::Create(Texture::Create(2, 2, name), 2);
        return sprite;
    }
    std::string Shown(std::string_view part) const {
        const SpriteRenderer* r = puppet->Part(part);
        return r && r->Enabled() && r->sprite() ? r->sprite()->Name() : "";
    }
    float BodyAngle() const {
        return NormalizeAngle180(puppet->Bone("body")->LocalEulerAngles().z);
    }
    float HeadAngle() const {
        return NormalizeAngle180(puppet->Bone("head")->LocalEulerAngles().z);
    }

    PuppetAnimation* puppet = nullptr;

private:
    std::map<std::string, SpritePtr> sprites_;
};

TEST_F(PuppetAnimationTest, BuildsAnObjectPerBoneAndPartThatFollowsTheBones) {
    EXPECT_NE(puppet->GetComponent<SortingGroup>(), nullptr);
    SpriteRenderer* eyes = puppet->Part("eyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(&eyes->transform().Parent()->gameObject(), &puppet->Bone("head")->gameObject());
    EXPECT_EQ(eyes->gameObject().Layer(), 5);
    EXPECT_EQ(puppet->Part("body")->SortingOrder(), 0);
    EXPECT_EQ(puppet->Part("hat")->SortingOrder(), 2);
    EXPECT_EQ(Shown("body"), "red/body");
    EXPECT_EQ(Shown("hat"), "hat") << "from the default skin";

    // The head hangs 2 above the body; turning the body swings it round.
    puppet->transform().SetPosition({10, 0, 0});
    EXPECT_NEAR(eyes->transform().Position().y, 3, 1e-5f);
    puppet->SetAnimation(0, "sway", true);
    puppet->Advance(0.5f);
    EXPECT_NEAR(BodyAngle(), 10, 1e-4f);
    EXPECT_NEAR(eyes->transform().Position().x, 10 - 2 * std::sin(10 * kDeg2Rad), 1e-4f);
}

TEST_F(PuppetAnimationTest, CurvesShapeTheWayBetweenKeys) {
    PuppetClip clip;
    clip.duration = 1;
    clip.bones.push_back({1, {}, {}, {}});
    struct Case {
        KeyCurve curve;
        float at, expected;
    };
    const Case cases[] = {
        {KeyCurve::Linear, 0.25f, 2.5f}, {KeyCurve::Linear, 1.5f, 10},
        {KeyCurve::Linear, -1, 0},       {KeyCurve::Stepped, 0.99f, 0},
        {KeyCurve::Stepped, 1, 10},      {KeyCurve::Smooth, 0.25f, 1.5625f},
        {KeyCurve::Smooth, 0.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        clip.bones[0].rotate = {{0, 0, c.curve}, {1, 10, c.curve}};
        PuppetPose pose = PuppetPose::Rest(*puppet->Data());
        ApplyClip(clip, c.at, pose);
        EXPECT_NEAR(pose.bones[1].rotate, c.expected, 1e-4f);
        EXPECT_EQ(pose.bones[0].rotate, 0) << "unkeyed bones stay at rest";
    }
}

TEST_F(PuppetAnimationTest, LoopingClipsWrapAndCompleteEachRoundOnceClipsHoldTheirEnd) {
    std::vector<std::string> completed;
    puppet->complete.Subscribe([&](int track, const std::string& clip) {
        completed.push_back(std::to_string(track) + ":" + clip);
    });
    puppet->SetAnimation(0, "sway", true);
    puppet->SetAnimation(1, "jump", false);
    for (int i = 0; i < 25; ++i) puppet->Advance(0.1f);  // 2.5 s

    EXPECT_NEAR(BodyAngle(), 10, 1e-3f) << "half way through the third round";
    EXPECT_NEAR(puppet->Bone("body")->LocalPosition().y, 2, 1e-5f)
        << "rest 1 + the jump's last key";
    EXPECT_EQ(completed, (std::vector<std::string>{"1:jump", "0:sway", "0:sway"}));
    EXPECT_EQ(puppet->CurrentAnimation(1), "jump") << "a finished clip stays on its track";
}

TEST_F(PuppetAnimationTest, UpperTrackOverridesOnlyWhatItKeys) {
    puppet->SetAnimation(0, "sway", true);
    puppet->SetAnimation(1, "blink", false);
    puppet->Advance(0.05f);
    EXPECT_EQ(Shown("eyes"), "red/shut");
    EXPECT_NEAR(BodyAngle(), 1, 1e-4f) << "track 0 still turns the body";

    puppet->SetAnimation(1, "lean", false);
    puppet->SetAnimation(0, "upright", false);
    puppet->Advance(0.1f);
    EXPECT_NEAR(HeadAngle(), 30, 1e-4f) << "track 1 wins where both key";
}

TEST_F(PuppetAnimationTest, ClipsCrossFadeOverTheMixTime) {
    puppet->SetDefaultMix(0.5f);
    puppet->SetAnimation(0, "lean", false);
    puppet->Advance(0.1f);
    EXPECT_NEAR(HeadAngle(), 30, 1e-4f) << "an empty track starts at once";

    puppet->SetAnimation(0, "upright", false);
    puppet->Advance(0.25f);
    EXPECT_NEAR(HeadAngle(), 15, 1e-3f);
    puppet->Advance(0.25f);
    EXPECT_NEAR(HeadAngle(), 0, 1e-4f);
}

TEST_F(PuppetAnimationTest, ClearingATrackFadesBackToTheTracksBelow) {
    puppet->SetAnimation(0, "upright", true);
    puppet->SetAnimation(1, "lean", false);
    puppet->SetAnimation(1, "blink", false);  // no mix set: replaces at once
    puppet->SetAnimation(1, "lean", false);
    puppet->Advance(0.1f);
    ASSERT_NEAR(HeadAngle(), 30, 1e-4f);

    puppet->ClearTrack(1, 0.1f);
    puppet->Advance(0.05f);
    EXPECT_NEAR(HeadAngle(), 15, 1e-3f);
    EXPECT_EQ(puppet->CurrentAnimation(1), "");
    puppet->Advance(0.06f);
    EXPECT_NEAR(HeadAngle(), 0, 1e-4f);

    puppet->SetAnimation(1, "lean", false);
    puppet->Advance(0.01f);
    puppet->ClearTrack(1);
    puppet->Advance(0.01f);
    EXPECT_NEAR(HeadAngle(), 0, 1e-4f) << "without a mix at once";
}

TEST_F(PuppetAnimationTest, QueuedClipStartsWhenTheCurrentOneHasPlayedPlusItsDelay) {
    puppet->SetAnimation(0, "jump", false);
    puppet->AddAnimation(0, "sway", true, 0.25f);
    puppet->Advance(0.7f);
    EXPECT_EQ(puppet->CurrentAnimation(0), "jump");
    puppet->Advance(0.1f);  // 0.8 s: sway started at 0.75 s
    EXPECT_EQ(puppet->CurrentAnimation(0), "sway");
    EXPECT_NEAR(BodyAngle(), 1, 1e-3f) << "0.05 s into it";
}

TEST_F(PuppetAnimationTest, SkinsChangeThePicturesAndReinitialisingKeepsTheSkin) {
    Testing::LogCapture log;
    puppet->SetAnimation(1, "blink", false);
    puppet->Advance(0.01f);
    puppet->SetSkin("blue");
    EXPECT_EQ(Shown("body"), "blue/body");
    EXPECT_EQ(Shown("eyes"), "") << "blue has no closed-eyes picture: nothing shows";
    EXPECT_EQ(Shown("hat"), "hat");
    puppet->SetSkin("green");
    EXPECT_EQ(puppet->SkinName(), "blue");
    EXPECT_EQ(log.Warnings().size(), 2u) << "the missing sprite and the unknown skin";

    puppet->SetAnimation(0, "sway", true);
    puppet->Advance(0.25f);
    puppet->Initialize(false);
    EXPECT_EQ(puppet->CurrentAnimation(0), "sway") << "already initialised: nothing happens";
    puppet->Initialize(true);
    EXPECT_EQ(puppet->CurrentAnimation(0), "");
    EXPECT_EQ(puppet->CurrentAnimation(1), "");
    EXPECT_NEAR(BodyAngle(), 0, 1e-5f);
    EXPECT_EQ(Shown("eyes"), "blue/eyes");
}

TEST_F(PuppetAnimationTest, UnknownClipsAndTracksAreIgnored) {
    Testing::LogCapture log;
    puppet->SetAnimation(0, "sway", true);
    puppet->SetAnimation(0, "dance", true);
    puppet->SetAnimation(7, "sway", true);
    EXPECT_EQ(puppet->CurrentAnimation(0), "sway");
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(PuppetAnimationTest, PlaysOnGameTimeOrRealTimeFrameByFrame) {
    puppet->SetAnimation(0, "fade", false);
    auto* other = GameObject::Create("Unpaused")->AddComponent<PuppetAnimation>();
    other->SetData(puppet->Data());
    other->SetSpriteSource([this](const std::string& name) { return SpriteNamed(name); });
    other->SetUnscaledTime(true);
    other->SetAnimation(0, "fade", false);

    StepFrames(30);
    EXPECT_NEAR(puppet->Part("eyes")->GetColor().a, 0.5f, 0.02f);
    Time::SetTimeScale(0);
    StepFrames(15);
    EXPECT_NEAR(puppet->Part("eyes")->GetColor().a, 0.5f, 0.02f) << "game time stands still";
    EXPECT_NEAR(other->Part("eyes")->GetColor().a, 0.25f, 0.02f);
}

}  // namespace
