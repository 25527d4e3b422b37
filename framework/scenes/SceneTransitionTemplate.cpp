/*
 * Builds the scene cover as a tree of objects in code and offers it to the template library under
 * a fixed name. Registration hands over only the name and the address of BuildCover. When that
 * function runs, it creates the root canvas, then the iris, background and label as its children,
 * and last a SceneTransition holding pointers to those parts.
 */
#include "framework/scenes/SceneTransitionTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageMask.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/AutoMoveBG.h"
#include "framework/scenes/SceneTransition.h"

namespace LFramework {

namespace {

// The sprites are looked up by these names each time BuildCover runs, not at registration, so they
// need to be findable by then.
constexpr std::string_view kIrisSprite = "cover/iris";
constexpr std::string_view kBackgroundSprite = "cover/bg";
constexpr std::string_view kLabelSprite = "cover/label";
// Wide enough to cover the screen with the background moved to its Top place.
constexpr Engine::Vector2 kBackgroundSize{4096, 4096};

// The cast holds because the object is created with a RectTransform as its transform. The returned
// reference belongs to the new object, so it is good only while that object exists.
Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent) {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    go->SetLayer(Engine::kUILayer);
    return static_cast<Engine::RectTransform&>(go->transform());
}

Engine::GameObject* BuildCover() {
    Engine::GameObject* root =
        Engine::GameObject::Create<Engine::RectTransform>(std::string(kSceneTransitionTemplate));
    root->SetLayer(Engine::kUILayer);
    root->AddComponent<Engine::CanvasScaler>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(kSceneTransitionSortingOrder);
    // The cover catches every press while it shows.
    root->AddComponent<Engine::GraphicRaycaster>();

    // Drawn first, so the background after it knows where the hole is.
    Engine::RectTransform& iris = MakeRect("Iris", root->transform());
    auto* irisImage = iris.gameObject().AddComponent<Engine::ImageMask>();
    irisImage->SetSprite(Engine::SpriteLibrary::Find(kIrisSprite));
    // The size comes from the sprite, so this follows SetSprite.
    irisImage->SetNativeSize();

    Engine::RectTransform& background = MakeRect("BG", root->transform());
    background.SetSizeDelta(kBackgroundSize);
    auto* backgroundImage = background.gameObject().AddComponent<Engine::Image>();
    const Engine::SpritePtr pattern = Engine::SpriteLibrary::Find(kBackgroundSprite);
    backgroundImage->SetSprite(pattern);
    // The background is drawn only where the iris is not, so scaling the iris up uncovers the
    // scene and scaling it down hides it.
    backgroundImage->SetMaskInteraction(Engine::MaskInteraction::VisibleOutsideMask);
    auto material = Engine::Material::Create(Engine::ShaderName::kUI, "Cover background");
    // A pattern 128 units wide gives 4096 / 128 = 32 repeats across. With no sprite found there is
    // no size to divide by, and the material keeps its own scale.
    if (pattern) {
        // The pattern repeats at its own size, one texel per canvas unit.
        material->SetMainTextureScale({kBackgroundSize.x / pattern->TextureRect().width,
                                       kBackgroundSize.y / pattern->TextureRect().height});
    }
    backgroundImage->SetMaterial(material);
    auto* scroll = background.gameObject().AddComponent<AutoMoveBG>();
    scroll->bg = backgroundImage;

    Engine::RectTransform& label = MakeRect("Loading", root->transform());
    auto* labelImage = label.gameObject().AddComponent<Engine::Image>();
    labelImage->SetSprite(Engine::SpriteLibrary::Find(kLabelSprite));
    labelImage->SetNativeSize();
    // The label takes no presses itself, which leaves them to what lies behind it in the cover.
    labelImage->SetRaycastTarget(false);

    auto* cover = root->AddComponent<SceneTransition>();
    // The parts are handed over once all of them exist. They sit on the root or below it, so
    // destroying the root takes them along with the component that points at them.
    cover->canvas = canvas;
    cover->mask = &iris;
    cover->loadingTextG = &label.gameObject();
    cover->bg = &background;
    cover->autoMoveBG = scroll;
    return root;
}

}  // namespace

Engine::Template SceneTransitionTemplate() {
    return {std::string(kSceneTransitionTemplate), &BuildCover};
}

void RegisterSceneTransitionTemplate() {
    Engine::TemplateLibrary::Register(SceneTransitionTemplate());
}

}  // namespace LFramework
