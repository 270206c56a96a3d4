/*
 * Checks components by their effects: a scene is loaded from text or built in code, frames are
 * run, and the state of its objects is read back. Game time moves when a test calls Seconds() or
 * Frames(), sixty frames to the second, so the expected counts can be worked out by hand. The
 * steps of a test build on each other, since the scene, input, images and random numbers are
 * shared. The frame pacer tests need no scene and pass in moments of their own.
 */
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/gui.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/window/frame_pacer.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using RenderComponentsTest = EngineTest;

// The tag is on the parent and the camera on its child, behind an untagged camera that comes
// first. The quarter turn makes the camera's right the world's up, so {10, 1} lies one unit, or 72
// pixels, right of the middle: 640 + 72 = 712. The top of the screen is five units along the
// camera's up, the world's left: 10 - 5 = 5.
TEST_F(RenderComponentsTest, TheMainCameraMapsBetweenScreenAndWorld) {
    Load(R"(<object name="other"><Camera/></object>
            <object name="rig" tag="MainCamera" position="10 0" rotation="90"><object name="eye"><Camera/></object></object>)");
    const Camera& camera = *Camera::Main();
    EXPECT_EQ(camera.Object().Name(), "eye");
    EXPECT_LT(Distance(camera.WorldToScreen({10, 1}), {712, 360}), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld({640, 0}), {5, 0}), 0.001f);
}

TEST_F(RenderComponentsTest, AFlipbookPlaysOnceAndStartsAgainWhenEnabled) {
    Load(R"(<object name="a"><Flipbook frames="items/coins#spin" fps="10" loop="false"/><SpriteRenderer/></object>)");
    // A reference to the live sprite, so each check below reads what the flipbook put there last.
    const Sprite& shown = At<SpriteRenderer>("a").sprite;
    // At 10 fps a picture lasts 0.1 seconds, so 0.15 falls in the middle of the second.
    Seconds(0.15f);
    EXPECT_EQ(ToText(shown), "items/coins#spin2");
    Seconds(3);
    EXPECT_FALSE(shown);
    At("a").SetActive(false);
    At("a").SetActive(true);
    // No frame has run since the object came back, so enabling alone must show the first picture.
    EXPECT_EQ(ToText(shown), "items/coins#spin1");
    Seconds(0.15f);
    EXPECT_EQ(ToText(shown), "items/coins#spin2");

    // Once run out it rests, and a change to its settings sets it going again.
    Seconds(3);
    Member::Find(At<Flipbook>("a"), "loop")->Set(true);
    Seconds(0.15f);
    EXPECT_TRUE(shown);

    EXPECT_THROW(Parsed<SpriteSequence>("items/coins#nothing"), DataError);
    EXPECT_THROW(Sprite::Named("../nothing"), DataError);
}

TEST_F(RenderComponentsTest, ParticlesBurstFlowAndDieWithoutTouchingTheGamesRandomness) {
    Load(R"(<object name="a"><ParticleSystem burst="5" rate="21" duration="0.5" lifetime="1"/></object>)");
    const ParticleSystem& particles = At<ParticleSystem>("a");
    Random::Seed(7);
    // The first value after this seed. Were particles to draw from the shared generator, the last
    // check would get a later one.
    const float expected = Random::Value();
    Random::Seed(7);

    Seconds(0.9f);
    // The burst of 5 and 21 * 0.5 = 10.5 flowing ones, of which 10 are whole. The oldest is 0.9
    // seconds old and lives for 1.
    EXPECT_EQ(particles.Count(), 15);
    Seconds(1);
    EXPECT_EQ(particles.Count(), 0);
    At("a").SetActive(false);
    At("a").SetActive(true);
    Frames();
    // One frame adds only 21 / 60 = 0.35 of a flowing particle, so the restarted burst stands
    // alone.
    EXPECT_EQ(particles.Count(), 5);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(RenderComponentsTest, SpentParticlesWakeForWhatComesLater) {
    Load(R"(<object name="a"><ParticleSystem burst="2" lifetime="0.1"/></object>
            <object name="b"><ParticleSystem rate="30" duration="0.2" lifetime="0.1" isEmitting="false"/></object>)");
    ParticleSystem& burst = At<ParticleSystem>("a");
    ParticleSystem& flow = At<ParticleSystem>("b");
    Seconds(0.5f);
    EXPECT_EQ(burst.Count() + flow.Count(), 0);

    burst.Emit(3);
    flow.SetEmitting(true);
    Seconds(0.05f);
    EXPECT_EQ(burst.Count(), 3);
    // 30 a second for 0.05 seconds is 1.5, so at least one is out, and none has reached its 0.1
    // seconds.
    EXPECT_GT(flow.Count(), 0);
    Seconds(0.5f);
    EXPECT_EQ(burst.Count() + flow.Count(), 0);

    flow.SetEmitting(false);
    Seconds(0.5f);
    At("b").SetActive(false);
    At("b").SetActive(true);
    Frames();
    // Enabling the object again must not turn emitting back on.
    EXPECT_EQ(flow.Count(), 0);
    // Written by name as text, the setting must wake the resting system just as SetEmitting()
    // does.
    Member::Find(flow, "isEmitting")->Set(std::string("true"));
    Seconds(0.05f);
    EXPECT_GT(flow.Count(), 0);
}

TEST_F(RenderComponentsTest, ParticlesMoveOnOnceAFrameWhoeverEmitsThemAndWhen) {
    // One emitter comes before the system in the frames and one after it, while it coasts: the first's particle moves
    // on in the frame it is born, the second's from the next, and every particle once in each frame.
    struct Emitter : Component {
        void OnFrame() override {
            if (frames++ != emitsAt) return;
            seen = target->Count();
            target->Emit(1);
        }
        ParticleSystem* target = nullptr;
        int emitsAt = 0;
        int frames = 0;
        int seen = -1;
    };
    Load("");
    // The order of creation matters: it puts one emitter before the system in a frame and the
    // other after it.
    Emitter& early = Scene::Create("early").Add<Emitter>();
    ParticleSystem& particles = Scene::Create("particles").Add<ParticleSystem>();
    Emitter& late = Scene::Create("late").Add<Emitter>();
    // Its burst comes in its own frame, and so moves from the next.
    ParticleSystem& burst = Scene::Create("burst").Add<ParticleSystem>();
    // Two frames and a half.
    for (ParticleSystem* system : {&particles, &burst}) Member::Find(*system, "lifetime")->Set(std::string("0.0417"));
    Member::Find(burst, "burst")->Set(std::string("1"));
    // To be set before the first frame: emitsAt starts at 0, so an emitter left as made would use
    // its null target at once.
    early.target = late.target = &particles;
    early.emitsAt = 1;
    late.emitsAt = 2;
    std::vector<int> counts;
    std::vector<int> bursts;
    for (int frame = 0; frame < 7; ++frame) {
        Frames();
        counts.push_back(particles.Count());
        bursts.push_back(burst.Count());
    }
    // The early particle moves in frames 1 and 2 and is spent in 3, so it counts in two frames.
    // The late one, born in frame 2, first moves in 3 and is spent in 5, so it counts in three.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 1, 1, 0, 0}));
    EXPECT_EQ(bursts, (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(std::pair(early.seen, late.seen), std::pair(0, 1));
}

TEST_F(RenderComponentsTest, AGuiButtonTakesAClickWhileItsClientRuns) {
    struct Client : Component, GuiClient {
        void OnGui() override { clicks += Gui::Button("same label"); }
        int clicks = 0;
    };
    // Starts with a release, so that the press is a change whatever came before. Each state lasts
    // three frames, yet the whole must count as one click.
    const auto click = [this] {
        InputSystem::Current().Feed(MouseMoveEvent{{20, 20}});
        for (const bool isDown : {false, true, false}) {
            InputSystem::Current().Feed(KeyEvent{Key::Mouse0, isDown});
            Frames(3);
        }
    };
    Load("");
    Client& upper = Scene::Create("upper").Add<Client>();
    const Client& lower = Scene::Create("lower").Add<Client>();
    click();
    EXPECT_EQ(std::pair(upper.clicks, lower.clicks), std::pair(1, 0));
    upper.SetEnabled(false);
    click();
    // The mouse is at the same point as before, so the click now reaches the button of the client
    // that still runs.
    EXPECT_EQ(std::pair(upper.clicks, lower.clicks), std::pair(1, 1));
}

TEST_F(RenderComponentsTest, ASceneIsReadyOnceAllThatItMayShowIsDecoded) {
    ImageLibrary& images = ImageLibrary::Current();
    const std::shared_ptr<Image> old = images.ImageNamed("ui/frames");
    // Decodes the picture, so that finding it not ready below shows it was let go.
    old->Pixels();
    // Hidden objects of the world count as what may show, while a closed screen of the interface
    // does not. A control's picture for another state counts too.
    Load(R"(<object name="world" active="false"><SpriteRenderer sprite="world/title"/>
              <object name="far"><SpriteRenderer sprite="ui/badges"/></object></object>
            <object name="menu"><Canvas/><object name="logo"><UiRect/><UiImage sprite="ui/logo"/></object>
              <object name="button"><UiRect/><UiImage/><Selectable selected.sprite="ui/tagline"/></object>
              <object name="closed" active="false"><UiRect/><UiImage sprite="ui/frames"/>
                <object name="choice"><UiRect/><Selectable selected.sprite="ui/icons"/></object></object></object>)");
    RenderSystem& render = RenderSystem::Current();
    render.PrepareScene();
    EXPECT_FALSE(old->IsReady()) << "an interface that is not up is left for later";
    // The pictures decode on threads of their own in milliseconds. The bound, two minutes at the least, only ends a
    // decoding that never finishes: no busy machine comes near it.
    for (int wait = 0; wait < 12'000 && !render.IsSceneReady(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(render.IsSceneReady());
    for (const char* name : {"world/title", "ui/badges", "ui/logo", "ui/tagline"}) {
        EXPECT_TRUE(images.ImageNamed(name)->IsReady()) << name;
    }
    EXPECT_FALSE(images.ImageNamed("ui/icons")->IsReady()) << "nor are the controls of a closed screen";

    // A second look for the same load, as after the first frames, adds what has come up and lets nothing go.
    At("menu/logo").SetActive(false);
    At("menu/closed").SetActive(true);
    render.PrepareScene();
    for (int wait = 0; wait < 12'000 && !render.IsSceneReady(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const char* name : {"ui/logo", "ui/frames", "ui/icons"}) {
        EXPECT_TRUE(images.ImageNamed(name)->IsReady()) << name;
    }
}

/// Copies what its setting names, as a pool or a spawner does.
class Copier : public Component {
public:
    // Lets the scene text fill the field through the attribute "original".
    static void Describe(Type<Copier>& type) { type.Setting("original", &Copier::original); }

    Template original;
};
VARNEL_REGISTER(Copier);

TEST_F(RenderComponentsTest, AnObjectOfTheSceneThatIsCopiedIsLookedAtAgainAfterTheFirstFrames) {
    // The spare is switched off under a canvas, like a closed screen, and counts because the
    // copier names it.
    Load(R"(<object name="copier"><Copier original="/menu/spare"/></object>
            <object name="menu"><Canvas/><object name="spare" active="false"><UiRect/><UiImage/></object></object>)");
    RenderSystem& render = RenderSystem::Current();
    // Finds the spare's image still without a sprite, so a second look that relied on this one
    // would miss the picture.
    render.PrepareScene();
    // Dressed in the first frames, before any copy of it comes up.
    At<UiImage>("menu/spare").sprite = Sprite::Named("ui/icons");
    render.PrepareScene();
    // As above, the bound only ends a decoding that never finishes.
    for (int wait = 0; wait < 12'000 && !render.IsSceneReady(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ImageLibrary::Current().ImageNamed("ui/icons")->IsReady());
}

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplay) {
    using namespace std::chrono_literals;
    for (const int refreshRate : {30, 50, 60, 144}) {
        FramePacer pacer({});
        int frames = 0;
        for (int blank = 0; blank <= 10 * refreshRate; ++blank) {
            // Multiplying before dividing keeps rounding from adding up over the blanks. At 30 Hz
            // a blank owes two frames, at 144 Hz often none.
            frames += pacer.TakeDueFrames(FramePacer::Moment(blank * 1'000'000'000ns / refreshRate));
        }
        // Ten seconds of sixty frames, and the one due at moment zero.
        EXPECT_EQ(frames, 601) << refreshRate;
    }
}

TEST(FramePacerTest, GivesUpTheTimeLostInALongStall) {
    FramePacer pacer({});
    const FramePacer::Moment later(std::chrono::seconds(5));
    // About 300 frames are due after five seconds. Those beyond the limit are dropped, so asking
    // again at the same moment gives none.
    EXPECT_EQ(pacer.TakeDueFrames(later), FramePacer::MAX_FRAMES_AT_ONCE);
    EXPECT_EQ(pacer.TakeDueFrames(later), 0);
    EXPECT_EQ(pacer.TakeDueFrames(later + FramePacer::PERIOD), 1);
}

TEST(FramePacerTest, SkippedFramesAreNotOwedAndRestartingOwesNone) {
    FramePacer pacer({});
    const FramePacer::Moment later(std::chrono::milliseconds(100));
    pacer.SkipDueFrames(later);
    EXPECT_EQ(pacer.TakeDueFrames(later), 0);
    // Frames 0 to 6 fall due within the 100 milliseconds, which leaves the seventh period as the
    // next.
    EXPECT_EQ(pacer.NextDue(), FramePacer::Moment(7 * FramePacer::PERIOD)) << "on the same grid";
    pacer.Restart(later);
    // Restarting makes a frame due at that very moment. On the old grid the next would come at
    // about 117 milliseconds, after the 108 asked for here.
    EXPECT_EQ(pacer.TakeDueFrames(later + FramePacer::PERIOD / 2), 1);
    EXPECT_EQ(pacer.NextDue(), later + FramePacer::PERIOD);
}

}  // namespace
}  // namespace Varnel
