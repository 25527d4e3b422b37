/*
 * Implements the seam interfaces in memory, so that a nail and its scene can run without the real
 * parts. Calls append to public vectors, raise counters or overwrite the last value, and tests
 * read those fields directly. The step components pass their state through a GuardedWorkState, so
 * the code driving them sees its transitions obeyed or refused. The listener hooks are empty, so
 * events reach these classes only when another object calls them. Two classes do more than record:
 * one passes materials on to the nail's layer, and one runs completion callbacks.
 */
#pragma once
// Recording stand-ins for the parts of a nail and its scene that other parts of the
// game fill in: the polish, pattern, sticker and icon step components, the brush
// controls, the brush cap, the skin picture, the praise flourish, the ad facade and the
// capture routines. Each keeps the work-state rule and writes down what it was asked.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ingame/GuardedWorkState.h"
#include "game/ingame/NailLayer.h"
#include "game/ingame/seams/BrushManagerSeam.h"
#include "game/ingame/seams/CaptureRoutinesSeam.h"
#include "game/ingame/seams/ComboControllerSeam.h"
#include "game/ingame/seams/DecalUISeam.h"
#include "game/ingame/seams/HandBGSeam.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/ingame/seams/PaintableUISeam.h"
#include "game/ingame/seams/PatternUISeam.h"
#include "game/services/AdsManager.h"

namespace Testing {

// Has to sit on an object that also carries a NailLayer, because AddMaterials() looks the layer up
// there and uses it unchecked.
class FakePaintableUI : public Game::PaintableUISeam {
public:
    // Set by whoever builds the scene; ColorCounter() hands out whatever it holds at that moment.
    Engine::Ref<Engine::ColorCounter> counter;
    std::vector<Engine::TexturePtr> masks;

    Game::EWorkState WorkState() const override { return state.Get(); }
    void SetWorkState(Game::EWorkState value) override { state.Set(value); }
    void SetMask(const Engine::TexturePtr& mask) override { masks.push_back(mask); }
    // The material really goes to the layer, so tests can look at what the nail draws. The result
    // is true on each call, so a refused material cannot be simulated.
    bool AddMaterials(const Engine::MaterialPtr& newMaterial) override {
        GetComponent<Game::NailLayer>()->AddMaterials(newMaterial);
        return true;
    }
    Engine::ColorCounter* ColorCounter() const override { return counter.Get(); }
    void AddListener() override {}
    void RemoveListener() override {}

    Game::GuardedWorkState state;
};

// Keeps the full history of slider and input values, but only the latest pattern, colour and
// scale.
class FakePatternUI : public Game::PatternUISeam {
public:
    Game::EWorkState WorkState() const override { return state.Get(); }
    void SetWorkState(Game::EWorkState value) override { state.Set(value); }
    Game::EPatternType PatternType() const override { return patternType; }
    void SetPatternType(Game::EPatternType value) override { patternType = value; }
    int PatternID() const override { return patternID; }
    float ColorID() const override { return colorID; }
    void Construct(int id, float color) override {
        patternID = id;
        colorID = color;
    }
    void Slider(float value) override { sliders.push_back(value); }
    // The last value set, or 0 while the slider has not been moved.
    float SliderValue() const override { return sliders.empty() ? 0 : sliders.back(); }
    void ApplyScaleFromOld() override { ++scalesFromOld; }
    // Tiling and offset are stored as values, so later changes to the source material do not alter
    // the record.
    void Scale(const Engine::Material& source) override {
        scale = source.MainTextureScale();
        offset = source.MainTextureOffset();
    }
    void SetInput(float value) override { inputs.push_back(value); }

    Game::GuardedWorkState state;
    Game::EPatternType patternType = Game::EPatternType::Scale;
    // -1 stands for no pattern, as it does in the level data.
    int patternID = -1;
    float colorID = 0;
    std::vector<float> sliders;
    int scalesFromOld = 0;
    Engine::Vector2 scale{0, 0}, offset{0, 0};
    std::vector<float> inputs;
};

// Stands in for both the sticker and the icon component, which share one interface. Previews and
// targets go to separate lists, so a test can tell a picture being tried from the one to be
// matched.
class FakeDecalUI : public Game::DecalUISeam {
public:
    // Keeps the sprite's name and not the sprite, so an entry can be compared with plain text and
    // does not keep the picture alive.
    struct Placed {
        std::string sprite;
        Game::StickerObjectInfor placement;
    };

    Game::EWorkState WorkState() const override { return state.Get(); }
    void SetWorkState(Game::EWorkState value) override { state.Set(value); }
    void SetupTransform(const Game::StickerObjectInfor& placement) override {
        setups.push_back(placement);
    }
    void Construct(int id, const Game::StickerObjectInfor& placement) override {
        constructedID = id;
        constructedAt = placement;
    }
    void ShowPreview(const Engine::SpritePtr& sprite,
                     const Game::StickerObjectInfor& placement) override {
        // A null sprite is stored under an empty name, so the call still leaves an entry.
        previews.push_back({sprite ? sprite->Name() : "", placement});
    }
    void ShowTarget(const Engine::SpritePtr& sprite,
                    const Game::StickerObjectInfor& placement) override {
        targets.push_back({sprite ? sprite->Name() : "", placement});
    }
    void OnSelectSprite(int id) override { selected.push_back(id); }
    void SetAvailableState(Game::EAvailableState value) override { available = value; }
    void AddListener() override {}
    void RemoveListener() override {}

    Game::GuardedWorkState state;
    std::vector<Game::StickerObjectInfor> setups;
    // Starts at -2 because -1 is already the id for no decal: a test can tell a Construct() with
    // -1 from no Construct() at all.
    int constructedID = -2;
    Game::StickerObjectInfor constructedAt;
    std::vector<Placed> previews, targets;
    std::vector<int> selected;
    Game::EAvailableState available = Game::EAvailableState::True;
};

// The whole sequence of show and hide requests is kept, so repeats and their order can be checked.
// The paint type is a plain field that a test sets before the nail reads it.
class FakeBrushManager : public Game::BrushManagerSeam {
public:
    void SetState(bool show) override { shown.push_back(show); }
    Game::EPaintType CurrentBrushPaintType() const override { return paintType; }
    void AddListener() override {}
    void RemoveListener() override {}

    std::vector<bool> shown;
    Game::EPaintType paintType = Game::EPaintType::Glossy;
};

// Only DisableAndScale0() changes the showing flag, and Fly() leaves it alone, so a test that
// needs a visible cap sets the field itself.
class FakePaintCap : public Game::PaintCapUISeam {
public:
    void Fly(Engine::Vector3 from) override { flights.push_back(from); }
    void HandUpAt(Engine::Vector2 screenPoint) override { handUps.push_back(screenPoint); }
    void DisableAndScale0() override {
        ++hides;
        showing = false;
    }
    bool IsShowing() const override { return showing; }

    std::vector<Engine::Vector3> flights;
    std::vector<Engine::Vector2> handUps;
    int hides = 0;
    bool showing = false;
};

// Stores the main picture's name for each change, the first one at start-up included, so an
// unexpected second change shows up as an extra entry.
class FakeHandBG : public Game::HandBGSeam {
public:
    void ChangrSprite(const Game::HandBGInfor& infor) override {
        shown.push_back(infor.MainName());
    }
    void AddListener() override {}
    void RemoveListener() override {}

    std::vector<std::string> shown;
};

class FakeCombo : public Game::ComboControllerSeam {
public:
    void Show() override { ++shows; }
    int shows = 0;
};

// An ad facade that only writes down the interstitials asked for.
class FakeAds : public Game::AdsManager {
public:
    void Init() override {}
    // One entry for each request, holding whether capping was to be ignored; the size of the list
    // is the number of requests.
    void ShowInterstitial(bool ignoreCapping) override { requests.push_back(ignoreCapping); }
    // The callbacks are dropped, so code that waits for a reward or for a closed ad does not
    // continue under this facade.
    void ShowRewarded(std::function<void()>, const std::string&, std::function<void()>) override {}
    void ShowBanner() override {}
    void HideBanner() override { ++bannerHides; }
    void ShowAOA(std::function<void()>, bool) override {}
    void LoadInterstitial() override {}
    void LoadRewarded() override {}
    void LoadBanner() override {}
    void LoadAOA() override {}
    void LoadMREC() override {}
    void ShowMREC() override {}
    void HideMREC() override {}

    std::vector<bool> requests;
    int bannerHides = 0;
};

// Photographs nothing: it counts the requests and, for a level, closes a frame later
// with the driver's completion.
class FakeCapture : public Game::CaptureRoutinesSeam {
public:
    // The callback is looked up after the wait, so it may be assigned until the frame has passed.
    // An empty one is skipped, and the capture is counted before the wait either way.
    Engine::Routine IECaptureFrame() override {
        ++levelCaptures;
        co_await Engine::NextFrame{};
        if (onLevelCaptured) onLevelCaptured();
    }
    // Runs the action at once, without waiting a frame. The co_return is what makes the body a
    // coroutine, as nothing in it is awaited.
    Engine::Routine IEMoveAndCapture(std::function<void()> action) override {
        ++designCaptures;
        if (action) action();
        co_return;
    }

    int levelCaptures = 0;
    int designCaptures = 0;
    std::function<void()> onLevelCaptured;
};

}  // namespace Testing
