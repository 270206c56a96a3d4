#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/singleton.h"
#include "progression/save_code.h"

namespace Varnel::Game {

/// The names of the earned achievements, each once, in the order of their earning.
struct Achievements {
    static void Describe(Document<Achievements>& doc);
    static Achievements Default() { return {}; }

    std::vector<std::string> achieve;
};

/// The achievements that are stored on this machine. They are loaded at creation.
class AchieveLocal : public SingleDontDestroy<AchieveLocal> {
public:
    static constexpr std::string_view DATA_MAP = "/Data/achieve.xml";

    static void Describe(Type<AchieveLocal>& type);

    const Achievements& LoadAchievements();
    bool IsAchievementExist(std::string_view name) const;
    /// Saves even if the name was there. When that fails the answer is false, and the name stays in memory.
    bool SetAchieveAdded(const std::string& name);
    void RemoveAchieve(std::string_view name);

private:
    void OnCreate() override;

    /// Has no effect.
    bool viewFileInLog = false;
    SaveCode<Achievements> map{DATA_MAP};
};

}  // namespace Varnel::Game
