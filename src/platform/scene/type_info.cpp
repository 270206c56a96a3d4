/*
 * Finds described members by name and works on their values without knowing the C++ types. A
 * description travels with an untyped owner pointer, and each step to a base or into a record
 * converts that pointer too, because an address means something only to the description of its own
 * type. The values themselves are left to each setting's ValueKind. Member::Find searches once and
 * keeps the result, so that Get and Set go straight to the address.
 */
#include "platform/scene/type_info.h"

#include <map>

#include "platform/scene/component.h"

namespace Varnel {
namespace {

constexpr std::string_view ENABLED = "enabled";

template <class Info>
using Members = std::vector<std::unique_ptr<Info>> TypeInfo::*;

template <class Info>
Bound<Info> FindIn(const TypeInfo& type, Members<Info> members, void* owner, std::string_view name) {
    for (const auto& member : type.*members) {
        if (member->name == name) return {member.get(), owner};
    }
    // toBase can shift the address where a class has several bases, so the owner in the result
    // fits the class that declares the member, not the one the search began at.
    return type.base ? FindIn(*type.base, members, type.toBase(owner), name) : Bound<Info>();
}

// Built on first use, so that registrations run by static initialisers in other source files find
// it ready, whatever their order.
std::map<std::string_view, const TypeInfo*>& Registry() {
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

}  // namespace

std::string ValueText(const Value& value) {
    return std::visit([](const auto& held) { return ToText(held); }, value);
}

Bound<SettingInfo> TypeInfo::FindSetting(void* owner, std::string_view member) const {
    return FindIn(*this, &TypeInfo::settings, owner, member);
}

Bound<ReadableInfo> TypeInfo::FindReadable(void* owner, std::string_view member) const {
    return FindIn(*this, &TypeInfo::readables, owner, member);
}

Bound<OperationInfo> TypeInfo::FindOperation(void* owner, std::string_view member) const {
    return FindIn(*this, &TypeInfo::operations, owner, member);
}

void TypeInfo::Read(void* owner, const XmlNode& node, const SceneObject& origin) const {
    const auto settingAt = [&](const std::string& member, const XmlPlace& place) {
        const auto setting = FindSetting(owner, member);
        if (!setting) place.Fail(fmt::format("<{}> has no setting \"{}\"", node.name, member));
        return setting;
    };
    for (const XmlAttribute& attribute : node.attributes) {
        const auto setting = settingAt(attribute.name, attribute.place);
        attribute.place.Blame(
            [&] { setting.info->kind.parse(setting.info->Address(setting.owner), attribute.value, origin); });
    }
    // Children come after attributes, so a list given both ways keeps only its element's items. No
    // Blame is needed here, since `read` gets the whole node and FromXml uses the places inside
    // it.
    for (const XmlNode& child : node.children) {
        const auto setting = settingAt(child.name, child.place);
        setting.info->kind.read(setting.info->Address(setting.owner), child, origin);
    }
}

void TypeInfo::Copy(void* owner, const void* source, const Remap& remap) const {
    void* original = const_cast<void*>(source);
    for (const auto& setting : settings) setting->kind.copy(setting->Address(owner), setting->Address(original), remap);
    if (base) base->Copy(toBase(owner), toBase(original), remap);
}

void TypeInfo::ListNeeds(const void* owner, const SceneObject& origin, Needs& needs) const {
    void* held = const_cast<void*>(owner);
    for (const auto& setting : settings) setting->kind.listNeeds(setting->Address(held), origin, needs);
    if (base) base->ListNeeds(toBase(held), origin, needs);
}

void Types::Register(const TypeInfo& type) {
    // emplace leaves the first entry in place when a name is taken. Thrown from the static
    // initialiser of VARNEL_REGISTER, the error ends the program.
    if (!Registry().emplace(type.name, &type).second) {
        throw std::logic_error(fmt::format("two components are named {}", type.name));
    }
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Registry()) all.push_back(type);
    return all;
}

std::optional<Member> Member::Find(Component& component, std::string_view dottedName) {
    Member member;
    member.component = &component;
    // Leaves both `setting` and `readable` empty, which is how Get and Set recognise the enabled
    // flag.
    if (dottedName == ENABLED) return member;

    const TypeInfo* type = &component.Description();
    // The cast to void* yields the address of the whole object, which can differ from that of its
    // Component part.
    void* owner = dynamic_cast<void*>(&component);
    // "material.offset" has its dot at 8: the record "material" becomes the new type and owner,
    // nine characters go, and "offset" is left for the search below. Only settings can be stepped
    // through, not readables.
    for (size_t dot = 0; (dot = dottedName.find('.')) != dottedName.npos; dottedName.remove_prefix(dot + 1)) {
        const auto record = type->FindSetting(owner, dottedName.substr(0, dot));
        if (!record || !record.info->kind.record) return std::nullopt;
        type = &record.info->kind.record();
        owner = record.info->Address(record.owner);
    }
    member.setting = type->FindSetting(owner, dottedName);
    member.readable = type->FindReadable(owner, dottedName);
    return member.setting || member.readable ? std::optional(member) : std::nullopt;
}

Value Member::Get() const {
    const Component& target = *component;
    // Where a setting and a readable share a name, reading prefers the readable and Set the
    // setting.
    if (readable) return readable.info->Get(readable.owner);
    if (setting) return setting.info->kind.get(setting.info->Address(setting.owner));
    return target.IsEnabled();
}

void Member::Set(const Value& value) const {
    Component& target = *component;
    if (setting) {
        setting.info->kind.set(setting.info->Address(setting.owner), value, target.Object());
        // Reached only when the new value was accepted, as a failed conversion throws before it.
        target.OnSettingChanged();
    } else if (readable) {
        throw DataError(fmt::format("\"{}\" can only be read", readable.info->name));
    } else {
        target.SetEnabled(Parsed<bool>(ValueText(value)));
    }
}

}  // namespace Varnel
