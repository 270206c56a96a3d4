#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnel {

/// A document of one shape, large in one way: many attributes, many elements, deep nesting, long text...
struct XmlFlood {
    std::string_view shape;
    std::string text;
    /// A piece of the error that reading it has to raise; empty for one that reads.
    std::string_view failure;
};

/// One document of about `bytes` for each shape that a reader could be slow on, each under the root `root`. `item` is
/// the name of an element that the document's record lists.
std::vector<XmlFlood> XmlFloods(std::string_view root, std::string_view item, size_t bytes);

}  // namespace Varnel
