#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/storage/xml.h"

namespace Varnel {

/// Makes trees of objects that are not active yet, from expanded XML or from other trees.
class ObjectBuilder {
public:
    static std::unique_ptr<SceneObject> Empty(std::string name);
    /// Settings that refer into `original`'s tree refer into the copy.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    /// Builds the objects and components of `node` below `root`. Their settings are read in a second step,
    /// when everything that they may refer to exists; `node` must last until then.
    ObjectBuilder(SceneObject& root, const XmlNode& node) { AddContents(root, node); }
    void ReadSettings() const;

private:
    class Copier;

    void AddContents(SceneObject& object, const XmlNode& node);
    void AddObject(SceneObject& parent, const XmlNode& node);
    void AddComponent(SceneObject& object, const XmlNode& node);

    std::vector<std::pair<Component*, const XmlNode*>> unread;
};

}  // namespace Varnel
