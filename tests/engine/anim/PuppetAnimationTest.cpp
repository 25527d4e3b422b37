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

// The numbers let poses be worked out by hand: the body is 1 above the root and the head 2 above
// the body. 'jump' has no duration and lasts until its last key, 0.5 s. 'lean' and 'upright' have
// a single key at 0, so they have no length and simply hold 30 and 0 degrees.
constexpr const char* kMascot = R"({
    "name": "mascot",
    "bones": [{"name": "root"},
              {"name": "body", "parent": "root", "y": 1},
              {"name": "head", "parent": "body", "y": 2}],
    "slots": [{"name": "body", "bone": "body", "attachment": "body"},
              {"name": "eyes", "bone": "head", "attachment": "eyes-open", "offset": [0, 0.5]},
              {"name": "hat", "bone": "head", "attachment": "hat", "alpha": 0.5}],
    "skins": {"Red": {"body": "red/body", "eyes-open": "red/eyes", "eyes-closed": "red/shut", "hat": "hat"},
              "Blue": {"body": "blue/body", "eyes-open": "blue/eyes", "eyes-closed": "blue/shut", "hat": "hat"}},
    "clips": {
        "sway": {"duration": 1, "loop": true, "bones": {"body": {"rotation": [[0, 0], [0.5, 10], [1, 0]]}}},
        "jump": {"bones": {"body": {"y": [[0, 0], [0.5, 1]], "scaleX": [[0, 1], [0.5, 2]]}}},
        "blink": {"slots": {"eyes": {"attachment": [[0, "eyes-closed"], [0.1, "eyes-open"]]}}},
        "lean": {"bones": {"head": {"rotation": [[0, 30]]}}},
        "upright": {"bones": {"head": {"rotation": [[0, 0]]}}},
        "doff": {"slots": {"hat": {"attachment": [[0, null]]}}},
        "fade": {"slots": {"eyes": {"alpha": [[0, 1], [1, 0]]}}}
    }
})";

// Each test starts with one puppet in the Red skin, built and standing in its setup pose with no
// clip playing. Time is moved by hand through Advance, or by StepFrames in the last test.
class PuppetAnimationTest : public Testing::TestWorld {
protected:
    PuppetAnimationTest() {
        const PuppetLoadResult loaded = ParsePuppet(nlohmann::json::parse(kMascot), "mascot.json");
        EXPECT_TRUE(loaded.Ok()) << loaded.error;
        data = loaded.data;
        puppet = MakePuppet("Mascot");
        puppet->SetSkin("Red");
        puppet->Initialize(true);
    }

    // Leaves the puppet uninitialised, so the caller can choose a skin first or see which one it
    // takes by itself. Layer 5 is there to show that slot objects take over the puppet's layer.
    PuppetAnimation* MakePuppet(const char* name) {
        auto* go = GameObject::Create(name);
        go->SetLayer(5);
        auto* p = go->AddComponent<PuppetAnimation>();
        p->SetData(data);
        p->SetSpriteSource([this](const std::string& sprite) { return SpriteNamed(sprite); });
        return p;
    }
    SpritePtr SpriteNamed(const std::string& name) {
        if (name == "blue/shut") return nullptr;  // an art gap
        // One sprite per name, made on the first request. The texture carries the name, and that
        // is what Shown reads back through the sprite.
        auto& sprite = sprites_[name];
        if (!sprite) sprite = Sprite::Create(Texture::Create(2, 2, name), 2);
        return sprite;
    }
    // An unknown slot, a disabled renderer and a missing sprite all give an empty string, so ""
    // means that nothing is seen there.
    std::string Shown(std::string_view slot) const {
        const SpriteRenderer* r = puppet->Slot(slot);
        return r && r->Enabled() && r->sprite() ? r->sprite()->Name() : "";
    }
    // A turn just below zero can come back as an Euler angle of nearly 360; normalising keeps it
    // close to 0 for the comparisons.
    float BodyAngle() const {
        return NormalizeAngle180(puppet->Bone("body")->LocalEulerAngles().z);
    }
    float HeadAngle() const {
        return NormalizeAngle180(puppet->Bone("head")->LocalEulerAngles().z);
    }

    std::shared_ptr<const PuppetData> data;
    PuppetAnimation* puppet = nullptr;

private:
    std::map<std::string, SpritePtr> sprites_;
};

TEST_F(PuppetAnimationTest, BuildsAnObjectPerBoneAndSlotThatFollowsTheBones) {
    EXPECT_NE(puppet->GetComponent<SortingGroup>(), nullptr);
    SpriteRenderer* eyes = puppet->Slot("eyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(&eyes->transform().Parent()->gameObject(), &puppet->Bone("head")->gameObject());
    EXPECT_EQ(eyes->gameObject().Layer(), 5);
    // Sorting order follows the place in the slot list: body 0, eyes 1, hat 2.
    EXPECT_EQ(puppet->Slot("body")->SortingOrder(), 0);
    EXPECT_EQ(puppet->Slot("hat")->SortingOrder(), 2);
    EXPECT_EQ(Shown("body"), "red/body");
    EXPECT_FLOAT_EQ(puppet->Slot("hat")->GetColor().a, 0.5f) << "the slot's own alpha";

    // The eyes sit 0.5 above the head, which hangs 2 above the body, 1 above the root.
    puppet->transform().SetPosition({10, 0, 0});
    EXPECT_NEAR(eyes->transform().Position().y, 3.5f, 1e-5f);
    puppet->SetAnimation(0, "sway", true);
    puppet->Advance(0.5f);
    EXPECT_NEAR(BodyAngle(), 10, 1e-4f);
    // The eyes are 2 + 0.5 above the body's pivot. A positive turn is anticlockwise, so 10 degrees
    // takes them left by 2.5 * sin(10) = 0.43, from x 10 to about 9.57.
    EXPECT_NEAR(eyes->transform().Position().x, 10 - 2.5f * std::sin(10 * kDeg2Rad), 1e-4f)
        << "turning the body swings the head round";
}

TEST_F(PuppetAnimationTest, ChannelsAddToOrMultiplyTheSetupAndHoldOutsideTheirKeys) {
    PuppetClip clip;
    // The first field is the bone's index, here 2 for the head. The empty lists are channels
    // without keys.
    clip.bones.push_back({2, {}, {}, {}, {}, {}});
    struct Case {
        float at, expected;
    };
    // Values run straight between the keys (0, 0) and (1, 10), so 0.25 gives 2.5. Outside them the
    // nearest key holds: -1 gives 0 and 3 gives 10.
    const Case cases[] = {{0.25f, 2.5f}, {0.5f, 5}, {-1, 0}, {1, 10}, {3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        clip.bones[0].rotation = {{0, 0}, {1, 10}};
        // A fresh pose for each case, because ApplyClip changes the pose it is given and a second
        // call would build on the first.
        PuppetPose pose = PuppetPose::Setup(*data);
        ApplyClip(clip, c.at, pose);
        EXPECT_NEAR(pose.bones[2].rotate, c.expected, 1e-4f);
        EXPECT_EQ(pose.bones[1].rotate, 0) << "unkeyed bones keep the setup pose";
    }
    puppet->SetAnimation(0, "jump", false);
    puppet->Advance(0.25f);
    EXPECT_NEAR(puppet->Bone("body")->LocalPosition().y, 1.5f, 1e-5f) << "setup 1 + 0.5";
    // Half way to the key at 0.5 s the scale is 1.5, and it multiplies the setup scale of 1, where
    // the height was added to its setup.
    EXPECT_NEAR(puppet->Bone("body")->LocalScale().x, 1.5f, 1e-5f);
}

TEST_F(PuppetAnimationTest, LoopingClipsWrapAndCompleteEachRoundOnceClipsHoldTheirEnd) {
    std::vector<std::string> completed;
    puppet->complete.Subscribe([&](int track, const std::string& clip) {
        completed.push_back(std::to_string(track) + ":" + clip);
    });
    puppet->SetAnimation(0, "sway", true);
    puppet->SetAnimation(1, "jump", false);
    // In steps of 0.1 s the clips complete in order of time: jump at 0.5 s, sway at 1 s and again
    // at 2 s. Sway is then 0.5 s into its next round, on its 10 degree key.
    for (int i = 0; i < 25; ++i) puppet->Advance(0.1f);  // 2.5 s

    EXPECT_NEAR(BodyAngle(), 10, 1e-3f) << "half way through the third round";
    EXPECT_NEAR(puppet->Bone("body")->LocalPosition().y, 2, 1e-5f) << "the jump's last key";
    EXPECT_EQ(completed, (std::vector<std::string>{"1:jump", "0:sway", "0:sway"}));
    EXPECT_EQ(puppet->CurrentAnimation(1), "jump") << "a finished clip stays on its track";
}

TEST_F(PuppetAnimationTest, UpperTrackOverridesOnlyWhatItKeys) {
    // Without a mix a clip takes over fully at the next Advance, so no blended values get into the
    // checks.
    puppet->SetDefaultMix(0);
    puppet->SetAnimation(0, "sway", true);
    puppet->SetAnimation(1, "blink", false);
    // Still before the key at 0.1 s that opens the eyes. Meanwhile 'sway' has turned 10 * 0.05 /
    // 0.5 = 1 degree.
    puppet->Advance(0.05f);
    EXPECT_EQ(Shown("eyes"), "red/shut");
    EXPECT_NEAR(BodyAngle(), 1, 1e-4f) << "track 0 still turns the body";

    puppet->SetAnimation(1, "doff", false);
    // Choosing a clip changes nothing on show until time is advanced.
    EXPECT_EQ(Shown("hat"), "hat");
    puppet->Advance(0.01f);
    EXPECT_EQ(Shown("hat"), "") << "a null attachment hides the slot";
    // With 'blink' replaced no track keys the eyes any more, so its closed pair must not linger.
    EXPECT_EQ(Shown("eyes"), "red/eyes") << "back to the setup attachment";
}

TEST_F(PuppetAnimationTest, ClipsCrossFadeOverTheMixTime) {
    EXPECT_EQ(puppet->DefaultMix(), PuppetAnimation::kDefaultMix);
    puppet->SetDefaultMix(0.5f);
    puppet->SetAnimation(0, "lean", false);
    puppet->Advance(0.1f);
    // The mix is 0.5 s, but there is no earlier clip to fade from, so the pose is complete after
    // 0.1 s.
    EXPECT_NEAR(HeadAngle(), 30, 1e-4f) << "an empty track starts at once";

    puppet->SetAnimation(0, "upright", false);
    puppet->Advance(0.25f);
    // Half of the mix has passed, so the old 30 and the new 0 weigh the same.
    EXPECT_NEAR(HeadAngle(), 15, 1e-3f);
    puppet->Advance(0.25f);
    EXPECT_NEAR(HeadAngle(), 0, 1e-4f);
}

TEST_F(PuppetAnimationTest, ClearingATrackFadesBackToTheTracksBelow) {
    puppet->SetDefaultMix(0);
    // This also loops a clip of zero length, since the only key of 'upright' is at 0.
    puppet->SetAnimation(0, "upright", true);
    puppet->SetAnimation(1, "lean", false);
    puppet->Advance(0.1f);
    ASSERT_NEAR(HeadAngle(), 30, 1e-4f);

    // Half way through the fade half of the 30 degrees is left over the 0 of track 0. The track
    // already reports no clip while the old one fades. The later step of 0.06 s goes past the end,
    // to 0.11 s.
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
    puppet->SetDefaultMix(0);
    puppet->SetAnimation(0, "jump", false);
    // 'jump' ends at 0.5 s and the delay adds 0.25 s, so 'sway' is due at 0.75 s. The step from
    // 0.7 to 0.8 s crosses that moment, and only the 0.05 s left over is played in the new clip: 1
    // degree, where the whole step would give 2.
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
    // At 0.01 s 'blink' shows the closed eyes, the one attachment whose Blue sprite the source
    // returns as null.
    puppet->Advance(0.01f);
    puppet->SetSkin("Blue");
    EXPECT_EQ(Shown("body"), "blue/body");
    EXPECT_EQ(Shown("eyes"), "") << "blue has no closed-eyes picture: nothing shows";
    // An unknown skin is refused with a warning, and the one being worn stays.
    puppet->SetSkin("Green");
    EXPECT_EQ(puppet->SkinName(), "Blue");
    EXPECT_EQ(log.Warnings().size(), 2u) << "the missing sprite and the unknown skin";

    puppet->SetAnimation(0, "sway", true);
    puppet->Advance(0.25f);
    puppet->Initialize(false);
    EXPECT_EQ(puppet->CurrentAnimation(0), "sway") << "already initialised: nothing happens";
    // Forcing drops the clips from both tracks and goes back to the setup pose but keeps the
    // chosen skin, which is why the eyes end up open and blue.
    puppet->Initialize(true);
    EXPECT_EQ(puppet->CurrentAnimation(0), "");
    EXPECT_EQ(puppet->CurrentAnimation(1), "");
    EXPECT_NEAR(BodyAngle(), 0, 1e-5f);
    EXPECT_EQ(Shown("eyes"), "blue/eyes");
}

TEST_F(PuppetAnimationTest, WearsTheInitialSkinUntilOneIsChosen) {
    Testing::LogCapture log;  // Blue lacks a picture
    PuppetAnimation* other = MakePuppet("Other");
    // On a puppet that has not been built yet, false builds it too; it does nothing only on one
    // that is already initialised.
    other->Initialize(false);
    // The document lists Red first, but Blue is first by name and no default skin is given.
    EXPECT_EQ(other->SkinName(), "Blue");
    EXPECT_EQ(other->Slot("body")->sprite()->Name(), "blue/body");
}

TEST_F(PuppetAnimationTest, UnknownClipsAndTracksAreIgnored) {
    Testing::LogCapture log;
    puppet->SetAnimation(0, "sway", true);
    puppet->SetAnimation(0, "dance", true);
    // Both bad calls, an unknown clip and a track number that is refused, leave 'sway' playing and
    // give one warning each.
    puppet->SetAnimation(7, "sway", true);
    EXPECT_EQ(puppet->CurrentAnimation(0), "sway");
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(PuppetAnimationTest, PlaysOnGameTimeOrRealTimeFrameByFrame) {
    puppet->SetAnimation(0, "fade", false);
    PuppetAnimation* other = MakePuppet("Unpaused");
    other->SetSkin("Red");
    other->SetUnscaledTime(true);
    // The second puppet is not initialised by hand here, so it has to build itself in order to
    // play.
    other->SetAnimation(0, "fade", false);

    StepFrames(30);
    // Thirty frames are half a second, which takes 'fade' half way. The margin of 0.02 is a little
    // more than one frame's change, 1/60.
    EXPECT_NEAR(puppet->Slot("eyes")->GetColor().a, 0.5f, 0.02f);
    Time::SetTimeScale(0);
    // A further quarter of a second passes for the unscaled puppet alone and takes it from 0.5 to
    // 0.25.
    StepFrames(15);
    EXPECT_NEAR(puppet->Slot("eyes")->GetColor().a, 0.5f, 0.02f) << "game time stands still";
    EXPECT_NEAR(other->Slot("eyes")->GetColor().a, 0.25f, 0.02f);
}

}  // namespace
