/*
 * Ties the keys of a track to one value in an object tree, either a property of the object itself,
 * such as "x", or a component's member, such as "Text.outline.color". Construction finds the
 * target, settles its kind, and keeps the value found then as the base for relative tracks. The
 * other methods choose by that kind. Numbers of whatever shape travel as four-part KeyNumbers, so
 * reading, sampling and writing share one form, while text and the active flag go through
 * WriteText.
 */
#include "platform/animation/property_binding.h"

#include <map>

namespace Varnel {
namespace {

constexpr float HALF_TURN = 180;

// One overload for each shape, with the unused parts zero: 7 becomes (7, 0, 0, 0).
KeyNumbers NumbersOf(int value) { return {value, 0, 0, 0}; }
KeyNumbers NumbersOf(float value) { return {value, 0, 0, 0}; }
KeyNumbers NumbersOf(Vec2 value) { return {value, 0, 0}; }
KeyNumbers NumbersOf(Vec3 value) { return {value, 0}; }
KeyNumbers NumbersOf(Color value) { return {value.r, value.g, value.b, value.a}; }
// Text has no numbers, but the constructor calls Read for a text member too, so the visit there
// needs an answer.
KeyNumbers NumbersOf(const std::string&) { return KeyNumbers(0); }

/// Splits "Text.outline.color" after "Text".
std::pair<std::string_view, std::string_view> SplitAtDot(std::string_view name) {
    // Both halves are views into `name`, whose text must outlive them.
    const size_t dot = name.find('.');
    // Without a dot the second half must be empty by choice: npos + 1 wraps to 0, which would give
    // the whole name again.
    return {name.substr(0, dot), dot == name.npos ? std::string_view() : name.substr(dot + 1)};
}

// Descends one record for each dot. For "outline.color" it finds "outline" in the owner, then
// looks for "color" in that record, at the address of the owner's outline. The result is empty
// when a part is unknown, or when a name goes on past a setting that is no record.
Bound<SettingInfo> FindNestedSetting(const TypeInfo& type, void* owner, std::string_view dottedName) {
    const auto [name, rest] = SplitAtDot(dottedName);
    const Bound<SettingInfo> setting = type.FindSetting(owner, name);
    if (!setting || rest.empty()) return setting;
    const auto record = setting.info->kind.record;
    return record ? FindNestedSetting(record(), setting.info->Address(setting.owner), rest) : Bound<SettingInfo>();
}

}  // namespace

PropertyBinding::PropertyBinding(const SceneObject& origin, const AnimatedProperty& property)
    : object(&Values::ResolvePath(property.path, origin)) {
    static const std::map<std::string_view, Kind> OWN_PROPERTIES{
        {"position", Kind::position}, {"x", Kind::x},         {"y", Kind::y},
        {"rotation", Kind::rotation}, {"scale", Kind::scale}, {"active", Kind::active}};
    if (const auto own = OWN_PROPERTIES.find(property.name); own != OWN_PROPERTIES.end()) {
        kind = own->second;
    } else {
        BindMember(property.name);
    }
    // Comes last, as Read depends on both the kind and the member.
    authored = Read();
}

void PropertyBinding::BindMember(std::string_view name) {
    const auto [typeName, memberName] = SplitAtDot(name);
    if (Component* component = object->GetByTypeName(typeName)) member = Member::Find(*component, memberName);
    // One error serves for a missing component and for a missing member.
    if (!member) throw DataError(fmt::format("'{}' has no property '{}'", object->Path(), name));

    // The type of the value held now decides the kind. A type not listed here leaves it at text,
    // which is set key by key and not interpolated.
    const Value value = member->Get();
    if (std::holds_alternative<int>(value)) kind = Kind::integer;
    if (std::holds_alternative<float>(value)) kind = Kind::number;
    if (std::holds_alternative<Vec2>(value)) kind = Kind::vector2;
    if (std::holds_alternative<Vec3>(value)) kind = Kind::vector3;
    if (std::holds_alternative<Color>(value)) kind = Kind::color;
}

// Short keys are allowed where Complete can fill in the rest: a position without z, a rotation
// about z alone, or one number for a uniform scale.
bool PropertyBinding::AcceptsWidth(int width) const {
    switch (kind) {
        case Kind::position:
        case Kind::vector3: return width == 2 || width == 3;
        case Kind::rotation: return width == 1 || width == 3;
        case Kind::scale: return width >= 1 && width <= 3;
        case Kind::vector2: return width == 2;
        case Kind::color: return width >= 3;
        default: return width == 1;
    }
}

void PropertyBinding::RequireFit(const Track& track) const {
    if (!Interpolates()) {
        if (track.isRelative) throw DataError("only numbers can be relative");
        return;
    }
    for (const Track::Key& key : track.keys) {
        if (!AcceptsWidth(key.width)) throw DataError(fmt::format("'{}' is no value for this property", key.text));
        // Complete judges a whole track by the width of its first key, so mixed widths would be
        // misread. Colours are exempt because it leaves three numbers or more as they are.
        if (kind != Kind::color && key.width != track.keys[0].width) {
            throw DataError("the keys of a track must have equally many numbers");
        }
    }
}

void PropertyBinding::RequireValidTexts(const Track& track, const AnimatedProperty& property) const {
    const auto [typeName, memberName] = SplitAtDot(property.name);
    if (kind == Kind::active || memberName == "enabled") {
        // The parsed values are dropped; the parsing is done for the error that a bad text raises.
        for (const Track::Key& key : track.keys) Parsed<bool>(key.text);
        return;
    }
    if (!member) return;
    const TypeInfo& type = object->GetByTypeName(typeName)->Description();
    // A type that cannot be created offers no spare to try the keys on, so they pass untested.
    if (!type.create) return;
    const std::unique_ptr<Component> spare = type.create();
    // The cast gives the start of the complete object, whatever base the pointer has, as settings
    // are found from an untyped owner address.
    const Bound<SettingInfo> setting = FindNestedSetting(type, dynamic_cast<void*>(spare.get()), memberName);
    if (!setting) throw DataError(fmt::format("'{}' cannot be written", property.name));
    for (const Track::Key& key : track.keys) {
        // Parses into the spare, so the component in the scene keeps its value.
        setting.info->kind.parse(setting.info->Address(setting.owner), key.text, *object);
    }
}

KeyNumbers PropertyBinding::Read() const {
    // With the target gone, the last known value is the one from construction.
    if (!object || (member && !member->Exists())) return authored;
    if (member) return std::visit([](const auto& value) { return NumbersOf(value); }, member->Get());
    switch (kind) {
        case Kind::x: return NumbersOf(object->LocalPosition().x);
        case Kind::y: return NumbersOf(object->LocalPosition().y);
        case Kind::rotation: return NumbersOf(EulerAngles(object->LocalRotation()));
        case Kind::scale: return NumbersOf(object->LocalScale());
        default: return NumbersOf(object->LocalPosition());
    }
}

// Needs a track with at least one key. A rotation of 90 becomes (0, 0, 90), a scale of 2 becomes
// (2, 2, 1), and a scale of 2 3 becomes (2, 3, 1).
KeyNumbers PropertyBinding::Complete(KeyNumbers numbers, const Track& track) const {
    const int width = track.keys[0].width;
    if (width >= 3) return numbers;
    if (kind == Kind::rotation) return {0, 0, numbers.x, 0};
    if (kind == Kind::scale) return {numbers.x, width == 1 ? numbers.x : numbers.y, 1, 0};
    // A relative track gets the authored z in Sample; adding it here as well would count it twice.
    if (!track.isRelative) numbers.z = authored.z;
    return numbers;
}

KeyNumbers PropertyBinding::Sample(const Track& track, float time) const {
    const KeyNumbers value = Complete(track.NumbersAt(time), track);
    if (!track.isRelative) return value;
    // Scales and colours are relative by factor, the rest by sum: an authored scale of 2 with a
    // key of 1.5 gives 3, an authored x of 10 with a key of 5 gives 15.
    return kind == Kind::scale || kind == Kind::color ? authored * value : authored + value;
}

KeyNumbers PropertyBinding::Difference(KeyNumbers from, KeyNumbers to) const {
    const KeyNumbers difference = to - from;
    // Wraps each angle into -180 up to but not including 180. From 350 to 10 the plain difference
    // is -340; adding 180 gives -160, the modulo 200, and taking 180 off again 20.
    return kind == Kind::rotation ? glm::mod(difference + HALF_TURN, 2 * HALF_TURN) - HALF_TURN : difference;
}

void PropertyBinding::Write(KeyNumbers value) const {
    if (!object || (member && !member->Exists())) return;
    // Read first, so that a track of x or y alone keeps the other coordinates as they are at this
    // moment.
    const Vec3 position = object->LocalPosition();
    switch (kind) {
        case Kind::position: return object->SetLocalPosition(Vec3(value));
        case Kind::x: return object->SetLocalPosition({value.x, position.y, position.z});
        case Kind::y: return object->SetLocalPosition({position.x, value.x, position.z});
        case Kind::rotation: return object->SetLocalRotation(Euler(Vec3(value)));
        case Kind::scale: return object->SetLocalScale(Vec3(value));
        case Kind::integer: return member->Set(RoundToInt(value.x));
        case Kind::number: return member->Set(value.x);
        case Kind::vector2: return member->Set(Vec2(value));
        case Kind::vector3: return member->Set(Vec3(value));
        case Kind::color: return member->Set(Color{value.r, value.g, value.b, value.a});
        case Kind::active:
        case Kind::text: return;
    }
}

void PropertyBinding::WriteText(const std::string& text) const {
    if (member) {
        if (member->Exists()) member->Set(text);
    } else if (object) {
        // Without a member, the property that takes text is the object's active flag.
        object->SetActive(Parsed<bool>(text));
    }
}

}  // namespace Varnel
