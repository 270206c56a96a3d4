/*
 * Keeps the earned names in a document in memory and writes it out after each addition or removal.
 * Until a document is loaded, nothing counts as earned and changes are ignored.
 */
#include "progression/achievements/achieve_local.h"

#include <algorithm>

namespace Varnel::Game {

VARNEL_REGISTER(AchieveLocal);

void Achievements::Describe(Document<Achievements>& doc) {
    doc.Root("achievements").Element("achieve", &Achievements::achieve);
}

void AchieveLocal::Describe(Type<AchieveLocal>& type) {
    type.Setting("viewFileInLog", &AchieveLocal::viewFileInLog).Readable("count", [](const AchieveLocal& local) {
        return local.map.document ? static_cast<int>(local.map.document->achieve.size()) : 0;
    });
}

const Achievements& AchieveLocal::LoadAchievements() {
    // Drops the document in memory first, along with any names that could not be saved.
    map.document.reset();
    return map.Open();
}

bool AchieveLocal::IsAchievementExist(std::string_view name) const {
    return map.document && std::ranges::count(map.document->achieve, name) > 0;
}

bool AchieveLocal::SetAchieveAdded(const std::string& name) {
    if (!map.document) return false;
    if (!IsAchievementExist(name)) map.document->achieve.push_back(name);
    return map.Save();
}

void AchieveLocal::RemoveAchieve(std::string_view name) {
    if (!map.document) return;
    std::vector<std::string>& names = map.document->achieve;
    // Removing one entry is enough, since SetAchieveAdded adds no name twice.
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
    map.Save();
}

void AchieveLocal::OnCreate() {
    SingleDontDestroy::OnCreate();
    // An instance that the base call has destroyed must not load.
    if (!IsDestroyed()) LoadAchievements();
}

}  // namespace Varnel::Game
