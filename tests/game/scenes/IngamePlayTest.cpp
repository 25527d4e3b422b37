// The level scene as the game builds it, played through the screen as a player (and the
// bot) plays it: a tap on the overview selects exactly the nail nearest the finger, also
// where the toes' targets overlap; a click within one frame lays no polish; the picked
// pattern colour shows on the nail and on the finished nail; the brush tip and cap show
// the polish picked; and the whole hand and foot show the thumb and the big toe as their
// close-ups do, so the two cross-fade without a change of what lies over what.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/BotEyes.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ColorTable.h"
#include "engine/render/Pixel.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfigSO.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/BrushManager.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/HandBG.h"
#include "game/ingame/HandEventManager.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/PaintBrushManager.h"
#include "game/ingame/ui/PaintCapItem.h"
#include "game/ingame/ui/PaintCapUI.h"
#include "game/ingame/ui/PaintCellView.h"
#include "game/ingame/ui/PaintScrollerManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/InputDriver.h"

namespace {

using namespace Game;
namespace Eyes = Game::App::BotEyes;

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;

Engine::Vector2 ScreenCentre(const Engine::Transform& transform) {
    const auto corners = static_cast<const Engine::RectTransform&>(transform).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

class IngamePlayTest : public Testing::GameWorld {
protected:
    IngamePlayTest() : Testing::GameWorld(kPhoneWidth, kPhoneHeight) { StartGame(); }

    void Load(int level) {
        OpenLevel(level);
        driver = IngameManager::Instance();
        router = Engine::FindObjectOfType<HandEventManager>();
        ASSERT_NE(driver, nullptr);
        ASSERT_NE(router, nullptr);
    }

    Nail& NailAt(int i) { return *driver->UsedSet()->NailAt(i); }

    // The nails whose tap targets lie under a screen point, as the router casts.
    std::vector<Nail*> TargetsAt(Engine::Vector2 screen) const {
        const Engine::Ray ray = router->cam->ScreenPointToRay({screen.x, screen.y, 0});
        std::vector<Nail*> nails;
        for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(
                 {ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                 Engine::Physics2D::kInfinity, router->raycastLayer)) {
            if (Nail* nail = hit.collider->GetComponent<Nail>()) nails.push_back(nail);
        }
        return nails;
    }

    static Engine::Vector3 TargetCentre(const Nail& nail) {
        const Engine::Vector2 offset = nail.colliderSelf->Offset();
        return nail.colliderSelf->transform().TransformPoint(Engine::Vector3(offset, 0));
    }

    std::vector<const Nail*> WorkingNails() {
        std::vector<const Nail*> working;
        for (int i = 0; i < 5; ++i)
            if (NailAt(i).WorkingState() == EWorkingState::Working) working.push_back(&NailAt(i));
        return working;
    }

    void BackToTheOverview() {
        driver->SetIngameState(EIngameState::Pause);
        StepSeconds(1);
    }

    // Waits (at most `seconds`) until `ready` holds.
    template <class Ready>
    bool WaitFor(Ready ready, float seconds = 10) {
        for (float waited = 0; waited < seconds; waited += kDt) {
            if (ready()) return true;
            StepFrames(1);
        }
        return ready();
    }

    // Taps the first cell of the step's strip that `find` sees in view, scrolling the
    // strip as the bot does until there is one.
    template <class Find>
    void TapCell(EIngameState step, bool colourStrip, Find find) {
        ASSERT_TRUE(WaitFor([&] { return Eyes::StripShown(step); }));
        for (int look = 0; look < 24; ++look) {
            ASSERT_TRUE(WaitFor([&] { return Eyes::StripSettled(step, colourStrip); }));
            if (const std::optional<Engine::Vector2> cell = find()) {
                input.Tap(*cell);
                StepSeconds(0.2f);
                return;
            }
            const auto path = Eyes::StripScroll(step, colourStrip, (look / 8) % 2 == 0);
            input.Drag(path.front(), path.back(), 6);
        }
        FAIL() << "no such item came into view";
    }
    // Taps the cell that shows the target's item, as the bot sees it.
    void PickTarget(EIngameState step, bool colourStrip, const NailLevelInfor& target) {
        TapCell(step, colourStrip, [&] { return Eyes::RightCell(step, target, colourStrip); });
    }

    // Strokes rows over the nail's polish until its step is passed.
    void PaintOver(const Nail& nail) {
        const BrushInfor* brush = Engine::FindObjectOfType<BrushManager>()->CurrentBrush();
        for (int pass = 0; pass < 4 && driver->IngameState() == EIngameState::Drawing; ++pass) {
            const auto path = Eyes::PolishRows(nail, brush->paintDecal->Size() * 0.6f,
                                               pass % 2 == 0 ? 0.0f : 0.5f);
            input.Press(path.front());
            StepFrames(1);
            for (const Engine::Vector2 point : path) {
                input.Move(point);
                StepFrames(2);
            }
            input.Release(path.back());
            StepFrames(2);
        }
    }

    // Pixels inside the middle of the nail's polish quad on the last rendered frame whose
    // colour lies within `tolerance` of `color` in every channel.
    int PixelsNear(const Nail& nail, Engine::Color color, float tolerance) {
        world().Service<Engine::RenderService>().RenderFrameNow();
        const Engine::RenderTarget& frame = world().Service<Engine::RenderService>().Framebuffer();
        const Engine::Transform& quad = nail.PaintAbleLayer()->transform();
        int near = 0;
        for (float u = -0.3f; u <= 0.3f; u += 0.01f) {
            for (float v = -0.3f; v <= 0.3f; v += 0.01f) {
                const Engine::Vector2 at = Eyes::ScreenPointOf(quad.TransformPoint({u, v, 0}));
                const Engine::Color seen =
                    frame.color().GetPixel(std::clamp(static_cast<int>(at.x), 0, kPhoneWidth - 1),
                                           std::clamp(static_cast<int>(at.y), 0, kPhoneHeight - 1));
                if (std::abs(seen.r - color.r) <= tolerance &&
                    std::abs(seen.g - color.g) <= tolerance &&
                    std::abs(seen.b - color.b) <= tolerance)
                    ++near;
            }
        }
        return near;
    }

    // What a white part of a pattern turns into in colour `colorID` of the solid table.
    static Engine::Color PatternColour(float colorID) {
        std::array<Engine::Pixel32, 256> palette{};
        Engine::FillColorTablePalette(*SpriteFactorySO::SolidColor(), colorID, palette);
        return Engine::StraightColor(palette[255]);
    }

    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    IngameManager* driver = nullptr;
    HandEventManager* router = nullptr;
};

struct SetCase {
    const char* name;
    int level;
};

class IngameTapTest : public IngamePlayTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(IngameTapTest, EveryTapOnTheOverviewSelectsTheOneNailNearestTheFinger) {
    Load(GetParam().level);
    // One tap on each nail's middle, and one where each pair of targets overlaps.
    std::vector<Engine::Vector2> taps;
    for (int i = 0; i < 5; ++i) taps.push_back(Eyes::ScreenPointOf(TargetCentre(NailAt(i))));
    std::map<std::pair<int, int>, Engine::Vector2> overlaps;
    int hits = 0, doubles = 0;
    for (int y = 0; y < kPhoneHeight; y += 3) {
        for (int x = 0; x < kPhoneWidth; x += 3) {
            const Engine::Vector2 at{x + 0.5f, y + 0.5f};
            const std::vector<Nail*> under = TargetsAt(at);
            hits += under.empty() ? 0 : 1;
            if (under.size() < 2) continue;
            ++doubles;
            overlaps.try_emplace(std::minmax(under[0]->ID(), under[1]->ID()), at);
        }
    }
    std::cout << GetParam().name << ": " << doubles << " of " << hits
              << " points on a target are on two, " << overlaps.size() << " pairs\n";
    for (const auto& [pair, at] : overlaps) taps.push_back(at);

    for (const Engine::Vector2 at : taps) {
        SCOPED_TRACE("tap at " + std::to_string(at.x) + ", " + std::to_string(at.y));
        const std::vector<Nail*> under = TargetsAt(at);
        ASSERT_FALSE(under.empty());
        const Engine::Vector3 finger = router->cam->ScreenToWorldPoint({at.x, at.y, 0});
        const Nail* nearest = *std::min_element(under.begin(), under.end(), [&](Nail* a, Nail* b) {
            return glm::distance(Engine::Vector2(finger), Engine::Vector2(TargetCentre(*a))) <
                   glm::distance(Engine::Vector2(finger), Engine::Vector2(TargetCentre(*b)));
        });
        input.Tap(at);
        EXPECT_EQ(WorkingNails(), std::vector<const Nail*>{nearest});
        EXPECT_EQ(driver->CurrentNail(), nearest);
        BackToTheOverview();
    }
}

// The close-up of a nail shows its finger alone; the zoom-out fades the whole picture in
// over it. The thumb's nail lies on the thumb, so the whole hand shows the thumb as the
// close-up does, over the palm: nothing of the thumb changes while they cross-fade.
// Halfway through the zoom onto a nail, the whole hand or foot fades out as the single
// finger or toe fades in: where the two pictures disagree, the player sees both at once.
// While they fade, the thumb and the big toe look in the whole picture as their close-ups
// do.
TEST_P(IngameTapTest, TheWholeSetShowsTheFirstFingerAsItsCloseUpDoes) {
    Load(GetParam().level);
    auto* skin = dynamic_cast<HandBG*>(driver->UsedSet()->bgManager.Get());
    ASSERT_NE(skin, nullptr);
    Engine::SpriteRenderer& whole = *skin->mainRenderer;
    Engine::SpriteRenderer& first = *skin->itemsRenderer.at(0);
    auto& render = world().Service<Engine::RenderService>();
    const auto frameWith = [&](float wholeAlpha, float firstAlpha) {
        whole.SetColor({1, 1, 1, wholeAlpha});
        first.SetColor({1, 1, 1, firstAlpha});
        render.RenderFrameNow();
        const auto pixels = render.Framebuffer().color().Pixels();
        return std::vector<Engine::Pixel32>(pixels.begin(), pixels.end());
    };
    const auto apart = [](Engine::Pixel32 a, Engine::Pixel32 b) {
        const Engine::Color x = Engine::StraightColor(a), y = Engine::StraightColor(b);
        return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    };
    const auto compare = [&] {
        const Engine::Color wholeWas = whole.GetColor(), firstWas = first.GetColor();
        const std::vector<Engine::Pixel32> neither = frameWith(0, 0);
        const std::vector<Engine::Pixel32> alone = frameWith(0, 1);
        const std::vector<Engine::Pixel32> inWhole = frameWith(1, 0);
        whole.SetColor(wholeWas);
        first.SetColor(firstWas);
        int finger = 0, changed = 0;
        for (std::size_t i = 0; i < alone.size(); ++i) {
            if (apart(alone[i], neither[i]) < 0.2f) continue;  // not the finger's own
            ++finger;
            changed += apart(alone[i], inWhole[i]) > 0.1f ? 1 : 0;
        }
        ASSERT_GT(finger, 1000);
        // Only a band along the finger's edge may differ: there the close-up blends it
        // with what lies behind it and the whole picture with the palm or the sole.
        EXPECT_LT(changed, finger / 40) << changed << " of the first finger's " << finger
                                        << " pixels look different in the whole picture";
    };
    input.Tap(Eyes::ScreenPointOf(TargetCentre(NailAt(0))));
    ASSERT_EQ(driver->CurrentNail(), &NailAt(0));
    {
        SCOPED_TRACE("as the fade starts, halfway through the zoom");
        StepSeconds(GameConfigSO::MoveToFingleTime() / 2);
        compare();
    }
    SCOPED_TRACE("as it ends");
    StepSeconds(HandBG::kFadeSeconds);
    compare();
}

INSTANTIATE_TEST_SUITE_P(HandAndFoot, IngameTapTest,
                         ::testing::Values(SetCase{"Hand", 3}, SetCase{"Foot", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pre-selected polish is never the target; a click on the nail that comes and goes
// within one frame must not lay it.
TEST_F(IngamePlayTest, AClickOnTheNailWithinOneFrameLaysNoPolish) {
    Load(2);
    const Nail& nail = NailAt(1);
    input.Tap(Eyes::ScreenPointOf(TargetCentre(nail)));
    ASSERT_TRUE(WaitFor([&] { return Eyes::ZoomedOnto(nail); }));
    ASSERT_EQ(driver->IngameState(), EIngameState::Drawing);
    const Engine::Vector2 middle =
        Eyes::ScreenPointOf(nail.PaintAbleLayer()->transform().Position());
    input.Press(middle);
    input.Release(middle);
    StepFrames(2);
    for (const auto& texture : nail.paintable->Textures()) {
        const Engine::TexturePtr painted = texture->PaintedTexture();
        ASSERT_NE(painted, nullptr);
        EXPECT_TRUE(std::none_of(painted->Pixels().begin(), painted->Pixels().end(),
                                 [](Engine::Pixel32 p) { return Engine::PixelA(p) > 0; }))
            << "texture " << texture->Slot();
    }
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing);
}

// The tip over the nail and the brush cap show each polish picked: its kind's picture in
// its colour.
TEST_F(IngamePlayTest, TheTipAndTheCapShowThePickedPolish) {
    Load(2);
    const Nail& nail = NailAt(1);
    input.Tap(Eyes::ScreenPointOf(TargetCentre(nail)));
    ASSERT_TRUE(WaitFor([&] { return Eyes::ZoomedOnto(nail); }));
    auto* tip = Engine::FindObjectOfType<PaintBrushManager>();
    const auto* cap = Engine::FindObjectOfType<PaintCapUI>();
    ASSERT_TRUE(tip && cap);
    const auto expectShown = [&](EPaintType kind, float color) {
        SCOPED_TRACE(std::string(NameOf(kind)) + " " + std::to_string(color));
        Engine::SpriteRenderer* tips[] = {tip->grossyRenderer.Get(), tip->gradientRenderer.Get(),
                                          tip->glitterRenderer.Get()};
        for (const PaintCapItem* brush : {cap->small.Get(), cap->big.Get()}) {
            const Engine::Image* bristles[] = {brush->grossyRenderer.Get(),
                                               brush->gradientRenderer.Get(),
                                               brush->glitterRenderer.Get()};
            for (std::size_t k = 0; k < 3; ++k) {
                const bool chosen = k == static_cast<std::size_t>(kind);
                EXPECT_EQ(tips[k]->gameObject().ActiveSelf(), chosen);
                EXPECT_EQ(bristles[k]->gameObject().ActiveSelf(), chosen);
                if (!chosen) continue;
                EXPECT_EQ(tips[k]->material()->GetFloat(Engine::kColorID), color);
                EXPECT_EQ(bristles[k]->GetMaterial()->GetFloat(Engine::kColorID), color);
            }
        }
    };
    // A polish of another kind than the target's, then the target (a Glossy).
    ASSERT_EQ(nail.LevelInfor().PaintType(), EPaintType::Glossy);
    const auto* picker = Engine::FindObjectOfType<PaintScrollerManager>();
    std::optional<PaintData> other;
    TapCell(EIngameState::Drawing, false, [&]() -> std::optional<Engine::Vector2> {
        const auto window = picker->scrollRect->Viewport()->GetWorldCorners();
        for (Engine::ListCellView* view : picker->scroller->ActiveCellViews()) {
            const auto* cell = dynamic_cast<const PaintCellView*>(view);
            if (!cell || !cell->Record() || cell->Record()->paintType == EPaintType::Glossy)
                continue;
            const Engine::Vector2 at = ScreenCentre(cell->transform());
            // Well inside the strip's window, so nothing else takes the tap.
            if (at.y < window[0].y + 100 || at.y > window[2].y - 100) continue;
            other = *cell->Record();
            return at;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(other);
    expectShown(other->paintType, other->colorIndex);
    PickTarget(EIngameState::Drawing, false, nail.LevelInfor());
    expectShown(nail.LevelInfor().PaintType(), nail.LevelInfor().ColorID());
}

// Nail 0 of level 2 wants a pattern but no sticker: it finishes straight from its pattern
// step and keeps the pattern layer it was given in the scene.
TEST_F(IngamePlayTest, ThePickedPatternColourShowsOnTheNailAndTheFinishedNail) {
    DataMain::SetshowRate(true);  // no rating question over the overview
    Load(2);
    Nail& nail = NailAt(0);
    const NailLevelInfor& target = nail.LevelInfor();
    ASSERT_NE(target.PatternID(), -1);
    ASSERT_EQ(target.StickerID(), -1);
    const Engine::Color stripes = PatternColour(target.PatternColor());

    input.Tap(Eyes::ScreenPointOf(TargetCentre(nail)));
    ASSERT_TRUE(WaitFor([&] { return Eyes::ZoomedOnto(nail); }));
    PickTarget(EIngameState::Drawing, false, target);
    PaintOver(nail);
    ASSERT_EQ(driver->IngameState(), EIngameState::Pattern);
    ASSERT_EQ(PixelsNear(nail, stripes, 0.08f), 0) << "the polish alone is not that colour";
    PickTarget(EIngameState::Pattern, false, target);
    PickTarget(EIngameState::Pattern, true, target);
    ASSERT_EQ(nail.CurrentStepState(), ENailStepState::Done);
    EXPECT_GT(PixelsNear(nail, stripes, 0.08f), 20) << "on the nail";

    ASSERT_TRUE(WaitFor([&] { return Eyes::OverviewReady(); }));
    EXPECT_GT(PixelsNear(nail, stripes, 0.08f), 5) << "on the finished nail in the overview";
}

}  // namespace
