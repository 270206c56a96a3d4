#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/storage/xml.h"

namespace Varnel {

/// Takes the one description of a record that is read from and written as XML:
///
///     static void Describe(Document<Level>& doc) {
///         doc.Root("level").Attribute("name", &Level::name).Element("coins", &Level::coins);
///     }
///
/// Members are written in the order described. On reading, names that are not described are ignored and a member that
/// is left out keeps its initial value. An empty optional and an empty std::string are left out when writing.
template <class T>
class Document {
public:
    /// Only for a record that is a whole document.
    Document& Root(std::string_view name) {
        root = name;
        return *this;
    }

    /// A value with Parse and ToText, or an optional one.
    template <class M>
    Document& Attribute(std::string_view name, M T::*member);
    /// One that has to pass `check`, which raises a DataError for a value that cannot be.
    template <class M>
    Document& Attribute(std::string_view name, M T::*member, std::type_identity_t<void (*)(M)> check);

    /// Such a value, a described record, a Vec2 or Vec3 (with the elements x, y and z), an optional of those, or a
    /// vector of them, which repeats the element.
    template <class M>
    Document& Element(std::string_view name, M T::*member);
    /// One that has to pass `check`, which raises a DataError for a value that cannot be.
    template <class M>
    Document& Element(std::string_view name, M T::*member, std::type_identity_t<void (*)(M)> check);

    /// Runs `finish` when the reading gets here, so described last once the rest of the record is read, with the
    /// element that it was read from: to check what no single member shows, by raising a DataError, or to note where a
    /// member was written. It writes nothing.
    Document& Finish(void (*finish)(const XmlNode& node, T& record)) {
        fields.push_back({finish, [](XmlNode&, const T&) {}});
        return *this;
    }

    static const Document& Get() {
        static const Document described = [] {
            Document document;
            T::Describe(document);
            return document;
        }();
        return described;
    }

    std::string_view RootName() const { return root; }

    void Read(const XmlNode& node, T& record) const {
        for (const Field& field : fields) field.read(node, record);
    }

    void Write(XmlNode& node, const T& record) const {
        for (const Field& field : fields) field.write(node, record);
    }

private:
    struct Field {
        std::function<void(const XmlNode&, T&)> read;
        std::function<void(XmlNode&, const T&)> write;
    };

    /// Has the last field's reading also pass `check`, where `written` finds what the member was read from.
    template <class M, class Written>
    void CheckLast(M T::*member, void (*check)(M), Written written);

    std::string_view root;
    std::vector<Field> fields;
};

template <class T>
concept DocumentRecord = requires(Document<T>& document) {
    T::Describe(document);
};

/// Raises a DataError, naming `file` and the line, when the text is not such a document.
template <DocumentRecord T>
T ReadDocument(std::string_view text, std::string_view file = "text") {
    const Document<T>& document = Document<T>::Get();
    const XmlNode root = ParseXml(text, file);
    if (root.name != document.RootName()) root.place.Fail("the root is not <" + std::string(document.RootName()) + ">");
    T record{};
    document.Read(root, record);
    return record;
}

template <DocumentRecord T>
std::string WriteDocument(const T& record) {
    const Document<T>& document = Document<T>::Get();
    XmlNode root;
    root.name = document.RootName();
    document.Write(root, record);
    return WriteXml(root);
}

namespace DocumentFields {

template <class V>
concept Vector = std::same_as<V, Vec2> || std::same_as<V, Vec3>;

inline constexpr std::string_view AXES[] = {"x", "y", "z"};

// A member is either a value or an optional one. Slot is where to read it to, and Present what there is to write.

template <class V>
V& Slot(V& member) {
    return member;
}
template <class V>
V& Slot(std::optional<V>& member) {
    return member.emplace(V{});
}

template <class V>
const V* Present(const V& member) {
    return &member;
}
template <class V>
const V* Present(const std::optional<V>& member) {
    return member ? &*member : nullptr;
}
inline const std::string* Present(const std::string& member) { return member.empty() ? nullptr : &member; }

template <class V>
void ReadContent(const XmlNode& node, V& value) {
    if constexpr (DocumentRecord<V>) {
        Document<V>::Get().Read(node, value);
    } else if constexpr (Vector<V>) {
        for (int axis = 0; axis < V::length(); ++axis) {
            if (const XmlNode* part = node.Child(AXES[axis])) ReadContent(*part, value[axis]);
        }
    } else {
        node.place.Blame([&] { Parse(node.text, value); });
    }
}

template <class V>
void WriteContent(XmlNode& node, const V& value) {
    if constexpr (DocumentRecord<V>) {
        Document<V>::Get().Write(node, value);
    } else if constexpr (Vector<V>) {
        for (int axis = 0; axis < V::length(); ++axis) WriteContent(node.Add(AXES[axis]), value[axis]);
    } else {
        node.text = ToText(value);
    }
}

template <class M>
void ReadElements(const XmlNode& parent, std::string_view name, M& member) {
    if (const XmlNode* node = parent.Child(name)) ReadContent(*node, Slot(member));
}
template <class V>
void ReadElements(const XmlNode& parent, std::string_view name, std::vector<V>& list) {
    list.clear();
    for (const XmlNode& node : parent.children) {
        if (node.name == name) ReadContent(node, list.emplace_back());
    }
}

template <class M>
void WriteElements(XmlNode& parent, std::string_view name, const M& member) {
    if (const auto* value = Present(member)) WriteContent(parent.Add(name), *value);
}
template <class V>
void WriteElements(XmlNode& parent, std::string_view name, const std::vector<V>& list) {
    for (const V& item : list) WriteContent(parent.Add(name), item);
}

}  // namespace DocumentFields

template <class T>
template <class M>
Document<T>& Document<T>::Attribute(std::string_view name, M T::*member) {
    const auto read = [=](const XmlNode& node, T& record) {
        const XmlAttribute* found = node.Attribute(name);
        if (found) found->place.Blame([&] { Parse(found->value, DocumentFields::Slot(record.*member)); });
    };
    const auto write = [=](XmlNode& node, const T& record) {
        if (const auto* value = DocumentFields::Present(record.*member)) node.Set(name, ToText(*value));
    };
    fields.push_back({read, write});
    return *this;
}

template <class T>
template <class M>
Document<T>& Document<T>::Attribute(std::string_view name, M T::*member, std::type_identity_t<void (*)(M)> check) {
    Attribute(name, member);
    CheckLast(member, check, [name](const XmlNode& node) { return node.Attribute(name); });
    return *this;
}

template <class T>
template <class M>
Document<T>& Document<T>::Element(std::string_view name, M T::*member) {
    const auto read = [=](const XmlNode& node, T& record) { DocumentFields::ReadElements(node, name, record.*member); };
    const auto write = [=](XmlNode& node, const T& record) {
        DocumentFields::WriteElements(node, name, record.*member);
    };
    fields.push_back({read, write});
    return *this;
}

template <class T>
template <class M>
Document<T>& Document<T>::Element(std::string_view name, M T::*member, std::type_identity_t<void (*)(M)> check) {
    Element(name, member);
    CheckLast(member, check, [name](const XmlNode& node) { return node.Child(name); });
    return *this;
}

template <class T>
template <class M, class Written>
void Document<T>::CheckLast(M T::*member, void (*check)(M), Written written) {
    Field& field = fields.back();
    field.read = [=, read = std::move(field.read)](const XmlNode& node, T& record) {
        read(node, record);
        if (const auto* found = written(node)) found->place.Blame([&] { check(record.*member); });
    };
}

}  // namespace Varnel
