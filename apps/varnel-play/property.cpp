/*
 * Reads and writes a piece of a scene object that a script names by text. The constructor splits
 * the text once and rejects a malformed one, while Get and Set look the object up anew on each
 * call, so a Property may be made before its object exists. Members go through FindTarget, which
 * settles whether the whole member or one lettered part of it is meant, and PartOf then reaches
 * into the value.
 */
#include "property.h"

#include <fmt/format.h>

#include "objects.h"
#include "platform/scene/component.h"

namespace Varnel::Play {
namespace {

// Returns a reference into the given value, so a caller can read or overwrite the part in place;
// it is valid just as long as that value.
float& PartOf(Value& value, char letter) {
    // A letter outside xyz gives npos, which fails both axis tests and leaves the letter to the
    // colour. The letter z gives 2, which a Vec2 refuses.
    const size_t axis = std::string_view("xyz").find(letter);
    if (auto* vector = std::get_if<Vec2>(&value); vector && axis < 2) return (*vector)[axis];
    if (auto* vector = std::get_if<Vec3>(&value); vector && axis < 3) return (*vector)[axis];
    if (auto* color = std::get_if<Color>(&value)) {
        switch (letter) {
            case 'r': return color->r;
            case 'g': return color->g;
            case 'b': return color->b;
            case 'a': return color->a;
        }
    }
    throw DataError(fmt::format("\"{}\" has no part {}", ValueText(value), letter));
}

}  // namespace

Property::Property(const std::string& text) {
    // The last colon ends the path, so the path may contain colons, and dots before that colon are
    // ignored. "Hero:Body.speed.x" gives the path "Hero", the component "Body" and the member
    // "speed.x".
    const size_t colon = text.rfind(':');
    const size_t dot = text.find('.', colon);
    if (colon != text.npos && dot != text.npos) {
        componentName = text.substr(colon + 1, dot - colon - 1);
        memberName = text.substr(dot + 1);
        if (!Types::Find(componentName)) throw DataError(fmt::format("there is no component \"{}\"", componentName));
    } else if (colon == text.npos || !TryParse(text.substr(colon + 1), kind) || kind == Kind::member) {
        throw DataError(fmt::format("\"{}\" is none of PATH:x, :y, :position, :active and :Component.member", text));
    }
    path = text.substr(0, colon);
}

std::optional<Value> Property::Get() const {
    const Ref<SceneObject> object = FindObject(path);
    // Has to come before the null test below, so that a missing object reads as false and not as
    // none.
    if (kind == Kind::exists) return object.Get() != nullptr;
    if (!object) return std::nullopt;
    if (kind == Kind::active) return object->IsActive();
    if (kind == Kind::activeSelf) return object->IsActiveSelf();
    if (kind == Kind::position) return object->Position();
    // Just x, y and z are left here, for which Axis gives 0, 1 and 2.
    if (kind != Kind::member) return object->Position()[Axis()];

    const Ref<Component> component = object->GetByTypeName(componentName);
    if (!component) return std::nullopt;
    const Target target = FindTarget(*component);
    Value value = target.member.Get();
    return target.part ? Value(PartOf(value, *target.part)) : value;
}

void Property::Set(const std::string& text) const {
    SceneObject& object = RequireObject(path);
    switch (kind) {
        case Kind::exists: throw DataError("\"exists\" can only be read");
        case Kind::active:
        case Kind::activeSelf: object.SetActive(Parsed<bool>(text)); break;
        case Kind::member: SetMember(object, text); break;
        case Kind::position: {
            // The object keeps its own depth, also when it is given another object's whole position.
            Vec3 position = Parsed<Vec3>(text);
            position.z = object.Position().z;
            object.SetPosition(position);
            break;
        }
        default:
            Vec3 position = object.Position();
            // One axis changes and the others keep their values. Unlike a whole position, z given
            // by itself does move the depth.
            position[Axis()] = Parsed<float>(text);
            object.SetPosition(position);
    }
}

void Property::SetMember(const SceneObject& object, const std::string& text) const {
    const Ref<Component> component = object.GetByTypeName(componentName);
    if (!component) throw DataError(fmt::format("\"{}\" has no {}", object.Path(), componentName));
    const Target target = FindTarget(*component);
    // A part is read, changed and written back as a whole value, so that the other parts survive.
    // A whole member is handed the text as it stands.
    Value value = target.part ? target.member.Get() : text;
    if (target.part) PartOf(value, *target.part) = Parsed<float>(text);
    target.member.Set(value);
}

Property::Target Property::FindTarget(Component& component) const {
    // The full name is tried first, so a member that has a dot in its own name wins over a part.
    if (const auto whole = Member::Find(component, memberName)) return {*whole, std::nullopt};
    // Accepts exactly one letter after the last dot: "tint.r" has its dot at 4 and a size of 6, so
    // it means part r of "tint", while "tint.rg" fails.
    if (const size_t dot = memberName.rfind('.'); dot != memberName.npos && dot + 2 == memberName.size()) {
        if (const auto owner = Member::Find(component, memberName.substr(0, dot))) return {*owner, memberName.back()};
    }
    throw DataError(fmt::format("{} describes no member \"{}\"", componentName, memberName));
}

}  // namespace Varnel::Play
