// The software renderer against its peers, side by side in one run:
//  - 200 alpha sprites, turned and scaled, bilinear, onto 1080 x 1920: ours, pixman and
//    SDL's own software renderer (linear scaling, SDL_RenderCopyExF);
//  - an opaque full-screen blit against memcpy of the same bytes;
//  - a representative game frame (background, hand, five nails of seven layers, a strip
//    of cells, buttons and labels), and the same with one nail zoomed to half the screen,
//    against memcpy of the framebuffer; drawn whole every time (the screen's damage
//    tracking off), since nothing in it moves.
// Each comparison runs both sides in the same benchmark loop, iteration by iteration, so
// the ratio holds even when the machine's load drifts; the table's time is ours alone.
// After the table every figure is printed again as a ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

// Each target, pixman buffer and copy below has this size, so the sides handle equal amounts of
// data: 1080 x 1920 pixels of four bytes are 8,294,400 bytes.
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;

// ---- pictures -------------------------------------------------------------------

// A soft-edged rounded blob with colour variation: alpha everywhere from 0 to 1.
TexturePtr Blob(int w, int h, float hue) {
    auto t = Texture::Create(w, h, "blob");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The half-pixel offset samples pixel centres, so the range is symmetric: at w = 256
            // the first column gives -0.996 and the last 0.996.
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha falls from full to zero between d = 0.75 and d = 1, and the clamp keeps the
            // corners, where d passes 1, at zero. The 8-pixel checker then scales it by 0.6 or 1:
            // at d = 0.9 the result is 0.24 or 0.4.
            const float a =
                std::clamp((1 - d) * 4, 0.0f, 1.0f) * (0.6f + 0.4f * ((x / 8 + y / 8) % 2));
            t->SetPixel(x, y,
                        {0.5f + 0.5f * std::sin(hue + dx * 3), 0.5f + 0.5f * std::cos(hue + dy * 2),
                         0.7f, a});
        }
    }
    return t;
}

TexturePtr Opaque(int w, int h) {
    auto t = Texture::Create(w, h, "opaque");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The gradients restart after 256 pixels, and dividing by 255 lets each reach exactly
            // 1. Alpha stays 1 throughout, which the blit comparison relies on.
            t->SetPixel(
                x, y,
                {static_cast<float>(x % 256) / 255, static_cast<float>(y % 256) / 255, 0.8f, 1});
        }
    }
    return t;
}

// Nail shape: opaque inside a rounded rectangle, soft rim, transparent outside.
TexturePtr NailShape(int w, int h) {
    auto t = Texture::Create(w, h, "nail");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only dx is folded by abs, so the left and right sides match while the two ends
            // differ: the rounding below applies to the high-y end alone.
            const float dx = std::abs((x + 0.5f) / w * 2 - 1), dy = (y + 0.5f) / h * 2 - 1;
            // Up to dy = 0.3 the sides are straight. Beyond it the term grows from 0 to 1, so at
            // dx = 0 the shape fades out exactly at dy = 1.
            const float top = dy > 0.3f ? (dy - 0.3f) / 0.7f : 0;
            const float d = std::sqrt(dx * dx + top * top);
            // The rim takes the last tenth of the distance: d = 0.95 gives alpha 0.5, and d = 0.9
            // or less is fully opaque.
            t->SetPixel(x, y, {1, 0.85f, 0.8f, std::clamp((1 - d) * 10, 0.0f, 1.0f)});
        }
    }
    return t;
}

TexturePtr ColorTable() {
    auto t = Texture::Create(256, 512, "table");
    for (int y = 0; y < 512; ++y) {
        // Red follows the row and green the column. The divisors are the last indices, so both
        // channels cover 0 to 1 inclusive.
        for (int x = 0; x < 256; ++x) t->SetPixel(x, y, {y / 511.0f, x / 255.0f, 0.6f, 1});
    }
    return t;
}

TexturePtr GreyRamp(int w, int h) {
    auto t = Texture::Create(w, h, "ramp");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The last column is the divisor, so w must be at least 2; a width of 1 would divide
            // zero by zero.
            const float g = static_cast<float>(x) / (w - 1);
            t->SetPixel(x, y, {g, g, g, 1});
        }
    }
    return t;
}

TexturePtr HalfPainted(int w, int h) {
    auto t = Texture::Create(w, h, "marker");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixels on or past the diagonal are not written and keep what Texture::Create gave
            // them. At 128 x 192 the painted part is x + y < 160.
            if (x + y < (w + h) / 2) t->SetPixel(x, y, {1, 0, 0, 1});
        }
    }
    return t;
}

TexturePtr Tile() {
    auto t = Texture::Create(64, 64, "stars");
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A disc of radius about 14 pixels (the square root of 200) around the centre; the
            // rest of the tile is a faint grey at alpha 0.3.
            const bool on = ((x - 32) * (x - 32) + (y - 32) * (y - 32)) < 200;
            t->SetPixel(x, y, on ? Color::White() : Color{0.6f, 0.6f, 0.6f, 0.3f});
        }
    }
    // The pattern layer scales its texture coordinates by 2 and 3, so they run past the tile's
    // edge and must wrap.
    t->SetWrap(WrapMode::Repeat);
    return t;
}

// ---- 200 sprites -------------------------------------------------------------------

struct Placement {
    // A corner and the two edge vectors leaving it. Both renderers read this same form, so neither
    // gets a differently rounded quad.
    QuadGeometry geometry;
};

std::vector<Placement> TwoHundredPlacements(int textureSize) {
    // The fixed seed makes each call return the same list. OurSprites and PixmanSprites each make
    // their own, and their ratio means something only while the two lists are equal.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(0, kScreenW), y(0, kScreenH), scale(0.5f, 1.5f),
        angle(0, 6.2831853f);
    std::vector<Placement> out;
    for (int i = 0; i < 200; ++i) {
        // For a 256-pixel texture the side comes out between 128 and 384 pixels. The order of the
        // draws from rng is part of the scene: scale, angle, x, then y.
        const float s = scale(rng) * textureSize, a = angle(rng);
        // Two perpendicular edges of equal length s, turned by a. At a = 0 they are (s, 0) and (0,
        // s).
        const Vector2 u{std::cos(a) * s, std::sin(a) * s}, v{-std::sin(a) * s, std::cos(a) * s};
        const Vector2 centre{x(rng), y(rng)};
        // The geometry starts at a corner, so half the diagonal is taken off the centre: side 256
        // at angle 0 around (500, 500) starts at (372, 372). Centres lie on the screen, but the
        // quads may hang over its edge.
        out.push_back({{centre - 0.5f * (u + v), u, v}});
    }
    return out;
}

constexpr int kSpriteSize = 256;

// Built on the first call and shared from then on. The constructor of PixmanSprites calls this, so
// in BM_Sprites200_Ours the texture exists before the timed loop begins.
const TexturePtr& SpriteTexture() {
    static const TexturePtr t = Blob(kSpriteSize, kSpriteSize, 1.0f);
    return t;
}

// Our side: the sprites as a draw list, executed on the pool.
class OurSprites {
public:
    explicit OurSprites(int threads)
        : placements_(TwoHundredPlacements(kSpriteSize)),
          target_(kScreenW, kScreenH),
          pool_(threads) {
        // Filled once, not per run: each Run blends over the result of the one before. The pixman
        // side starts from the same white and accumulates the same way.
        target_.color().Fill(Color::White());
    }
    void Run() {
        // The list is recorded anew in each run, so the measured time covers recording as well as
        // execution.
        DrawList list(kScreenW, kScreenH);
        for (const Placement& p : placements_) {
            QuadDraw q;
            q.geometry = p.geometry;
            // A raw pointer is enough here because the static in SpriteTexture outlives the list.
            q.mainTexture = SpriteTexture().get();
            list.DrawQuad(q);
        }
        ExecuteDrawList(list, target_, pool_);
        benchmark::DoNotOptimize(target_.color().Pixels().data());
    }

private:
    std::vector<Placement> placements_;
    RenderTarget target_;
    ThreadPool pool_;
};

// pixman's side: the same sprites composited OVER, each through its inverse transform,
// bilinear, over its bounding box.
class PixmanSprites {
public:
    PixmanSprites()
        : placements_(TwoHundredPlacements(kSpriteSize)),
          dstPixels_(static_cast<size_t>(kScreenW) * kScreenH, 0xFFFFFFFFu),
          srcPixels_(SpriteTexture()->Pixels().begin(), SpriteTexture()->Pixels().end()) {
        // Our bytes are r, g, b, a; pixman reads them as a8r8g8b8 with red and blue
        // swapped, which OVER does not mind (same bytes, same result), and that format
        // has pixman's fast rotated-bilinear path, which a8b8g8r8 lacks: the fair call.
        dst_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kScreenW, kScreenH, dstPixels_.data(),
                                        kScreenW * 4);
        src_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSpriteSize, kSpriteSize,
                                        srcPixels_.data(), kSpriteSize * 4);
        pixman_image_set_filter(src_, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(src_, PIXMAN_REPEAT_NONE);
    }
    ~PixmanSprites() {
        pixman_image_unref(src_);
        pixman_image_unref(dst_);
    }
    PixmanSprites(const PixmanSprites&) = delete;
    PixmanSprites& operator=(const PixmanSprites&) = delete;

    void Run() {
        for (const Placement& p : placements_) Composite(p.geometry);
        benchmark::DoNotOptimize(dstPixels_.data());
    }

private:
    // pixman asks for the map from destination to source, so the quad's edges are inverted here.
    // They must not be parallel or zero, or det would be zero; the scale of at least 0.5 ensures
    // that.
    void Composite(const QuadGeometry& g) {
        const double det = double(g.axisS.x) * g.axisT.y - double(g.axisS.y) * g.axisT.x;
        // The rows of the inverse: a screen offset times (sx, sy) gives the fraction along axisS,
        // and times (tx, ty) the fraction along axisT. With edges (256, 0) and (0, 256), det is
        // 65536, sx and ty are 1/256, and the others are zero.
        const double sx = g.axisT.y / det, sy = -g.axisT.x / det, tx = -g.axisS.y / det,
                     ty = g.axisS.x / det;
        pixman_f_transform f;
        // Fractions become texels by the factor kSpriteSize, so an unturned sprite of side 256
        // steps exactly one texel per pixel.
        f.m[0][0] = sx * kSpriteSize, f.m[0][1] = sy * kSpriteSize;
        // Moves the quad's origin to texel 0: with that unturned sprite at x = 372 the entry is
        // -372.
        f.m[0][2] = -(sx * g.origin.x + sy * g.origin.y) * kSpriteSize;
        f.m[1][0] = tx * kSpriteSize, f.m[1][1] = ty * kSpriteSize;
        f.m[1][2] = -(tx * g.origin.x + ty * g.origin.y) * kSpriteSize;
        f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
        pixman_transform t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        // The transform is state of the one shared source image, so it has to be replaced before
        // each composite.
        pixman_image_set_transform(src_, &t);
        // Once the quad is turned any corner can be the extreme one, so all four enter the bounds.
        const Vector2 c[4] = {g.origin, g.origin + g.axisS, g.origin + g.axisT,
                              g.origin + g.axisS + g.axisT};
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vector2& q : c)
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y),
            y1 = std::max(y1, q.y);
        // Rounded outwards so that partly covered edge pixels are kept, then clipped to the
        // screen: a left edge at -12.4 becomes 0, a right edge at 300.2 becomes 301.
        const int bx0 = std::max(0, int(std::floor(x0))), by0 = std::max(0, int(std::floor(y0)));
        const int bx1 = std::min(kScreenW, int(std::ceil(x1))),
                  by1 = std::min(kScreenH, int(std::ceil(y1)));
        // A box wholly off the screen ends up with no width or height after clipping.
        if (bx1 <= bx0 || by1 <= by0) return;
        // The source position equals the destination position on purpose: the transform takes
        // screen coordinates, so passing 0, 0 would shift the sprite by the box's corner.
        pixman_image_composite32(PIXMAN_OP_OVER, src_, nullptr, dst_, bx0, by0, 0, 0, bx0, by0,
                                 bx1 - bx0, by1 - by0);
    }

    std::vector<Placement> placements_;
    std::vector<std::uint32_t> dstPixels_;
    std::vector<std::uint32_t> srcPixels_;
    pixman_image_t* dst_ = nullptr;
    pixman_image_t* src_ = nullptr;
};

// SDL's software renderer: the same sprites drawn with SDL_RenderCopyExF, linear scaling,
// alpha blending, into a surface the size of the screen. SDL blends straight alpha, so its
// texture holds the picture's straight colours: the same result as our premultiplied OVER.
class SdlSprites {
public:
    SdlSprites()
        : placements_(TwoHundredPlacements(kSpriteSize)),
          dstPixels_(static_cast<size_t>(kScreenW) * kScreenH, 0xFFFFFFFFu) {
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(dstPixels_.data(), kScreenW, kScreenH, 32,
                                                      kScreenW * 4, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) return;
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     kSpriteSize, kSpriteSize);
        if (!texture_) return;
        std::vector<std::uint32_t> straight;
        for (const Pixel32 p : SpriteTexture()->Pixels()) straight.push_back(StraightPixel(p));
        SDL_UpdateTexture(texture_, nullptr, straight.data(), kSpriteSize * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    ~SdlSprites() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SdlSprites(const SdlSprites&) = delete;
    SdlSprites& operator=(const SdlSprites&) = delete;

    bool Ready() const { return texture_ != nullptr; }
    void Run() {
        for (const Placement& p : placements_) {
            const QuadGeometry& g = p.geometry;
            const float side = std::hypot(g.axisS.x, g.axisS.y);
            const Vector2 centre = g.origin + 0.5f * (g.axisS + g.axisT);
            const SDL_FRect to{centre.x - side / 2, centre.y - side / 2, side, side};
            const double degrees = std::atan2(g.axisS.y, g.axisS.x) * 180.0 / 3.14159265358979;
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &to, degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer_);
        benchmark::DoNotOptimize(dstPixels_.data());
    }

private:
    // Premultiplied r, g, b, a back to straight colour, in the same byte order.
    static std::uint32_t StraightPixel(Pixel32 p) {
        const std::uint32_t a = PixelA(p);
        if (a == 0) return 0;
        const auto un = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
        return un(PixelR(p)) | un(PixelG(p)) << 8 | un(PixelB(p)) << 16 | a << 24;
    }

    std::vector<Placement> placements_;
    std::vector<std::uint32_t> dstPixels_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

// Uses the steady clock, which does not jump when the system time is adjusted. The callable runs
// exactly once.
template <class F>
double SecondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Sprites200_Pixman(benchmark::State& state) {
    PixmanSprites pixman;
    for (auto _ : state) pixman.Run();
}

void BM_Sprites200_Sdl(benchmark::State& state) {
    SdlSprites sdl;
    if (!sdl.Ready()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state) sdl.Run();
}

// Ours on N threads, with pixman and SDL (one thread each) run in the same loop for the
// ratios.
void BM_Sprites200_Ours(benchmark::State& state) {
    OurSprites ours(static_cast<int>(state.range(0)));
    PixmanSprites pixman;
    SdlSprites sdl;
    if (!sdl.Ready()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    double oursTotal = 0, pixmanTotal = 0, sdlTotal = 0;
    for (auto _ : state) {
        const double t = SecondsOf([&] { ours.Run(); });
        pixmanTotal += SecondsOf([&] { pixman.Run(); });
        sdlTotal += SecondsOf([&] { sdl.Run(); });
        oursTotal += t;
        state.SetIterationTime(t);
    }
    state.counters["vs_pixman"] = oursTotal / pixmanTotal;
    state.counters["vs_sdl"] = oursTotal / sdlTotal;
}

// A memcpy of the framebuffer's bytes: the yardstick of the frame figures. Timed runs
// follow an untimed one, so the copy is measured as warm as in a loop of copies.
class FramebufferCopy {
public:
    // The size of to_ is read from from_, which works because from_ is declared first and so is
    // constructed first.
    FramebufferCopy() : from_(static_cast<size_t>(kScreenW) * kScreenH, 1), to_(from_.size(), 2) {}
    double WarmSeconds() {
        Run();
        return SecondsOf([&] { Run(); });
    }
    void Run() {
        std::memcpy(to_.data(), from_.data(), from_.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to_.data());
        // Makes the compiler treat the written memory as observed, so repeated identical copies
        // are not dropped.
        benchmark::ClobberMemory();
    }

private:
    std::vector<std::uint32_t> from_, to_;
};

// ---- opaque blit and memcpy ---------------------------------------------------------------

void BM_Memcpy_Framebuffer(benchmark::State& state) {
    FramebufferCopy copy;
    for (auto _ : state) copy.Run();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kScreenW) * kScreenH * 4);
}

// An opaque picture the size of the screen drawn 1:1; memcpy of the same bytes alongside.
void BM_OpaqueBlit_Ours(benchmark::State& state) {
    const TexturePtr picture = Opaque(kScreenW, kScreenH);
    RenderTarget target(kScreenW, kScreenH);
    // One thread, because the memcpy beside it also runs on one.
    ThreadPool pool(1);
    FramebufferCopy copy;
    double oursTotal = 0, copyTotal = 0;
    for (auto _ : state) {
        const double t = SecondsOf([&] {
            DrawList list(kScreenW, kScreenH);
            QuadDraw q;
            q.geometry = QuadGeometry::FromRect({0, 0, kScreenW, kScreenH});
            q.mainTexture = picture.get();
            list.DrawQuad(q);
            ExecuteDrawList(list, target, pool);
            benchmark::DoNotOptimize(target.color().Pixels().data());
        });
        // This performs two copies per iteration and returns the time of the second.
        copyTotal += copy.WarmSeconds();
        oursTotal += t;
        state.SetIterationTime(t);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kScreenW) * kScreenH * 4);
    // The inverse of the other ratios: a 2 ms copy against a 4 ms draw gives 0.5, half of memcpy's
    // speed.
    state.counters["of_memcpy_bandwidth"] = copyTotal / oursTotal;
}

// ---- a game frame -----------------------------------------------------------------------

struct GameFramePictures {
    TexturePtr background = Opaque(kScreenW, kScreenH);
    TexturePtr hand = Blob(720, 640, 0.3f);
    TexturePtr nail = NailShape(128, 192);
    TexturePtr table = ColorTable();
    TexturePtr ramp = GreyRamp(128, 192);
    TexturePtr marker = HalfPainted(128, 192);
    TexturePtr tile = Tile();
    TexturePtr sticker = Blob(128, 128, 2.0f);
    TexturePtr shine = Blob(128, 192, 4.0f);
    TexturePtr cell = Blob(64, 64, 5.0f);
};

// Builds the scene in the current world. One world unit is one screen pixel.
void BuildGameFrame(const GameFramePictures& p, bool zoomOnFirstNail) {
    RenderService& render = RenderService::Current();
    render.SetScreenSize(kScreenW, kScreenH);
    auto* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({kScreenW / 2.0f, kScreenH / 2.0f, -10});
    // The orthographic size is half the visible height: 960 shows 1920 units over 1920 rows, which
    // gives the one-to-one scale.
    cam->AddComponent<Camera>()->SetOrthographicSize(kScreenH / 2.0f);

    // Places a sprite so that it covers size in world units. Sprites are created at one unit per
    // pixel, so the scale is size over texture size: a 64 x 64 cell drawn at 240 x 64 gets 3.75
    // and 1.
    auto sprite = [](const TexturePtr& t, Vector3 pos, Vector2 size, int order) {
        auto* go = GameObject::Create("sprite");
        go->transform().SetPosition(pos);
        go->transform().SetLocalScale({size.x / t->Width(), size.y / t->Height(), 1});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(t, 1));
        r->SetSortingOrder(order);
        return r;
    };
    sprite(p.background, {kScreenW / 2.0f, kScreenH / 2.0f, 0}, {kScreenW, kScreenH}, -10);
    sprite(p.hand, {kScreenW / 2.0f, kScreenH * 0.45f, 0}, {kScreenW, kScreenH / 2.0f}, 0);

    for (int n = 0; n < 5; ++n) {
        const bool zoomed = zoomOnFirstNail && n == 0;
        auto* root = GameObject::Create("nail");
        // The group sorts a nail's layers among themselves and places the nail as a whole at 10 to
        // 14, above the hand at 0 and below the cells at 100.
        root->AddComponent<SortingGroup>()->SetSortingOrder(10 + n);
        // The row is a shallow arch: x runs from 200 to 880, and y is 1000 for the middle nail and
        // 920 for the outer two.
        root->transform().SetPosition(
            zoomed ? Vector3{kScreenW / 2.0f, kScreenH / 2.0f, 0}
                   : Vector3{200.0f + 170.0f * n, 1000.0f - 40.0f * std::abs(n - 2), 0});
        // Tilts run from -16 to 16 degrees in steps of 8. The zoomed nail is the first one and
        // keeps its -16.
        root->transform().SetLocalEulerAngles({0, 0, (n - 2) * 8.0f});
        // 720 x 1440 is 1,036,800 square pixels, exactly half of the screen's 2,073,600.
        const Vector3 size = zoomed ? Vector3{720, 1440, 1} : Vector3{110, 165, 1};
        // Here size is the scale itself, not divided by a texture size as for the sprites. The
        // lambda captures root and size by reference and is used within this pass of the loop.
        auto layer = [&](MaterialPtr m, int order) {
            auto* go = GameObject::Create("layer", &root->transform());
            go->transform().SetLocalScale(size);
            auto* r = go->AddComponent<MeshRenderer>();
            r->SetSharedMaterial(std::move(m));
            r->SetSortingOrder(order);
        };
        auto maskable = [&](const TexturePtr& main) {
            auto m = Material::Create(ShaderName::kMaskable);
            m->SetMainTexture(main);
            m->SetTexture(kMaskTex, p.nail);
            return m;
        };
        layer(maskable(p.nail), 0);  // shape
        auto polish = Material::Create(ShaderName::kPaintable);
        polish->SetMainTexture(p.marker);
        polish->SetTexture(kMaskTex, p.nail);
        polish->SetTexture(kColorTex, p.table);
        polish->SetTexture(kPolishTex, p.ramp);
        // Gives the five nails different values, from 0 to 0.8.
        polish->SetFloat(kColorID, 0.2f * n);
        layer(polish, 1);
        auto pattern = Material::Create(ShaderName::kPattern);
        pattern->SetMainTexture(p.tile);
        pattern->SetMainTextureScale({2, 3});
        pattern->SetTexture(kMaskTex, p.nail);
        pattern->SetTexture(kColorTex, p.table);
        pattern->SetFloat(kColorID, 0.5f);
        layer(pattern, 2);
        for (int s = 0; s < 2; ++s) {  // sticker and icon, clipped by the nail's sprite mask
            auto* go = GameObject::Create("sticker", &root->transform());
            // The two sit 0.15 of the nail's width to either side of the middle: 16.5 units on a
            // nail 110 wide.
            go->transform().SetLocalPosition({(s - 0.5f) * size.x * 0.3f, size.y * 0.1f, 0});
            // Both axes use the width, so the sticker stays square, half as wide as the nail.
            go->transform().SetLocalScale({size.x * 0.5f / 128, size.x * 0.5f / 128, 1});
            auto* r = go->AddComponent<SpriteRenderer>();
            r->SetSprite(Sprite::Create(p.sticker, 1));
            r->SetSortingOrder(3 + s);
            r->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        }
        auto* maskGo = GameObject::Create("mask", &root->transform());
        // Divided by the nail texture's own size, so the mask has the same extent as the layers
        // around it and clips along the same outline.
        maskGo->transform().SetLocalScale({size.x / 128, size.y / 192, 1});
        maskGo->AddComponent<SpriteMask>()->SetSprite(Sprite::Create(p.nail, 1));
        layer(maskable(p.shine), 5);  // shadow
        layer(maskable(p.shine), 6);  // shine
    }
    // A strip of 10 cells (a frame and an icon each) and 20 buttons and labels.
    for (int i = 0; i < 10; ++i) {
        // Centres run from 60 to 1050. The last cell is 100 wide and reaches 1100, so its final 20
        // pixels fall off the screen.
        const float x = 60.0f + 110.0f * i;
        sprite(p.cell, {x, 160, 0}, {100, 100}, 100);
        sprite(p.sticker, {x, 160, 0}, {80, 80}, 101);
    }
    for (int i = 0; i < 20; ++i) {
        // Four columns and five rows: i % 4 picks the column and the integer i / 4 the row, from
        // (140, 1500) to (950, 1820).
        sprite(p.cell, {140.0f + 270.0f * (i % 4), 1500.0f + 80.0f * (i / 4), 0}, {240, 64}, 102);
    }
}

// Made on the first call and kept for the whole process, so the frame benchmarks share one set and
// do not rebuild it per run.
const GameFramePictures& Pictures() {
    static const GameFramePictures pictures;
    return pictures;
}

void RunGameFrame(benchmark::State& state, bool zoomed) {
    const GameFramePictures& pictures = Pictures();
    World world;
    RenderService& render = world.Service<RenderService>();
    render.SetThreadCount(static_cast<int>(state.range(0)));
    render.SetDamageTracking(false);
    BuildGameFrame(pictures, zoomed);
    FramebufferCopy copy;
    double frameTotal = 0, copyTotal = 0;
    for (auto _ : state) {
        const double t = SecondsOf([&] {
            render.RenderFrameNow();
            benchmark::DoNotOptimize(render.Framebuffer().color().Pixels().data());
        });
        copyTotal += copy.WarmSeconds();
        frameTotal += t;
        state.SetIterationTime(t);
    }
    state.counters["vs_memcpy"] = frameTotal / copyTotal;
}

void BM_GameFrame(benchmark::State& state) {
    RunGameFrame(state, false);
}
void BM_GameFrameZoomedNail(benchmark::State& state) {
    RunGameFrame(state, true);
}

BENCHMARK(BM_Memcpy_Framebuffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpaqueBlit_Ours)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Sprites200_Pixman)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sprites200_Sdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sprites200_Ours)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_GameFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GameFrameZoomedNail)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime();

// Keeps each benchmark's ratio counter so the figures can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the medians stand for each benchmark, otherwise its one run.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            // Kept apart because a run with repetitions reports both kinds, and the single runs
            // must not mix with the medians.
            auto& into = median ? medians_ : runs_;
            for (const auto& [name, counter] : r.counters) {
                // The throughput counter that SetBytesProcessed adds is no ratio, so it is left
                // out. Repetitions share a run name, so a later one overwrites an earlier one
                // under the same key.
                if (name != "bytes_per_second") into[r.run_name.str() + " " + name] = counter.value;
            }
        }
        // The base class prints the table itself; without this call only the ratios would appear.
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        std::printf(
            "\nRatios (vs_*: ours / peer, lower is better; of_memcpy_bandwidth: higher is "
            "better):\n");
        // A single median is enough to switch the whole list to medians. Being maps, both come out
        // sorted by name.
        for (const auto& [name, value] : medians_.empty() ? runs_ : medians_) {
            std::printf("  %-66s %7.3f\n", name.c_str(), value);
        }
    }

private:
    std::map<std::string, double> runs_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which is what fills the reporter's maps.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
