#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/storage/document.h"

/// The records of a device description, such as data/devices/devices.xml. They are values: a copy shares nothing.
namespace Varnel::Controllers::Xml {

/// `left` and `right` are the shoulder buttons.
template <class Value>
struct Buttons {
    Value a{}, b{}, x{}, y{}, left{}, right{}, start{}, back{};
};

struct Keyboard {
    struct ButtonKeys : Buttons<Key> {
        static void Describe(Document<ButtonKeys>& doc);
    };
    struct Triggers {
        static void Describe(Document<Triggers>& doc);

        Key left{}, right{};
    };
    struct DPad {
        static void Describe(Document<DPad>& doc);

        Key left{}, right{}, up{}, down{};
    };

    static void Describe(Document<Keyboard>& doc);

    ButtonKeys buttons;
    Triggers triggers;
    DPad dPad;
};

/// A pad's layout. Members that start with k name a key, in which "{0}" stands for the pad's number; the others hold
/// the number of a button or an axis. The invert flags are read but not applied.
struct Control {
    struct ButtonInputs : Buttons<std::string> {
        static void Describe(Document<ButtonInputs>& doc);

        std::string kA, kB, kX, kY, kLeft, kRight, kStart, kBack;
    };
    struct Triggers {
        static void Describe(Document<Triggers>& doc);

        /// Axes, keys and buttons.
        std::string left, right, kLeft, kRight, bLeft, bRight;
    };
    struct DPad {
        static void Describe(Document<DPad>& doc);

        /// Axes, buttons and keys.
        std::string vertical, horizontal, left, right, up, down, kLeft, kRight, kUp, kDown;
        bool invertHorizontal = false, invertVertical = false;
    };
    struct Sticks {
        static void Describe(Document<Sticks>& doc);

        /// The left stick reads the X and Y axes, whatever is named here.
        std::string leftHorizontal, leftVertical, rightHorizontal, rightVertical;
        bool invertLeftHorizontal = false, invertLeftVertical = false;
        bool invertRightHorizontal = false, invertRightVertical = false;
    };

    static void Describe(Document<Control>& doc);

    /// A pad needs all four.
    std::optional<ButtonInputs> buttons;
    std::optional<Triggers> triggers;
    std::optional<DPad> dPad;
    std::optional<Sticks> sticks;
};

struct DeviceType {
    VARNEL_MEMBER_ENUM(Types, windows = 1, linux = 2, macos = 3, ios = 4, android = 5, all = 5);

    static void Describe(Document<DeviceType>& doc);

    std::optional<Types> Type;
    /// Fragments of the names of the pads that this type serves.
    std::vector<std::string> id;
    Control control;
};

struct Pad {
    static void Describe(Document<Pad>& doc);

    std::string name;
    std::vector<DeviceType> types;
};

struct Devices {
    static void Describe(Document<Devices>& doc);

    std::optional<Keyboard> keyboard;
    std::vector<Pad> pads;
};

}  // namespace Varnel::Controllers::Xml
