#pragma once

#include <algorithm>
#include <regex>
#include <vector>

#include "platform/scene/component.h"

namespace Varnel::Game {

/// The direct children with `pattern` somewhere in their name, or their components of type T where they have one.
template <class T = SceneObject>
std::vector<Ref<T>> ChildrenMatching(const SceneObject& parent, const char* pattern) {
    const std::regex expression(pattern);
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& child : parent.Children()) {
        const Ref<T> part = child->Get<T>();
        if (part && std::regex_search(child->Name(), expression)) found.push_back(part);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> SortedByName(std::vector<Ref<T>> components) {
    std::ranges::stable_sort(components, {}, [](const Ref<T>& component) { return component->Object().Name(); });
    return components;
}

/// The children named `first`, `first` + 1 and so on, for as many numbers as there are children.
/// A missing number is skipped.
std::vector<Ref<SceneObject>> NumberedChildren(const SceneObject& parent, int first);
/// The children named "1", "2"... up to the first missing number.
std::vector<Ref<SceneObject>> ConsecutiveChildren(const SceneObject& parent);
/// Shows the child named by `number`, if there is one, and hides the others.
void ShowOnlyChild(const SceneObject& parent, int number);

}  // namespace Varnel::Game
