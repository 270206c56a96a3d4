#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/xml.h"

namespace Varnel {

/// Resolves the templates, parameters and overrides of docs/scenes.md, leaving only plain objects and components.
/// Every attribute keeps the place where it was written.
class TemplateExpander {
public:
    /// Both answer an element whose children are the objects at the top, and raise a DataError for a faulty file.
    XmlNode ExpandScene(std::string_view name);
    XmlNode ExpandTemplate(std::string_view name);

    /// Whether anything expanded so far is built on this template.
    bool IsNested(std::string_view name) const { return nested.contains(name); }

private:
    XmlNode ExpandObject(const XmlNode& node);
    /// The template's object, with the attributes of `user` as its arguments.
    XmlNode Instance(std::string_view name, const XmlNode& user);
    void Override(XmlNode& object, const XmlNode& overrides);
    void OverrideChild(XmlNode& object, const XmlNode& overrides);

    std::map<std::string, XmlNode, std::less<>> sources;
    std::set<std::string, std::less<>> nested;
    /// The templates being expanded, each inside the one before it.
    std::vector<std::string> chain;
};

}  // namespace Varnel
