#pragma once

#include <functional>
#include <string>

#include "platform/input/input.h"
#include "player/guy/guy.h"
#include "player/services/crates.h"
#include "support/engine_test.h"

namespace Varnel::Game {

/// A unit that counts its hits.
class Dummy : public UnitBase, public IGearProof {
public:
    static void Describe(Type<Dummy>& type) { type.Base<UnitBase>().Setting("isProof", &Dummy::isProof); }

    void OnHit(const OptionalHit& hit) override { hits.push_back(*hit); }
    bool IsShoeProof() const override { return isProof; }
    bool IsHelmetProof() const override { return isProof; }

    std::vector<HitMessage> hits;
    bool isProof = false;
};

class StandInJetCrate : public Component, public IJetPackCrate {
public:
    Supply JetPackSupply() const override { return supply; }
    Vec2 CratePosition() const override { return Position(); }
    void OnTrigger(Collider& player, int fuelCount) override;
    void OnCloseAgain() override { ++closings; }

    Supply supply{3, false, Template::Named("crew/effects/jet_smoke"), Template::Named("crew/effects/spent_jetpack")};
    int closings = 0;
};

class StandInTeleport : public Component, public ITeleport, public ILevelExit {
public:
    SideDirect FadeGuyDirect() const override { return SideDirect::left; }
    bool IsEnteredByKeyUp() const override { return false; }
    Vec2 GuyTeleportPosition() const override { return Position(); }
    SideDirect GuyDirectAfter() const override { return SideDirect::left; }
};

/// The packaged crew member, facing right at x = 0 on a floor whose top is y = 0, and steered by the first keyboard
/// set.
class CrewTest : public EngineTest {
protected:
    static constexpr float STANDING_Y = 0.69f;
    static constexpr Key JUMP = Key::Space, FIRE = Key::X, THROW = Key::C;

    /// A box of ground between those corners.
    static std::string Ground(Vec2 min, Vec2 max, std::string_view layer = "Ground");
    static std::string DummyAt(Vec2 position, std::string_view layer, bool isProof = false);

    /// Loads the room with these objects added, and waits until the player stands idle.
    void Enter(const std::string& objects = "", const std::string& floor = Ground({-50, -1}, {50, 0}));
    static Guy& Player() { return At<Guy>("Guy"); }
    static Vec2 Place() { return At("Guy").Position(); }
    static std::string Read(Component& component, std::string_view readable);
    static std::string StateOf(Component& component) { return Read(component, "state"); }

    static void Hold(Key key);
    static void Release(Key key);
    void Press(Key key);
    /// Runs frames until the condition holds, and answers whether it did in time.
    bool Until(const std::function<bool()>& condition, float seconds = 3);
    bool UntilState(std::string_view state, float seconds = 3);
    /// Runs until the player has left the ground and is back on it, and answers how high its soles came.
    float Flight();
    static StandInJetCrate& GiveJetPack();
};

}  // namespace Varnel::Game
