#pragma once
// A headless world with a render service, a camera that maps one world unit to one
// screen pixel (origin in the lower-left corner), and helpers for textures and pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixel.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class RenderFixture : public TestWorld {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    RenderFixture() {
        render().SetScreenSize(kWidth, kHeight);
        render().SetThreadCount(1);
    }

    Engine::RenderService& render() { return world().Service<Engine::RenderService>(); }

    // Sees world x in [0, kWidth) and y in [0, kHeight); clears to `background`.
    Engine::Camera* MakePixelCamera(Engine::Color background = Engine::Color::Black()) {
        auto* go = Engine::GameObject::Create("Camera");
        go->transform().SetPosition({kWidth / 2.0f, kHeight / 2.0f, -10});
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetBackgroundColor(background);
        return camera;
    }

    static Engine::TexturePtr SolidTexture(int w, int h, Engine::Color c, std::string name = {}) {
        auto t = Engine::Texture::Create(w, h, std::move(name));
        t->Fill(c);
        return t;
    }

    // A sprite of one texel per world unit, pivot in the lower-left corner.
    static Engine::SpritePtr PixelSprite(Engine::TexturePtr texture) {
        return Engine::Sprite::Create(std::move(texture), 1, {0, 0});
    }

    Engine::Pixel32 Frame(int x, int y) { return render().Framebuffer().color().GetPixel32(x, y); }

    Engine::Pixel32 RenderAndRead(int x, int y) {
        render().RenderFrameNow();
        return Frame(x, y);
    }
};

// Prints pixels as 0xAABBGGRR.
inline std::string Hex(Engine::Pixel32 p) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", p);
    return text;
}

}  // namespace Testing
