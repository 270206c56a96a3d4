/*
 * Builds the small world shared by the weapon tests: a pool filled with shots and effects, a
 * shooter at the origin and whatever targets a test adds. BodyAt writes the markup of a target,
 * Enter loads it all, Launch pulls a shot from the pool and CountActive looks among the pool's
 * children for copies in use.
 */
#include "weapons_test.h"

#include <algorithm>

#include "core/pool/pool_manager.h"

namespace Varnel::Game {

// Lets the markup below create the component by writing <Body/>.
VARNEL_REGISTER(Body);

std::string WeaponsTest::BodyAt(std::string_view name, Vec2 position, std::string_view layer, bool isTrigger) {
    return fmt::format(R"(<object name="{0}" position="{1}" layer="{2}" tag="{2}">
                            <BoxCollider isTrigger="{3}"/><Body/>
                          </object>)",
                       name, ToText(position), layer, isTrigger);
}

void WeaponsTest::Enter(const std::string& objects, const std::string& carried) {
    // The pickups belong to the player's code, so the packaged list cannot be used here.
    std::string items;
    // Shots and the effects they leave behind are listed together; a test with another shot needs
    // both here.
    for (const char* name : {"slug",
                             "light_bullet",
                             "violet_bolt",
                             "saw_blade",
                             "laser",
                             "enemy_bolt",
                             "enemy_rocket",
                             "enemy_energy_ball",
                             "enemy_barrel",
                             "enemy_bomb",
                             "enemy_flak",
                             "shells/small",
                             "effects/hit",
                             "effects/grind",
                             "effects/ricochet",
                             "effects/violet_hit",
                             "effects/enemy_hit",
                             "effects/fizzle",
                             "effects/enemy_blast",
                             "effects/smoke_trail"}) {
        items += fmt::format(R"(<item prefab="shots/{}"/>)", name);
    }
    // The list is appended to that of pool/effects, not put in its place. What is carried becomes
    // the shooter's children, while objects stand beside it.
    Load(fmt::format(R"(<object name="pool">
                          <use template="pool/effects"/><PoolManager><items append="true">{}</items></PoolManager>
                        </object>
                        <object name="shooter" layer="Player"><BoxCollider/><Body/>{}</object>{})",
                     items, carried, objects));
    Frames(5);
}

// Call Enter first, and name a shot that has a BulletBase, as the result is dereferenced
// unchecked. Shooter and direction are set before the next frame runs.
BulletBase& WeaponsTest::Launch(std::string_view shot, Vec2 from) {
    const Template prefab = Template::Named(fmt::format("shots/{}", shot));
    BulletBase& bullet = *PoolManager::Instance()->Pull(prefab, Vec3(from, 0))->Get<BulletBase>();
    bullet.WhoShoot = &At("shooter");
    bullet.SetRotateToDirectionMove({1, 0, 0});
    return bullet;
}

// Matches the copy's own name exactly, such as "shot_slug" for "slug". Idle copies and objects
// placed outside the pool are not counted.
int WeaponsTest::CountActive(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(At("pool").Children(), [name](const Ref<SceneObject>& copy) {
        return copy->IsActive() && copy->Name() == name;
    }));
}

}  // namespace Varnel::Game
