#pragma once

#include <optional>
#include <string>

#include "platform/base/text.h"
#include "platform/scene/type_info.h"

namespace Varnel::Play {

/// Something about an object: PATH:x, :y, :z, :position, :active, :activeSelf, :exists, or :Component.member, which may
/// go on to a part of a vector or colour.
class Property {
public:
    /// Raises a DataError for another form or an unknown component.
    explicit Property(const std::string& text);

    /// None while the object or its component is missing. Raises a DataError for an unknown member.
    std::optional<Value> Get() const;
    void Set(const std::string& text) const;

private:
    VARNEL_MEMBER_ENUM(Kind, x, y, z, position, active, activeSelf, exists, member);

    /// A member, and the letter of the part that is meant, if one is.
    struct Target {
        Member member;
        std::optional<char> part;
    };

    Target FindTarget(Component& component) const;
    void SetMember(const SceneObject& object, const std::string& text) const;
    int Axis() const { return static_cast<int>(kind) - static_cast<int>(Kind::x); }

    std::string path;
    Kind kind = Kind::member;
    std::string componentName;
    std::string memberName;
};

}  // namespace Varnel::Play
