/*
 * Sets up what the paint tests share: the constructor gives the render and input services the same
 * screen size and adds the camera, so a pointer position in pixels is also a world position. A
 * test then makes a target with MakeQuad and a tool with MakeBrush. It paints either by calling
 * the painter directly or by driving the pointer through input(), which steps frames as it goes.
 */
#pragma once
// A headless world for painting: a 100 x 100 screen seen by a main camera that maps
// one world unit to one pixel (origin at the lower-left corner), a paintable quad and
// a brush driven by the pointer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintPointer.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

namespace Testing {

inline constexpr Engine::Color kRed{1, 0, 0, 1};
inline constexpr Engine::Color kYellow{1, 1, 0, 1};

class PaintFixture : public TestWorld {
protected:
    static constexpr int kScreen = 100;

    PaintFixture() : input_(world(), [this] { StepFrames(1); }) {
        world().Service<Engine::RenderService>().SetScreenSize(kScreen, kScreen);
        world().Service<Engine::InputSystem>().SetScreen(kScreen, kScreen, 160);
        auto* go = Engine::GameObject::Create("Camera");
        go->transform().SetPosition({kScreen / 2.0f, kScreen / 2.0f, -10});
        camera_ = go->AddComponent<Engine::Camera>();
        // The orthographic size is half the visible height: 50 units up and 50 down fill the 100
        // pixels.
        camera_->SetOrthographicSize(kScreen / 2.0f);
        camera_->SetMain(true);
    }

    InputDriver& input() { return input_; }

    // The pointers are not owning and hold as long as the object has not been destroyed.
    struct Quad {
        Engine::GameObject* object;
        Engine::Paintable* paintable;
        Engine::PaintableTexture* texture;
        Engine::BoxCollider2D* collider;
    };
    // A quad of `size` world units centred at `center`, painted into a transparent
    // texture of `texels` (x by y).
    static Quad MakeQuad(Engine::Vector2 center, Engine::Vector2 size, Engine::Vector2 texels) {
        auto* go = Engine::GameObject::Create("Nail");
        go->transform().SetPosition({center.x, center.y, 0});
        // The size goes into the scale, so texels per world unit are `texels` divided by `size`:
        // 96 texels on 64 units give 1.5.
        go->transform().SetLocalScale({size.x, size.y, 1});
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            Engine::Material::Create(Engine::Shader::Sprite(), "polish"));
        auto* collider = go->AddComponent<Engine::BoxCollider2D>();
        auto* paintable = go->AddComponent<Engine::Paintable>();
        auto* texture = go->AddComponent<Engine::PaintableTexture>();
        texture->SetSize(static_cast<int>(texels.x), static_cast<int>(texels.y));
        texture->SetBaseColor(Engine::Color::Clear());
        // Must follow the size and base colour. It readies the texture at once, so tests can paint
        // without stepping a frame first.
        paintable->Reload();
        return {go, paintable, texture, collider};
    }

    struct Brush {
        Engine::DecalPainter* painter;
        Engine::PaintPointer* pointer;
    };
    // `size` is the brush's full width in world units, not its radius. A hardness of 1 paints at
    // full strength to the rim, and lower values fade towards it.
    static Brush MakeBrush(float size, float hardness, Engine::Color color,
                           Engine::PaintBlendKind kind = Engine::PaintBlendKind::Replace) {
        auto* go = Engine::GameObject::Create("Brush");
        auto* painter = go->AddComponent<Engine::DecalPainter>();
        painter->SetSize(size);
        painter->SetHardness(hardness);
        painter->SetPaintColor(color);
        // The blend colour multiplies the paint, so white leaves it as given.
        painter->SetBlendMode({kind, Engine::Color::White()});
        return {painter, go->AddComponent<Engine::PaintPointer>()};
    }

private:
    InputDriver input_;
    Engine::Camera* camera_ = nullptr;
};

}  // namespace Testing
