/*
 * Lists which members of an object's components a leaf can name. ComponentsManager makes one group
 * for each component, keyed by class name, and the group walks the class and its bases, sorting
 * their members by the kind of leaf that suits them. Lookups afterwards change nothing.
 */
#include "ai/editor/components_manager.h"

#include <algorithm>

#include "ai/behavior_ai.h"

namespace Varnel::Game::Behavior {

GroupComponentMethods::GroupComponentMethods(const TypeInfo& type) {
    // Starts at the class itself, so in the lists by kind its own members come before those of its
    // bases.
    for (const TypeInfo* declarer = &type; declarer && declarer != &TypeOf<BehaviorAI>(); declarer = declarer->base) {
        FindActions(*declarer);
    }
    std::ranges::sort(allActions);
}

void GroupComponentMethods::FindActions(const TypeInfo& declarer) {
    const auto list = [this](Names& kind, std::string_view name) {
        kind.push_back(name);
        allActions.push_back(name);
    };
    for (const auto& readable : declarer.readables) {
        if (readable->isBool) list(allProperties, readable->name);
    }
    for (const auto& operation : declarer.operations) {
        // A leaf stores only the names of a member and a component, with no place for arguments.
        if (operation->parameterCount > 0 || operation->isMessageOnly) continue;
        switch (operation->returns) {
            case OperationInfo::Returns::nothing: list(allVoid, operation->name); break;
            case OperationInfo::Returns::boolean: list(allBool, operation->name); break;
            case OperationInfo::Returns::state: list(allEnumerators, operation->name); break;
            case OperationInfo::Returns::other: break;
        }
    }
}

ComponentsManager::ComponentsManager(const SceneObject& object) {
    for (const Ref<Component>& component : Behaviors::FindComponents(object)) {
        const TypeInfo& type = component->Description();
        // A false second means that the name is taken. Leaves name a component by class alone, so
        // two of one class could not be told apart.
        if (!groups.emplace(type.name, type).second) {
            throw DataError(fmt::format("\"{}\" has two components named {}", object.Path(), type.name));
        }
    }
}

std::vector<std::string> ComponentsManager::componentsNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : groups) names.push_back(name);
    return names;
}

const GroupComponentMethods* ComponentsManager::GetActionsFromComponent(std::string_view name) const {
    const auto group = groups.find(name);
    // The pointer is valid as long as this manager, since the map stays unchanged after
    // construction.
    return group == groups.end() ? nullptr : &group->second;
}

}  // namespace Varnel::Game::Behavior
