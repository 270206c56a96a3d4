#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/audio/sound_file.h"
#include "platform/render/drawing/image_library.h"
#include "platform/render/render_system.h"
#include "platform/scene/bound_event.h"
#include "platform/storage/package.h"
#include "platform/storage/text_asset.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

/// Names what it may bring into play in the kinds of setting that there are: a template, a text, calls, a list of
/// records and an image that it hands to a renderer of its own making.
class Stock : public Component {
public:
    struct Kit {
        static void Describe(Type<Kit>& type) { type.Setting("sound", &Kit::sound); }

        Sound sound;
    };

    static void Describe(Type<Stock>& type) {
        type.Setting("spawn", &Stock::spawn)
            .Setting("notes", &Stock::notes)
            .Setting("onUse", &Stock::onUse)
            .Setting("kits", &Stock::kits)
            .Setting("look", &Stock::look);
    }

    Template spawn;
    TextAsset notes;
    BoundEvent onUse;
    std::vector<Kit> kits;
    Texture look;
};
VARNEL_REGISTER(Stock);

class NeedsTest : public EngineTest {
protected:
    NeedsTest() : folder(userFolder / "packaged") {
        // Only reached through two templates, a call and a record.
        AddFile("templates/needs/outer.xml", R"xml(<object name="outer"><AudioSource/>
            <Stock spawn="needs/inner" onUse=":AudioSource.PlayOneShot(needs/beep)"/></object>)xml");
        AddFile("templates/needs/inner.xml", R"(<object name="inner">
            <Stock notes="notes/inner.xml"><kits><item sound="needs/clang"/></kits></Stock></object>)");
        Write("notes/inner.xml", "<notes/>");
        WriteSound("sounds/needs/beep.wav");
        WriteSound("sounds/needs/clang.wav");
        Package::Current().AddFolder(folder);
    }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    void WriteSound(const std::string& name) const {
        std::filesystem::create_directories((folder / name).parent_path());
        SoundFile::CreateWav(folder / name, 44100, 1).Write(std::vector<int16_t>(4410, 1000));
    }

    const std::filesystem::path folder;
};

TEST_F(NeedsTest, WhatTheSettingsReachIsReadAsTheSceneLoadsAndLetGoWhenAnotherNeedsItNot) {
    Load(R"(<object name="a"><Stock spawn="needs/outer"/></object>)");
    Frames(1);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(Package::Current().Read("notes/inner.xml"), "<notes/>");
    for (const char* name : {"needs/beep", "needs/clang"}) {
        EXPECT_NEAR(AudioSystem::Current().Find(name).Length(), 0.1f, 1e-4f) << name;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    Load(R"(<object name="b"><Stock/></object>)", "other");
    Frames(1);
    EXPECT_THROW(Package::Current().Read("notes/inner.xml"), DataError);
}

TEST_F(NeedsTest, AnImageThatASettingNamesIsDecodedWithTheScene) {
    Load(R"(<object name="a" active="false"><Stock look="ui/logo"/></object>)");
    RenderSystem& render = RenderSystem::Current();
    render.PrepareScene();
    // The pictures decode on threads of their own in milliseconds. The bound, two minutes at the least, only ends a
    // decoding that never finishes: no busy machine comes near it.
    for (int wait = 0; wait < 12'000 && !render.IsSceneReady(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ImageLibrary::Current().ImageNamed("ui/logo")->IsReady());
}

TEST_F(NeedsTest, AnImageWhoseNameHoldsAMarkIsDecodedAsItselfAndNotAsASpriteOfAnother) {
    // "pair" has a sprite "1" of its own, and "lone" is no image at all.
    const Bitmap pixels(4, 4);
    std::filesystem::create_directories(folder / "art/needs");
    for (const char* name : {"pair", "pair#1", "lone#1"}) pixels.Save(folder / fmt::format("art/needs/{}.png", name));
    Write("art/needs/pair.xml", R"(<sprites><view id="1" viewBox="0 0 2 2"/></sprites>)");
    Package::Current().AddFolder(folder);
    for (const char* look : {"needs/pair#1", "needs/lone#1"}) {
        SCOPED_TRACE(look);
        Load(fmt::format(R"(<object name="a" active="false"><Stock look="{}"/></object>)", look));
        RenderSystem& render = RenderSystem::Current();
        EXPECT_NO_THROW(render.PrepareScene());
        // As above, the bound only ends a decoding that never finishes.
        for (int wait = 0; wait < 12'000 && !render.IsSceneReady(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(ImageLibrary::Current().ImageNamed(look)->IsReady());
        EXPECT_FALSE(ImageLibrary::Current().ImageNamed("needs/pair")->IsReady());
    }
}

}  // namespace
}  // namespace Varnel
