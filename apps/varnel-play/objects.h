#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

/// The scene's objects as scripts name them.
namespace Varnel::Play {

/// A path starts at the top of the scene; failing that, at any object of its first name, active ones first.
Ref<SceneObject> FindObject(std::string_view path);
/// Raises a DataError when there is none.
SceneObject& RequireObject(std::string_view path);
int CountActive(std::string_view name);
/// One indented line for `top` and for each object below it.
std::string DescribeTree(const SceneObject& top);

}  // namespace Varnel::Play
