#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <fmt/format.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/camera.h"
#include "platform/render/drawing/font.h"
#include "platform/render/drawing/image_library.h"
#include "platform/render/drawing/overlays.h"
#include "platform/render/drawing/pixel_snapper.h"
#include "platform/render/outline.h"
#include "platform/render/render_system.h"
#include "platform/render/software/band_workers.h"
#include "platform/render/software/software_rasterizer.h"
#include "platform/render/software/strokes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/package.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

constexpr Pixel BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;

/// Draws on a screen of 200 x 200 pixels from "quarters": red and green over blue and white, one unit each.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Bitmap sheet(200, 200);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x)
                sheet.Row(y)[x] = y < 100 ? (x < 100 ? RED : GREEN) : (x < 100 ? BLUE : WHITE);
        }
        create_directories(userFolder / "data/art");
        sheet.Save(userFolder / "data/art/quarters.png");
        Package::Current().AddFolder(userFolder / "data");
        AddFile("art/quarters.xml", R"(<sprites>
            <view id="red" viewBox="0 0 100 100" data-border="10 10 10 10"/>
            <view id="green" viewBox="100 0 100 100" data-pivot="0 100"/>
            <view id="blue" viewBox="0 100 100 100"/></sprites>)");
        Display::SetResolution({200, 200}, false);
    }

    void Show(const std::string& objects) {
        Load(R"(<object name="camera"><Camera size="1"/></object>)" + objects);
        Frames();
    }

    static Bitmap Shot() { return RenderSystem::Current().TakeShot(); }
    static Pixel ColorAt(const Bitmap& shot, int x, int y) { return shot.Row(y)[x] & WHITE; }

    /// In reading order.
    static std::vector<Pixel> Quarters() {
        const Bitmap shot = Shot();
        return {ColorAt(shot, 50, 50), ColorAt(shot, 150, 50), ColorAt(shot, 50, 150), ColorAt(shot, 150, 150)};
    }

    static int Count(const Bitmap& shot, Pixel color) {
        return static_cast<int>(std::count_if(shot.Row(0), shot.Row(shot.Height()),
                                              [color](Pixel pixel) { return (pixel & WHITE) == color; }));
    }
};

TEST_F(DrawingTest, PlacesTurnsMirrorsAndShades) {
    const struct {
        const char* pose;
        const char* renderer;
        std::vector<Pixel> quarters;
    } cases[] = {
        {"", R"(SpriteRenderer sprite="quarters")", {RED, GREEN, BLUE, WHITE}},
        {R"(rotation="90")", R"(SpriteRenderer sprite="quarters")", {GREEN, WHITE, RED, BLUE}},
        {R"(rotation="0 180 0")", R"(SpriteRenderer sprite="quarters")", {GREEN, RED, WHITE, BLUE}},
        {R"(scale="-1 1")", R"(SpriteRenderer sprite="quarters" flipY="true")", {WHITE, BLUE, GREEN, RED}},
        {R"(scale="0 1")", R"(SpriteRenderer sprite="quarters")", {BLACK, BLACK, BLACK, BLACK}},
        {"", R"(SpriteRenderer sprite="quarters#green")", {BLACK, GREEN, BLACK, BLACK}},
        {"", R"(SpriteRenderer sprite="quarters#green" flipX="true")", {GREEN, BLACK, BLACK, BLACK}},
        {"", R"(SpriteRenderer sprite="quarters" color="1 0 1 0.5")", {0x7F0000, BLACK, 0x7F, 0x7F007F}},
        {"", R"(SpriteRenderer sprite="quarters#green" material.flashAmount="1")", {BLACK, WHITE, BLACK, BLACK}},
        {R"(scale="2 2")",
         R"(MeshRenderer material.texture="quarters" material.offset="0.5 0")",
         {GREEN, RED, WHITE, BLUE}},
        {R"(scale="2 2")",
         R"(MeshRenderer material.texture="quarters" material.tiling="-1 1")",
         {GREEN, RED, WHITE, BLUE}},
        {R"(scale="2 2")",
         R"(MeshRenderer material.texture="quarters" material.tiling="0.5 0.5" material.offset="0.5 0.5")",
         {GREEN, GREEN, GREEN, GREEN}},
        {R"(scale="2 2")",
         R"(MeshRenderer mesh="grid 3 1" material.texture="quarters" material.offset="0.5 -0.5")",
         {WHITE, BLUE, GREEN, RED}},
        {"",
         R"(LineRenderer points="-1 0, 1 0" sprite="quarters" startWidth="2" endWidth="2")",
         {RED, GREEN, BLUE, WHITE}},
    };
    for (const auto& [pose, renderer, quarters] : cases) {
        Show(fmt::format(R"(<object name="a" {}><{}/></object>)", pose, renderer));
        EXPECT_EQ(Quarters(), quarters) << pose << " " << renderer;
    }
}

TEST_F(DrawingTest, OrdersByLayerOrderDepthAndAuthoring) {
    const auto top = [this](const char* firstPose, const char* firstSettings) {
        Show(fmt::format(R"(<object name="a" {}><SpriteRenderer sprite="quarters#red" {}/></object>
                            <object name="b"><SpriteRenderer sprite="quarters#blue"/></object>)",
                         firstPose, firstSettings));
        At("a").SetActive(false);
        At("a").SetActive(true);
        return ColorAt(Shot(), 100, 100);
    };
    EXPECT_EQ(top("", ""), BLUE);
    EXPECT_EQ(top(R"(position="0 0 -1")", ""), RED);
    EXPECT_EQ(top(R"(position="0 0 1")", R"(order="1")"), RED);
    EXPECT_EQ(top("", R"(order="-1" layer="effects")"), RED);
    EXPECT_EQ(top(R"(position="0 0 2000")", R"(layer="effects")"), BLUE);
    EXPECT_EQ(top("", R"(order="1" material.shader="Additive")"), RED | BLUE);
}

TEST_F(DrawingTest, BlocksTilesAndCellsNeitherPartNorBleed) {
    Show(
        R"(<object name="left" position="50.13 0"><SpriteRenderer sprite="quarters#red" size="300 9" fill="tiled"/></object>
            <object name="cell" position="200.48 0" scale="0.7 9">
              <MeshRenderer material.texture="quarters" material.tiling="0.5 0.5" material.offset="0 0.5"/></object>
            <object name="right" position="205.83 0"><SpriteRenderer sprite="quarters#red" size="10 9" fill="sliced"/></object>)");
    Generator random(1);
    for (int i = 0; i < 150; ++i) {
        const Resolution size{RoundToInt(random.Range(100, 260)), RoundToInt(random.Range(100, 200))};
        Display::SetResolution(size, false);
        At("camera").SetPosition2D({random.Range(199.5f, 201), random.Range(-1, 1)});
        At("camera").SetRotation(RotationZ(i % 3 == 0 ? random.Range(-10, 10) : 0));
        ASSERT_EQ(Count(Shot(), RED), size.width * size.height) << "round " << i;
    }
}

TEST_F(DrawingTest, PartsThatMoveTogetherKeepTheirDistance) {
    Show(R"(<object name="figure">
              <object name="a" position="-0.503 0"><SpriteRenderer sprite="quarters#red" size="0.6 1"/></object>
              <object name="b" position="-0.207 0"><SpriteRenderer sprite="quarters#blue" size="0.6 1"/></object>
            </object>)");
    const int uncovered = Count(Shot(), RED);
    for (int i = 0; i < 10; ++i) {
        At("figure").Move({0.0013f, 0});
        EXPECT_EQ(Count(Shot(), RED), uncovered);
    }
}

TEST_F(DrawingTest, AnObjectMadeWhereADestroyedOneLivedIsNewToTheSnapper) {
    Show(R"(<object name="old" position="0.3 0"/>)");
    const Affine view = At<Camera>("camera").ViewFrom(At("camera").ToWorld());
    PixelSnapper snapper;
    snapper.BeginPicture();
    const SceneObject* const oldPlace = &At("old");
    snapper.ViewFor(*oldPlace, view);
    At("old").Destroy();
    Frames();

    // Made until one lands in the old one's memory, which the allocator soon gives out again.
    std::vector<Ref<SceneObject>> made;
    while (made.size() < 64 && (made.empty() || made.back() != oldPlace)) {
        made.emplace_back(&Scene::Create("new"));
        made.back()->SetPosition({0.757f, 0.1f, 0});
    }
    if (made.back() != oldPlace) GTEST_SKIP() << "no object was given the destroyed one's memory";
    // Seen for the first time, it counts as standing still, as it would with a snapper of its own.
    snapper.BeginPicture();
    PixelSnapper fresh;
    fresh.BeginPicture();
    EXPECT_EQ(snapper.ViewFor(*made.back(), view).origin, fresh.ViewFor(*made.back(), view).origin);
}

TEST_F(DrawingTest, ATurnedCameraTurnsTheWholePictureUpToItsCorners) {
    Show(R"(<object name="a" scale="4 4"><SpriteRenderer sprite="quarters"/></object>)");
    Camera& camera = At<Camera>("camera");
    camera.Object().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    EXPECT_THAT(Quarters(), testing::ElementsAre(BLUE, RED, WHITE, GREEN));

    // Every pixel shows the quarter that its middle looks at, give or take filtering next to a quarter's edge.
    const auto IsNear = [](Pixel pixel, Pixel wanted) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(wanted >> shift & 0xFF)) > 24)
                return false;
        }
        return true;
    };
    for (const float degrees : {30.0f, -140.0f, 7.0f}) {
        camera.Object().SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
        const Bitmap shot = Shot();
        int wrong = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Vec2 seen = camera.ScreenToWorld({x + 0.5f, y + 0.5f});
                if (std::min(std::abs(seen.x), std::abs(seen.y)) < 0.02f) continue;
                const Pixel expected = seen.y > 0 ? (seen.x < 0 ? RED : GREEN) : (seen.x < 0 ? BLUE : WHITE);
                wrong += !IsNear(ColorAt(shot, x, y), expected);
            }
        }
        EXPECT_EQ(wrong, 0) << degrees;
    }
}

TEST_F(DrawingTest, ACameraTargetShowsWithHardPixels) {
    Show(R"(<object name="a" rotation="30"><SpriteRenderer sprite="quarters"/></object>
            <object name="second" position="50 0"><Camera size="1" depth="1"/></object>
            <object name="screen" position="50 0" scale="2 2"><MeshRenderer/></object>)");
    At<Renderer>("screen").material.texture = At<Camera>("camera").target = Texture::RenderTarget("small", 10, 10);
    const Bitmap shot = Shot();
    EXPECT_EQ(ColorAt(shot, 30, 70), RED);
    for (int x = 0; x < 200; ++x) ASSERT_EQ(ColorAt(shot, x, 99), ColorAt(shot, x / 20 * 20, 80));
}

TEST_F(DrawingTest, ACameraTargetShowsWhatItHeldUntilItsCameraDrawsAgainForAnyNumberOfThreads) {
    // The screen, drawn first, shows the target as the picture before left it.
    Show(R"(<object name="second" position="50 0"><Camera size="1" depth="1"/></object>
            <object name="screen" scale="2 2"><MeshRenderer/></object>)");
    At<Renderer>("screen").material.texture = At<Camera>("second").target = Texture::RenderTarget("small", 10, 10);
    for (const int threads : {1, 3}) {
        BandWorkers workers(threads);
        At<Camera>("second").background = {1, 0, 0, 1};
        RenderSystem::Current().TakeShot(workers);
        At<Camera>("second").background = {0, 0, 1, 1};
        EXPECT_EQ(ColorAt(RenderSystem::Current().TakeShot(workers), 100, 100), RED) << threads << " threads";
    }
}

TEST_F(DrawingTest, TextFillsTheRoomItMeasuresAndIsClipped) {
    const TextStyle style{.size = 40, .align = TextAlign::left};
    const float width = MeasureText("Żółw H", style).x;
    EXPECT_EQ(MeasureText("i\nŻółw H", style), Vec2(width, 2 * MeasureText("i", style).y));

    const auto rightmostInk = [&style](float clipWidth) {
        Bitmap shot(200, 200);
        SoftwareRasterizer raster;
        raster.Begin(shot.Rows());
        ScreenPainter painter(raster);
        painter.PushClip({0, 0, clipWidth, 200});
        painter.DrawText("Żółw H", style, {0, 0, 200, 200}, Affine::Of({0, 200, 0}, NO_ROTATION, {1, -1, 1}));
        int x = 199;
        while (x > 0 && ColorAt(shot, x, 105) == BLACK) --x;
        return static_cast<float>(x);
    };
    EXPECT_NEAR(rightmostInk(200), width - 3, 3);
    EXPECT_LT(rightmostInk(50), 50);
}

/// The start of a PNG whose header claims this size, with nothing after the header that can be decoded.
void WriteClaim(const std::filesystem::path& file, uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift);
    }
    std::ofstream(file, std::ios::binary) << bytes << std::string("\x08\x06\0\0\0damaged", 12);
}

TEST_F(DrawingTest, AnImageThatClaimsTooMuchOrCannotBeDecodedDrawsAsTheSmallestClearPicture) {
    const struct {
        uint32_t width, height;
        bool isRefused;
    } claims[] = {
        {30000, 30000, true},
        {16385, 1, true},
        {1, 16385, true},
        {8193, 8193, true},
        // A megapixel is a million pixels.
        {8000, 8001, true},
        {0, 100, true},
        {100, 0, true},
        {0x80000000, 100, true},
        // Allowed, but its pixels are not there.
        {16384, 3906, false},
        {16000, 4000, false},
    };
    for (size_t i = 0; i < std::size(claims); ++i) {
        WriteClaim(userFolder / fmt::format("data/art/claim{}.png", i), claims[i].width, claims[i].height);
        AddFile(fmt::format("art/claim{}.xml", i),
                R"(<sprites><view id="part" viewBox="0 0 100 100" data-border="10 10 10 10"/></sprites>)");
    }
    Package::Current().AddFolder(userFolder / "data");
    constexpr PixelBox STAND_IN{0, 0, 1, 1};
    for (size_t i = 0; i < std::size(claims); ++i) {
        const auto [width, height, isRefused] = claims[i];
        const std::string name = fmt::format("claim{}", i),
                          claim = fmt::format("{}.png claims {} x {} pixels", name, width, height);
        // A part upright and turned, the whole sliced, a part tiled, and the whole as a texture and on a mesh, each
        // over the whole screen.
        Show(fmt::format(R"(<object name="a" scale="2 2"><SpriteRenderer sprite="{0}#part"/></object>
                            <object name="r" rotation="45" scale="3 3"><SpriteRenderer sprite="{0}#part"/></object>
                            <object name="b"><SpriteRenderer sprite="{0}" size="2 2" fill="sliced"/></object>
                            <object name="t"><SpriteRenderer sprite="{0}#part" size="2 2" fill="tiled"/></object>
                            <object name="c" scale="2 2"><MeshRenderer material.texture="{0}"/></object>
                            <object name="m" scale="2 2">
                                <MeshRenderer mesh="grid 3 1" material.texture="{0}"/></object>)",
                         name));
        EXPECT_THAT(Quarters(), testing::Each(BLACK)) << name;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(isRefused ? claim : name + ".png")))
            << "said once, by its name and for a refused one with its size";

        Image& image = *ImageLibrary::Current().ImageNamed(name);
        EXPECT_EQ(image.Pixels().Box(), STAND_IN) << name;
        EXPECT_EQ(image.Box() == STAND_IN, isRefused) << name;
        if (isRefused) {
            EXPECT_EQ(Sprite::Named(name + "#part").PixelSize(), Vec2(1)) << name;
            // The decoder, as it is started ahead, would make the claimed room before it found the pixels missing.
            EXPECT_THAT([&] { Bitmap::Load(userFolder / "data/art" / (name + ".png")); },
                        testing::ThrowsMessage<DataError>(testing::HasSubstr(claim)));
        }
    }
}

TEST_F(DrawingTest, LettersLargerThanAPictureMayBeAreTheSmallestClearPictureAndSaidOnce) {
    // As a font whose measures are damaged would make them: 300 pixels high, and tens of thousands wide.
    Font font(Package::Current().Locate("fonts/regular.ttf"));
    const std::string line(200, 'W');
    EXPECT_EQ(font.Render(line, 1200, 0).Box(), (PixelBox{0, 0, 1, 1}));
    EXPECT_EQ(font.Render(line + "W", 1200, 2).Box(), (PixelBox{0, 0, 1, 1}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("regular.ttf, for a line of 200 bytes, claims")));
    EXPECT_GT(font.Render("W", 1200, 2).Width(), 200) << "letters of that size are drawn";
}

TEST_F(DrawingTest, AnyNumberOfThreadsPaintsTheSamePicture) {
    // Plain and upright stamped and filtered patches, tiles, a turned view into the side picture, a camera's target, a
    // line, a mesh of shaded corners, particles and text, over one another.
    Show(R"(<object name="a" rotation="11"><SpriteRenderer sprite="quarters" color="1 1 1 0.6"/></object>
            <object name="b" position="0.3 0.2" scale="0.37 0.41"><SpriteRenderer sprite="quarters#red" fill="sliced"/></object>
            <object name="c" position="-0.4 -0.6"><SpriteRenderer sprite="quarters#blue" size="1.7 0.3" fill="tiled"/></object>
            <object name="d"><LineRenderer points="-1 -1, 1 0.7" startWidth="0.1" endWidth="0.3" startColor="1 0 0 1"/></object>
            <object name="e" position="0.5 -0.5" scale="0.6 0.6"><MeshRenderer mesh="grid 3 2" material.texture="quarters"/></object>
            <object name="f"><ParticleSystem burst="40" lifetime="5 5" speed="0.1 0.4" size="0.05 0.2"/></object>
            <object name="g" position="-0.5 0.6"><TextMesh text="Żółw 42" style.size="30"/></object>
            <object name="second" position="50 0"><Camera size="1" depth="1"/></object>
            <object name="screen" position="0.7 0.7" scale="0.5 0.5"><MeshRenderer/></object>)");
    At<Renderer>("screen").material.texture = At<Camera>("second").target = Texture::RenderTarget("small", 10, 10);
    // A background that lets through what is behind it is a plain patch; an opaque one makes the side picture opaque.
    for (const Color background : {Color{0.2f, 0.3f, 0.4f, 0.5f}, Color{0.2f, 0.3f, 0.4f, 1}}) {
        At<Camera>("camera").background = background;
        Frames(3);
        for (const float roll : {0.0f, 23.0f}) {
            At("camera").SetRotation(RotationZ(roll));
            for (const Resolution size : {Resolution{200, 200}, Resolution{333, 97}, Resolution{64, 480}}) {
                Display::SetResolution(size, false);
                // The first picture after a change is the one that tells what keeps still.
                BandWorkers one(1);
                RenderSystem::Current().TakeShot(one);
                const Bitmap alone = RenderSystem::Current().TakeShot(one);
                for (const int threads : {3, 8}) {
                    BandWorkers several(threads);
                    const Bitmap shared = RenderSystem::Current().TakeShot(several);
                    ASSERT_TRUE(std::equal(alone.Row(0), alone.Row(alone.Height()), shared.Row(0)))
                        << threads << " threads at " << size.width << " x " << size.height << ", rolled " << roll
                        << ", background " << background.a;
                }
            }
        }
    }
}

TEST(SoftwareRasterizerTest, AnOpaqueTurnedPatchPaintsWhatBlendingItWouldAndNoMore) {
    Bitmap pattern(64, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x)
            pattern.Row(y)[x] = 0xFF000000 | x * 4 << 16 | y * 5 << 8 | ((x * 7 + y * 3) & 0xFF);
    }
    Image image(std::move(pattern));
    // Over all of the target; over its width but not its corners; and over a part of it, with a row end in the middle
    // of a group of pixels.
    for (const float scale : {4.0f, 1.7f, 0.6f}) {
        for (const float degrees : {17.0f, 45.0f, 200.0f}) {
            const Vec2 direction{std::cos(glm::radians(degrees)) * scale, std::sin(glm::radians(degrees)) * scale};
            PlaneMap turn{direction, {-direction.y, direction.x}};
            turn.origin = {51.3f, 40.7f};
            std::array<Bitmap, 2> painted;
            for (const bool isOpaque : {false, true}) {
                Bitmap target(101, 81);
                BandWorkers workers(3);
                SoftwareRasterizer raster(&workers, /*isForOnePicture=*/true);
                raster.Begin(target.Rows());
                raster.Clear({0.1f, 0.5f, 0.9f, 1});
                Brush brush = Brush{}.With(&image);
                brush.isOpaque = isOpaque;
                raster.DrawPatch(brush, {.corner = {-32, -24}, .span = {64, 48}, .snap = Snap::never}, turn);
                raster.Finish();
                painted[isOpaque] = std::move(target);
            }
            EXPECT_TRUE(std::equal(painted[0].Row(0), painted[0].Row(81), painted[1].Row(0)))
                << "at " << scale << " times, turned by " << degrees;
        }
    }
}

TEST(SoftwareRasterizerTest, AnOpaqueTurnedPatchHidesOnlyPixelsThatItPaints) {
    // What a patch hides is not painted under it by several threads, so a pixel that it hides but leaves would keep
    // what lay there before. Patches whose edges and corners run through the middles of pixels, in halves and
    // quarters, each under clips that cut it on every side.
    Bitmap source(8, 8);
    std::fill_n(source.Row(0), 64, 0xFF00FF00);
    const PlaneMap toSource{{8, 0}, {0, 8}, {0, 0}};
    int hiding = 0;
    for (const Vec2& across : {Vec2(-15.5f, 1), Vec2(13.5f, -1.5f), Vec2(-12, -1), Vec2(9, 0.5f)}) {
        for (const Vec2& down : {Vec2(0.5f, -19.5f), Vec2(-2, 12.5f), Vec2(0, -5), Vec2(1.5f, 10)}) {
            for (const Vec2& origin : {Vec2(24.5f, 24.5f), Vec2(1.5f, 12.5f), Vec2(17.5f, 21.25f), Vec2(6.75f, 3.5f)}) {
                const PlaneMap shown{across, down, origin};
                if (!shown.IsInvertible()) continue;
                const Rect bounds = shown.Bounds({0, 0, 1, 1});
                for (int left = 0; left < 30; left += 3) {
                    for (int top = 0; top < 30; top += 3) {
                        const PixelBox clip{left, top, left + 1 + top % 7, top + 1 + left % 11};
                        const PixelBox box{Strokes::PixelAt(bounds.Min().x, clip.left, clip.right),
                                           Strokes::PixelAt(bounds.Min().y, clip.top, clip.bottom),
                                           Strokes::PixelAt(bounds.Max().x, clip.left, clip.right),
                                           Strokes::PixelAt(bounds.Max().y, clip.top, clip.bottom)};
                        const Strokes::Turned patch{{{&source, source.Box()}, toSource * shown.Inverse()},
                                                    shown.Inverse(),
                                                    box,
                                                    {},
                                                    /*isOpaque=*/true};
                        const PixelBox hidden = Strokes::HiddenBy(patch);
                        if (hidden.IsEmpty()) continue;
                        ++hiding;
                        Bitmap target(64, 64);
                        std::vector<Pixel> row(64 + Spans::GROUP);
                        Strokes::Paint(patch, target.Rows(), {0, 64}, row.data());
                        for (int y = hidden.top; y < hidden.bottom; ++y) {
                            for (int x = hidden.left; x < hidden.right; ++x)
                                ASSERT_NE(target.Row(y)[x], 0u) << x << ", " << y << " hidden, not painted";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(hiding, 50);
}

TEST_F(DrawingTest, ATurnedViewAfterAnotherPaintsTheFirstBeforeTheSidePictureGrows) {
    // The steeper view needs a larger side picture than the first, whose turned picture is still to be painted.
    Show(R"(<object name="a"><SpriteRenderer sprite="quarters"/></object>
            <object name="steep" rotation="0 0 45"><Camera size="1.5" depth="1" background="0 0 0 0.5"/></object>)");
    At("camera").SetRotation(RotationZ(10));
    std::vector<Bitmap> shots;
    // With several threads first, for the side picture grows only while it is too small.
    for (const int threads : {3, 1}) {
        Display::SetResolution({150, 150}, false);
        BandWorkers workers(threads);
        RenderSystem::Current().TakeShot(workers);
        Display::SetResolution({300, 300}, false);
        shots.push_back(RenderSystem::Current().TakeShot(workers));
    }
    EXPECT_TRUE(std::equal(shots[0].Row(0), shots[0].Row(shots[0].Height()), shots[1].Row(0)));
    // Both views show: the first through the second's half-clear background.
    EXPECT_GT(Count(shots[1], 0x7F0000), 0);
}

#if defined(__SANITIZE_THREAD__)
constexpr bool IS_THREAD_CHECKED = true;
#elif defined(__has_feature)
constexpr bool IS_THREAD_CHECKED = __has_feature(thread_sanitizer);
#else
constexpr bool IS_THREAD_CHECKED = false;
#endif

TEST(BandWorkers, DrawWithTheThreadsThatStartedWhereTheSystemAllowsNoMore) {
    constexpr int BANDS = 20;
    constexpr uid_t NOBODY = 65534;
    // The thread checker ends a copy of a process with threads, such as those that earlier tests started, as soon as
    // it tries to start one, before the system can refuse it.
    const auto isAlone = [] {
        const std::filesystem::directory_iterator threads("/proc/self/task");
        return std::distance(begin(threads), end(threads)) == 1;
    };
    if (IS_THREAD_CHECKED && !isAlone())
        GTEST_SKIP() << "the thread checker allows no thread in a copy of this process";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // One process for the user, who has this one already, so that no thread can start; as another user for the
        // superuser, whom the limit does not bind.
        if (getuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        const rlimit one{1, 1};
        if (setrlimit(RLIMIT_NPROC, &one) != 0) _exit(2);
        // Were it to wait for ever, it would be ended here.
        alarm(10);
        try {
            BandWorkers workers(8);
            std::vector<int> painted(BANDS);
            workers.Run(BANDS, 8, [&painted](int band, int) { ++painted[band]; });
            _exit(workers.Threads() < 8 && std::ranges::count(painted, 1) == BANDS ? 0 : 1);
        } catch (...) {
            // Not on to the other tests in this copy of the process.
            _exit(3);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot limit the threads here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(BandWorkers, CountOnlyTheCoresThatTheProcessMayUse) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 3) GTEST_SKIP() << "too few cores to pin to two";
    // Pinned to two of them, as by taskset -c 0,1.
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
        if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &two);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int pinned = BandWorkers::UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_GE(pinned, 1);
    EXPECT_LE(pinned, 2);

    // A quota of the control groups' time: "max" or none sets no limit, and a part of a core takes a whole one.
    const std::vector<std::tuple<std::string_view, int, int>> quotas{{"max 100000", 8, 8},
                                                                     {"200000 100000", 8, 2},
                                                                     {"150000 100000", 8, 2},
                                                                     {"50000 100000", 8, 1},
                                                                     {"900000 100000", 4, 4},
                                                                     {"-1 100000", 8, 8},
                                                                     {"", 8, 8},
                                                                     {"lots 100000", 8, 8},
                                                                     {"9223372036854775807 100000", 8, 8}};
    for (const auto& [quota, cores, allowed] : quotas)
        EXPECT_EQ(BandWorkers::CoresWithin(quota, cores), allowed) << quota;
}

TEST_F(DrawingTest, OutlinesShowOnlyWhenAskedFor) {
    struct Marked : Component {
        void OnOutline(Outline& pen) const override { pen.FilledBox({0.5f, 0.5f}, {1, 1}, Colors::RED); }
    };
    Show("");
    Scene::Create("marked").Add<Marked>();
    EXPECT_EQ(Count(Shot(), RED), 0);
    RenderSystem::Current().SetOutlinesVisible(true);
    EXPECT_THAT(Quarters(), testing::ElementsAre(BLACK, RED, BLACK, BLACK));
}

TEST(BandWorkers, ShareOutAPictureWhoseWorkCannotBeCounted) {
    // Corners so far apart that the area of the triangle, taken from the topmost, comes to infinity less infinity,
    // though it is a sound triangle from the one given first.
    constexpr float FAR = 2e38f;
    const std::array<Vertex, 3> corners{Vertex{.position = {0, 1}}, Vertex{.position = {FAR, 0}},
                                        Vertex{.position = {-FAR, 2.2f}}};
    BandWorkers workers(3, 1);
    EXPECT_EQ(workers.ThreadsFor(std::numeric_limits<double>::quiet_NaN()), 3);
    EXPECT_EQ(workers.ThreadsFor(std::numeric_limits<double>::infinity()), 3);
    Bitmap picture(64, 64);
    SoftwareRasterizer raster(&workers);
    raster.Begin(picture.Rows());
    raster.Clear({1, 0, 0, 1});
    raster.DrawTriangles({}, corners);
    raster.Finish();
    // Below the triangle, what came before it.
    EXPECT_EQ(picture.Row(40)[32] & 0xFFFFFF, RED);
}

TEST(StampCacheTest, StampsSteadySizesAndKeepsThemThroughAZoom) {
    Image image(Bitmap(50, 50));
    StampCache cache(false);
    const auto draw = [&](float size) {
        cache.BeginPicture(0);
        return cache.Find(Brush{}.With(&image), Vec2(size));
    };
    EXPECT_FALSE(draw(30));
    EXPECT_TRUE(draw(30));
    for (float size = 31; size < 60; ++size) EXPECT_FALSE(draw(size));
    EXPECT_TRUE(draw(30));
}

TEST(StampCacheTest, StampsNoSizeOfAZoomThatKeepsEachForTwoPicturesButStampsItOnceItStops) {
    // Small, and larger than a quarter of the least screen, which is what may be made in a picture.
    for (const int side : {50, 600}) {
        Image image(Bitmap(side, side));
        StampCache cache(false);
        const auto draw = [&](float size) {
            cache.BeginPicture(0);
            return cache.Find(Brush{}.With(&image), Vec2(size)) != nullptr;
        };
        // As a zoom that moves with the steps of the game, each fewer than the pictures, from a size drawn once.
        const float from = static_cast<float>(side) * 1.2f;
        EXPECT_FALSE(draw(from));
        for (float size = from + 1; size < from + 20; ++size) {
            EXPECT_FALSE(draw(size)) << side << " at " << size;
            EXPECT_FALSE(draw(size)) << side << " at " << size;
        }
        int pictures = 1;
        while (!draw(from + 20) && pictures < 100) ++pictures;
        EXPECT_GT(pictures, 2) << side;
        EXPECT_LE(pictures, 10) << side;
    }
}

}  // namespace
}  // namespace Varnel
