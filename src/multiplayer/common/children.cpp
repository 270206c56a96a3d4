/*
 * Finds children by names that are plain numbers, so their order in the scene does not matter.
 */
#include "multiplayer/common/children.h"

namespace Varnel::Game {

std::vector<Ref<SceneObject>> NumberedChildren(const SceneObject& parent, int first) {
    std::vector<Ref<SceneObject>> found;
    // With `first` 3 and four children, the names "3" to "6" are tried; a child named "7" is not
    // found.
    for (int number = first; number < first + parent.ChildCount(); ++number) {
        if (const auto child = parent.Find(ToText(number))) found.push_back(child);
    }
    return found;
}

std::vector<Ref<SceneObject>> ConsecutiveChildren(const SceneObject& parent) {
    std::vector<Ref<SceneObject>> found;
    for (int number = 1; const auto child = parent.Find(ToText(number)); ++number) found.push_back(child);
    return found;
}

void ShowOnlyChild(const SceneObject& parent, int number) {
    const std::string name = ToText(number);
    for (const Ref<SceneObject>& child : parent.Children()) child->SetActive(child->Name() == name);
}

}  // namespace Varnel::Game
