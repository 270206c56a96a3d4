#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game::Behavior {

/// The members of one component class that a leaf can be bound to, by kind of leaf.
/// A member that a class and its base both describe is listed twice.
struct GroupComponentMethods {
    using Names = std::vector<std::string_view>;

    explicit GroupComponentMethods(const TypeInfo& type);

    Names allVoid;
    Names allBool;
    Names allEnumerators;
    Names allProperties;
    /// All of them, sorted.
    Names allActions;

private:
    void FindActions(const TypeInfo& declarer);
};

/// The catalogue of what the components of one object offer to a tree.
class ComponentsManager {
public:
    /// Raises a DataError when two components have the same class name.
    explicit ComponentsManager(const SceneObject& object);

    /// Sorted.
    std::vector<std::string> componentsNames() const;
    /// Null for a name that is not listed.
    const GroupComponentMethods* GetActionsFromComponent(std::string_view name) const;

private:
    std::map<std::string, GroupComponentMethods, std::less<>> groups;
};

}  // namespace Varnel::Game::Behavior
