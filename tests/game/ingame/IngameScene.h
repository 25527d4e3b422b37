#pragma once
// The ingame scene of a level, built from a small authored content (tests/game/data):
// a camera, the hand and foot sets with five nails each (seven layers, a tap collider,
// a marker, a sprite mask, a paintable polish layer with a colour counter of the red and
// yellow markers), the per-level offer, the effects pool, the input router and the
// driver, with recording stand-ins for the parts other code fills in. The analytics
// facade is started first, so its lines are written; the bus log listens to the events
// the ingame parts send.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/pools/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/services/LocalAnalyticsSink.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "framework/pools/PoolManager.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/HandEventManager.h"
#include "game/ingame/IG_VFX.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/TotalNail.h"
#include "game/scenes/ingame/CaptureAssembly.h"
#include "game/scenes/ingame/DecalBuilders.h"
#include "game/services/HandleFireBase.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/game/data/SmallContent.h"
#include "tests/game/ingame/FakeSteps.h"
#include "tests/support/InputDriver.h"

namespace Testing {

// What the ingame parts broadcast, in order, as "Event(argument)" lines.
class BusLog {
public:
    std::vector<std::string> lines;

    // Each listener's type arguments have to match the argument list of the event it hears. The
    // handlers are bound to this object, so the log must stay in place for as long as events can
    // be sent.
    void Listen() {
        using Game::GameEvent;
        using LFramework::Messenger;
        Messenger::AddListener<Game::EIngameState>(GameEvent::ChangeStep,
                                                   {this, &BusLog::OnChangeStep});
        Messenger::AddListener<Game::NailLevelInfor>(GameEvent::SelectNail,
                                                     {this, &BusLog::OnSelectNail});
        Messenger::AddListener<bool>(GameEvent::LockInput, {this, &BusLog::OnLockInput});
        Messenger::AddListener<const Game::LevelInforDataSO*>(GameEvent::LevelStart,
                                                              {this, &BusLog::OnLevelStart});
        Messenger::AddListener<Engine::SpritePtr>(GameEvent::ChangeMask,
                                                  {this, &BusLog::OnChangeMask});
        Messenger::AddListener<int>(GameEvent::ChangeHandBG, {this, &BusLog::OnChangeHandBG});
        Messenger::AddListener<int>(GameEvent::ChangeBG, {this, &BusLog::OnChangeBG});
        Messenger::AddListener<int>(GameEvent::FishishNail, {this, &BusLog::OnFishishNail});
        Messenger::AddListener<int>(GameEvent::ScaleNailDone, {this, &BusLog::OnScaleNailDone});
        Messenger::AddListener<Game::ETutotialPosition, Engine::Vector3, bool>(
            GameEvent::Tutorial, {this, &BusLog::OnTutorial});
    }

    // The lines that start with `event`.
    std::vector<std::string> Of(const std::string& event) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            // rfind from position 0 can match only at the start of the line. The added bracket
            // asks for the whole event name: Of("Change") finds nothing although "ChangeBG(0)"
            // starts with it.
            if (line.rfind(event + "(", 0) == 0) found.push_back(line);
        }
        return found;
    }

private:
    void Add(const std::string& event, const std::string& argument) {
        lines.push_back(event + "(" + argument + ")");
    }
    void OnChangeStep(Game::EIngameState s) { Add("ChangeStep", std::string(Game::NameOf(s))); }
    void OnSelectNail(Game::NailLevelInfor t) { Add("SelectNail", std::to_string(t.ID())); }
    void OnLockInput(bool value) { Add("LockInput", value ? "true" : "false"); }
    void OnLevelStart(const Game::LevelInforDataSO* level) {
        Add("LevelStart", level ? level->ResourcePath() : "none");
    }
    void OnChangeMask(Engine::SpritePtr mask) { Add("ChangeMask", mask ? mask->Name() : "none"); }
    void OnChangeHandBG(int id) { Add("ChangeHandBG", std::to_string(id)); }
    void OnChangeBG(int id) { Add("ChangeBG", std::to_string(id)); }
    void OnFishishNail(int id) { Add("FishishNail", std::to_string(id)); }
    void OnScaleNailDone(int id) { Add("ScaleNailDone", std::to_string(id)); }
    void OnTutorial(Game::ETutotialPosition position, Engine::Vector3, bool show) {
        Add("Tutorial", std::string(Game::NameOf(position)) + (show ? ", show" : ", hide"));
    }
};

class IngameScene : public SmallContent {
protected:
    struct NailParts {
        Game::Nail* nail = nullptr;
        FakePaintableUI* polish = nullptr;
        FakePatternUI* pattern = nullptr;
        FakeDecalUI* sticker = nullptr;  // none with realDecals
        FakeDecalUI* icons = nullptr;
        Engine::PaintableTexture* marker = nullptr;  // texture 0 of the polish layer
    };
    // The nails vector follows the order of the set's nailList, so index i is the nail with id i.
    struct SetParts {
        Game::TotalNail* set = nullptr;
        FakeHandBG* skin = nullptr;
        std::vector<NailParts> nails;
    };

    // A nail is 0.8 wide, so a spacing of 1 leaves a gap of 0.2 and a tap on one nail's centre
    // cannot touch its neighbour's collider. The set's scale enlarges both alike.
    static constexpr float kNailSpacing = 1.0f;
    // Red and yellow are the two markers the counter of each polish layer counts. Red is the one
    // the fill check watches; yellow paint adds nothing to it.
    static constexpr Engine::Color kRed{1, 0, 0, 1};
    static constexpr Engine::Color kYellow{1, 1, 0, 1};

    // Writes a complete content and selects a plain run of level 0, so a test that changes nothing
    // can build at once. A test that edits the JSON afterwards has to call Write again before it
    // builds.
    IngameScene() {
        // Each index gets its own pose, so a pose identifies the selected nail and its set. Hand
        // nail 3 gets rotation 30 at (3, -1) with scale 3; foot nail 3 gets -30 at (-3, -2) with
        // scale 4.
        for (int i = 0; i < 5; ++i) {
            config["rorationOfHand"][i] = {
                {"rotationZ", 10 * i}, {"x", i}, {"y", -1}, {"scale", 3}};
            config["rorationOfFoot"][i] = {
                {"rotationZ", -10 * i}, {"x", -i}, {"y", -2}, {"scale", 4}};
        }
        sprites["maskToeNailTextures"] = {"mask/toe", "mask/toe", "mask/toe", "mask/nail"};
        Write();
        std::vector<Engine::SoundGroup> groups;
        for (std::string_view name : {LAM::finish_one, LAM::yoohoo, LAM::nail_in, LAM::nail_out,
                                      LAM::level_start, LAM::finish_level, LAM::draw_nail}) {
            groups.push_back(Group(std::string(name), 1, 1));
        }
        world().Service<Engine::AudioSystem>().Install({groups, {}});
        Game::GameStatic::SetGameplayType(Game::EGameplayType::Level);
        Game::GameStatic::SetCurrentLevel(0);
    }

    using LAM = LFramework::LAudioManager;

    // Builds the scene and runs its first frame (every Start).
    void Build() {
        // This stored progress has to exist before the driver starts, because the first-play hints
        // are chosen by it: once the first nails are finished, no hint gets in the way of a test's
        // own selection.
        if (!firstTimePlayer) {
            // A returning player: the guided design is behind them.
            for (int i = 0; i < 5; ++i) Game::DataMain::FinishNail(i);
        }
        StartAnalytics();
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetMain(true);
        cam = camera;
        auto& layers = world().Service<Engine::RenderService>().sortingLayers();
        layers.Add(std::string(Game::NailLayer::kItemSortingLayer));
        layers.Add(std::string(Game::NailLayer::kUISortingLayer));

        hand = MakeSet("Hand", Game::EDesignType::Nail);
        foot = MakeSet("Foot", Game::EDesignType::ToeNail);
        // Both sets are built the same way and the foot is then hidden. The driver brings up the
        // one it uses, so a foot design also shows that its set was activated.
        foot.set->gameObject().SetActive(false);

        // Of the parts made here, the intent, the brushes and the capture are handed to the driver
        // below; cap, combo and ads stay plain scene objects and are assigned to no field.
        intent = Engine::GameObject::Create("DataIntent")->AddComponent<Game::DataIntent>();
        brushes = Engine::GameObject::Create("Brushes")->AddComponent<FakeBrushManager>();
        cap = Engine::GameObject::Create("PaintCap")->AddComponent<FakePaintCap>();
        combo = Engine::GameObject::Create("Combo")->AddComponent<FakeCombo>();
        ads = Engine::GameObject::Create("Ads")->AddComponent<FakeAds>();
        capture = Engine::GameObject::Create("Capture")->AddComponent<FakeCapture>();
        MakeEffects();

        auto* router = Engine::GameObject::Create("HandEvent");
        handEvent = router->AddComponent<Game::HandEventManager>();
        handEvent->cam = camera;
        // The watcher looks at red alone. A fully painted red layer has a share of 1, above the
        // upper end of 0.9, while a yellow one stays at 0.
        handEvent->fillWatcher = router->AddComponent<Engine::ColorRatioWatcher>();
        handEvent->fillWatcher->SetWatchedColor(kRed);
        handEvent->fillWatcher->SetRange(0, 0.9f);
        glow = Engine::GameObject::Create("Glow");
        glow->SetActive(false);
        handEvent->handDownBlick = glow;

        // Created last, so that the objects assigned to it exist. The fields can be filled after
        // AddComponent because Start does not run before the frame stepped below.
        driver = Engine::GameObject::Create("Ingame")->AddComponent<Game::IngameManager>();
        driver->hand = hand.set;
        driver->foot = foot.set;
        driver->levelDataSO = Game::LevelDataSO::Main();
        Game::ContentProblems problems;
        driver->freeHandSO = Game::LevelInforDataSO::Load("Levels/FreeDesign", problems);
        driver->dataIntent = intent;
        driver->brushManager = brushes;
        driver->captureRoutines = capture;
        if (realCapture) {
            Game::BuildCapture(*driver, {camera});
        } else {
            driver->screenCapture = driver->gameObject().AddComponent<Engine::ScreenCapture>();
        }
        screenCapture = driver->screenCapture.Get();
        // The log starts listening after this frame, so it holds what is sent from the second
        // frame on.
        StepFrames(1);
        bus.Listen();
    }

    // Every nail of the level wants only its polish.
    void PolishOnlyLevel() {
        // An ID of -1 means the nail wants no such part. With the three gone, a painted polish is
        // enough to finish the nail. The change reaches the level through Write, so this has to be
        // called before Build.
        for (auto& nail : level["nailLevelInfors"]) {
            nail["patternID"] = -1;
            nail["stickerID"] = -1;
            nail["iconID"] = -1;
        }
        Write();
    }

    // Builds and runs past the one-frame set-up and the uncovering a second later.
    void StartLevel() {
        Build();
        StepSeconds(1.1f);
    }

    void Tap(const Game::Nail& nail) {
        // The point is worked out from the nail's current place, so it also fits a moved or zoomed
        // set. A tap steps frames, so world time moves on a little with each call.
        const Engine::Vector3 at = cam->WorldToScreenPoint(nail.transform().Position());
        input.Tap({at.x, at.y});
    }

    // Paints the whole polish layer of the nail with one big red (or yellow) dab.
    void PaintAll(const NailParts& parts, Engine::Color marker) {
        auto* brush = Engine::GameObject::Create("Brush")->AddComponent<Engine::DecalPainter>();
        // A size of 10 covers the layer even at the foot's zoom of 4, where its 0.8 by 1.6 become
        // 3.2 by 6.4. Full hardness keeps the edge from fading into the clear base colour. The
        // paint goes on without a touch, so the fill check waits for a finger to be lifted.
        brush->SetSize(10);
        brush->SetHardness(1);
        brush->SetPaintColor(marker);
        brush->PaintAt(*parts.nail->paintable,
                       parts.nail->PaintAbleLayer()->transform().Position());
        Engine::Destroy(&brush->gameObject());
    }

    NailParts& HandNail(int i) { return hand.nails[static_cast<std::size_t>(i)]; }

    // Selects hand nail i by a tap on it and returns its parts.
    NailParts& Select(int i) {
        Tap(*HandNail(i).nail);
        return HandNail(i);
    }
    // Lifting the finger after painting the nail red: the fill check passes.
    void PaintAndLift(const NailParts& parts) {
        PaintAll(parts, kRed);
        // This touch lands near the corner of the screen, away from the nails; its release is what
        // triggers the fill check on the nail being worked on. That nail must therefore be
        // selected already.
        input.Tap({5, 5});
    }

    // The layer's only material is `material` or the layer's own copy of it.
    static bool ShowsOnly(const Game::NailLayer& layer, const Engine::MaterialPtr& material) {
        // Pointers would differ once the layer holds its own copy, so shader, name, colour ID and
        // main texture are compared instead. A list that does not hold exactly one material, an
        // empty slot or a null argument gives false.
        const auto& list = layer.MainMesh()->sharedMaterials();
        if (list.size() != 1 || !list[0] || !material) return false;
        const Engine::Material& shown = *list[0];
        return &shown.shader() == &material->shader() && shown.Name() == material->Name() &&
               shown.GetFloat(Engine::kColorID) == material->GetFloat(Engine::kColorID) &&
               shown.MainTexture() == material->MainTexture();
    }

    std::vector<nlohmann::ordered_json> AnalyticsEvents() const {
        std::vector<nlohmann::ordered_json> events;
        // The file is read anew on each call, so the result covers what has been written up to
        // now. Lines without a name are left out.
        for (auto& line :
             ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName))
            if (line.contains("name")) events.push_back(std::move(line));
        return events;
    }
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        for (const auto& event : AnalyticsEvents()) names.push_back(event["name"]);
        return names;
    }
    // The parameters of the last event of that name; null when there is none.
    nlohmann::ordered_json LastAnalytics(const std::string& name) const {
        // Starts as null and is overwritten by each match, so the last event wins and is_null
        // tells that none was written.
        nlohmann::ordered_json found;
        for (const auto& event : AnalyticsEvents())
            if (event["name"] == name) found = event["parameters"];
        return found;
    }

    std::vector<std::string> Sounds() {
        return world().Service<Engine::AudioSystem>().Recorder()->SoundsPlayed();
    }

    // Set before Build: the player has never finished a guided nail.
    bool firstTimePlayer = false;
    // Set before Build: the nails get the game's sticker and icon objects (with that many
    // icon slots) instead of recording stand-ins.
    bool realDecals = false;
    int iconSlots = 1;
    // Set before Build: the driver photographs the nails with the game's capture
    // routines instead of the recording stand-in.
    bool realCapture = false;
    InputDriver input{world(), [this] { StepFrames(1); }};
    Engine::Camera* cam = nullptr;
    SetParts hand, foot;
    Game::DataIntent* intent = nullptr;
    FakeBrushManager* brushes = nullptr;
    FakePaintCap* cap = nullptr;
    FakeCombo* combo = nullptr;
    FakeAds* ads = nullptr;
    FakeCapture* capture = nullptr;
    Game::IG_VFX* vfx = nullptr;
    Engine::ObjectPool* pool = nullptr;
    Game::HandEventManager* handEvent = nullptr;
    Engine::GameObject* glow = nullptr;
    Game::IngameManager* driver = nullptr;
    Engine::ScreenCapture* screenCapture = nullptr;
    BusLog bus;

private:
    void StartAnalytics() {
        Engine::GameObject::Create("Firebase")->AddComponent<Game::HandleFireBase>();
        // The facade starts its work after a delay, so the delay and a few more frames are stepped
        // before the rest of the scene is built. Events sent earlier could miss the file.
        StepSeconds(Game::HandleFireBase::kInitializeDelaySeconds);
        StepFrames(10);
    }

    void MakeEffects() {
        auto* go = Engine::GameObject::Create("Effects");
        pool = go->AddComponent<Engine::ObjectPool>("Ingame");
        go->AddComponent<LFramework::PoolManager>()->poolName = "Ingame";
        vfx = go->AddComponent<Game::IG_VFX>();
        vfx->finishStepTwinkle = {"Twinkle", [] { return Engine::GameObject::Create("Twinkle"); }};
        vfx->handDownBlink = {"Blink", [] { return Engine::GameObject::Create("Blink"); }};
    }

    SetParts MakeSet(const std::string& name, Game::EDesignType designType) {
        SetParts parts;
        auto* go = Engine::GameObject::Create(name);
        parts.set = go->AddComponent<Game::TotalNail>();
        parts.set->designType = designType;
        parts.skin =
            Engine::GameObject::Create(name + "Skin", &go->transform())->AddComponent<FakeHandBG>();
        parts.set->bgManager = parts.skin;
        for (int i = 0; i < 5; ++i) {
            parts.nails.push_back(MakeNail(go->transform(), i));
            parts.set->nailList.emplace_back(parts.nails.back().nail);
        }
        return parts;
    }

    static Game::NailLayer* MakeLayer(Engine::Transform& nail, const std::string& name,
                                      std::string_view shader, int order) {
        auto* go = Engine::GameObject::Create(name, &nail);
        // The same 0.8 by 1.6 as the tap collider, so the visible nail and the area that can be
        // tapped coincide.
        go->transform().SetLocalScale({0.8f, 1.6f, 1});
        auto* mesh = go->AddComponent<Engine::MeshRenderer>();
        // Each layer gets a material of its own, named after the layer, so ShowsOnly can tell by
        // the name whether it has been replaced.
        mesh->SetSharedMaterial(Engine::Material::Create(shader, name));
        auto* group = go->AddComponent<Engine::SortingGroup>();
        group->SetSortingOrder(order);
        auto* layer = go->AddComponent<Game::NailLayer>();
        layer->mainMesh = mesh;
        layer->sortingGroup = group;
        return layer;
    }

    NailParts MakeNail(Engine::Transform& set, int i) {
        NailParts parts;
        auto* go = Engine::GameObject::Create("Nail" + std::to_string(i), &set);
        // Centres the five nails on the set: i = 0 to 4 gives x = -2, -1, 0, 1, 2.
        go->transform().SetLocalPosition({(i - 2) * kNailSpacing, 0, 0});
        auto* collider = go->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({0.8f, 1.6f});
        parts.nail = go->AddComponent<Game::Nail>();
        Game::Nail& nail = *parts.nail;
        nail.id = i;
        nail.colliderSelf = collider;
        Engine::Transform& t = go->transform();
        using Engine::ShaderName::kMaskable;
        // The orders 0 to 6 stack the layers from the shape at the bottom over polish, pattern,
        // sticker and icons to shadow and shine on top.
        nail.shapeLayer = MakeLayer(t, "Shape", kMaskable, 0);
        nail.paintAbleLayer = MakeLayer(t, "Polish", Engine::ShaderName::kPaintable, 1);
        nail.patternLayer = MakeLayer(t, "Pattern", Engine::ShaderName::kPattern, 2);
        nail.sickerLayer = MakeLayer(t, "StickerLayer", kMaskable, 3);
        nail.iconsLayer = MakeLayer(t, "IconsLayer", kMaskable, 4);
        nail.shadownLayer = MakeLayer(t, "Shadow", kMaskable, 5);
        nail.shiningLayer = MakeLayer(t, "Shine", kMaskable, 6);

        Engine::GameObject& polish = nail.paintAbleLayer->gameObject();
        nail.paintable = polish.AddComponent<Engine::Paintable>();
        parts.marker = nail.paintable->AddTexture(0);
        // A clear base means that a fresh nail has neither red nor yellow to count.
        parts.marker->SetBaseColor(Engine::Color::Clear());
        parts.marker->SetSize(32, 64);
        auto* counter = polish.AddComponent<Engine::ColorCounter>();
        counter->SetTarget(parts.marker);
        counter->SetColors({kRed, kYellow});
        parts.polish = polish.AddComponent<FakePaintableUI>();
        parts.polish->counter = counter;
        nail.paintableUI = parts.polish;

        parts.pattern = nail.patternLayer->gameObject().AddComponent<FakePatternUI>();
        nail.patternUI = parts.pattern;
        auto* target = Engine::GameObject::Create("Target", &t);
        target->SetActive(false);
        nail.vfxTarget = target;
        nail.spriteMask =
            Engine::GameObject::Create("Mask", &t)->AddComponent<Engine::SpriteMask>();
        // On this path the decal objects are built onto the nail and the function returns early,
        // so the fixture's sticker and icons pointers stay null and a test that sets the flag must
        // not read them.
        if (realDecals) {
            Game::BuildStickerUI(nail);
            Game::BuildIconsUI(nail, iconSlots);
            return parts;
        }
        parts.sticker = Engine::GameObject::Create("StickerUI", &t)->AddComponent<FakeDecalUI>();
        nail.stickerUI = parts.sticker;
        parts.icons = Engine::GameObject::Create("IconsUI", &t)->AddComponent<FakeDecalUI>();
        nail.iconsUI = parts.icons;
        return parts;
    }
};

}  // namespace Testing
