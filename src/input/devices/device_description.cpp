/*
 * Ties the names in a device description to the fields of the records. Each record describes its
 * own attributes and child elements, and the nesting runs from Devices through the keyboard or the
 * pads and their types down to the single groups of inputs. The quoted names are the document's
 * vocabulary, so changing one changes which documents can be read, while a field can be renamed
 * freely.
 */
#include "input/devices/device_description.h"

namespace Varnel::Controllers::Xml {

namespace {

// Shares the eight button names between the keyboard, where Value is Key, and the pads, where it
// is a string. Value is spelled out because the fields belong to the base Buttons, so a pointer to
// one does not have Record in its type.
template <class Value, class Record>
void DescribeButtons(Document<Record>& doc) {
    doc.template Attribute<Value>("a", &Record::a)
        .template Attribute<Value>("b", &Record::b)
        .template Attribute<Value>("x", &Record::x)
        .template Attribute<Value>("y", &Record::y)
        .template Attribute<Value>("left", &Record::left)
        .template Attribute<Value>("right", &Record::right)
        .template Attribute<Value>("start", &Record::start)
        .template Attribute<Value>("back", &Record::back);
}

}  // namespace

void Keyboard::ButtonKeys::Describe(Document<ButtonKeys>& doc) { DescribeButtons<Key>(doc); }

void Keyboard::Triggers::Describe(Document<Triggers>& doc) {
    doc.Attribute("left", &Triggers::left).Attribute("right", &Triggers::right);
}

void Keyboard::DPad::Describe(Document<DPad>& doc) {
    doc.Attribute("left", &DPad::left)
        .Attribute("right", &DPad::right)
        .Attribute("up", &DPad::up)
        .Attribute("down", &DPad::down);
}

// These groups are plain members, so the record cannot tell a missing group from one left at its
// defaults.
void Keyboard::Describe(Document<Keyboard>& doc) {
    doc.Element("buttons", &Keyboard::buttons)
        .Element("triggers", &Keyboard::triggers)
        .Element("dPad", &Keyboard::dPad);
}

// Each button has two forms: "a" holds a button number and "kA" a key name. ControlPad prefers the
// key when both are present.
void Control::ButtonInputs::Describe(Document<ButtonInputs>& doc) {
    DescribeButtons<std::string>(doc);
    doc.Attribute("kA", &ButtonInputs::kA)
        .Attribute("kB", &ButtonInputs::kB)
        .Attribute("kX", &ButtonInputs::kX)
        .Attribute("kY", &ButtonInputs::kY)
        .Attribute("kLeft", &ButtonInputs::kLeft)
        .Attribute("kRight", &ButtonInputs::kRight)
        .Attribute("kStart", &ButtonInputs::kStart)
        .Attribute("kBack", &ButtonInputs::kBack);
}

// Here "left" and "right" are axis numbers, unlike in the buttons and dPad groups, where the same
// names hold button numbers. The button numbers are in "bLeft" and "bRight".
void Control::Triggers::Describe(Document<Triggers>& doc) {
    doc.Attribute("left", &Triggers::left)
        .Attribute("right", &Triggers::right)
        .Attribute("kLeft", &Triggers::kLeft)
        .Attribute("kRight", &Triggers::kRight)
        .Attribute("bLeft", &Triggers::bLeft)
        .Attribute("bRight", &Triggers::bRight);
}

// One axis covers two directions, so "horizontal" serves both left and right. ControlPad turns to
// it only for a direction with neither a key nor a button.
void Control::DPad::Describe(Document<DPad>& doc) {
    doc.Attribute("vertical", &DPad::vertical)
        .Attribute("horizontal", &DPad::horizontal)
        .Attribute("left", &DPad::left)
        .Attribute("right", &DPad::right)
        .Attribute("up", &DPad::up)
        .Attribute("down", &DPad::down)
        .Attribute("kLeft", &DPad::kLeft)
        .Attribute("kRight", &DPad::kRight)
        .Attribute("kUp", &DPad::kUp)
        .Attribute("kDown", &DPad::kDown)
        .Attribute("invertHorizontal", &DPad::invertHorizontal)
        .Attribute("invertVertical", &DPad::invertVertical);
}

void Control::Sticks::Describe(Document<Sticks>& doc) {
    doc.Attribute("leftHorizontal", &Sticks::leftHorizontal)
        .Attribute("leftVertical", &Sticks::leftVertical)
        .Attribute("rightHorizontal", &Sticks::rightHorizontal)
        .Attribute("rightVertical", &Sticks::rightVertical)
        .Attribute("invertLeftHorizontal", &Sticks::invertLeftHorizontal)
        .Attribute("invertLeftVertical", &Sticks::invertLeftVertical)
        .Attribute("invertRightHorizontal", &Sticks::invertRightHorizontal)
        .Attribute("invertRightVertical", &Sticks::invertRightVertical);
}

// The groups are optional so that ControlPad can notice a missing one and refuse this type alone,
// leaving the document's other types usable.
void Control::Describe(Document<Control>& doc) {
    doc.Element("buttons", &Control::buttons)
        .Element("triggers", &Control::triggers)
        .Element("dPad", &Control::dPad)
        .Element("sticks", &Control::sticks);
}

// The "system" attribute fills Type. Since `android` and `all` share the value 5, code that
// compares Type with `all` accepts both.
void DeviceType::Describe(Document<DeviceType>& doc) {
    doc.Attribute("system", &DeviceType::Type).Element("id", &DeviceType::id).Element("control", &DeviceType::control);
}

// The order of the types matters: InputControl looks at the first one it keeps to decide whether
// the pad supplies the default.
void Pad::Describe(Document<Pad>& doc) { doc.Attribute("name", &Pad::name).Element("type", &Pad::types); }

// Only this record names a root element, being the one that ReadDocument is asked for; the others
// are reached as its descendants.
void Devices::Describe(Document<Devices>& doc) {
    doc.Root("devices").Element("keyboard", &Devices::keyboard).Element("pad", &Devices::pads);
}

}  // namespace Varnel::Controllers::Xml
