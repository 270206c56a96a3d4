/*
 * Picks a number layout for a pad by looking for known fragments in its reported name, then builds
 * the pad through ControlBase::Make. Each platform class has its own fragment lists and a default
 * for names it doesn't know. Pads whose d-pad is made of buttons also get a flag that redirects
 * their d-pad queries, and on ControlMac the trigger queries, away from the axes.
 */
#include "input/pads/pad_models.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace Varnel::Game {

namespace {

// clang-format off
//                                   A   B   X   Y   L   R   Start Back  triggers  d-pad   right stick
constexpr PadLayout ANDROID_DEFAULT{{0,  1,  2,  3,  4,  5,  10,   11},  {13, 12}, {5, 6}, {3, 4}};
// Differs from the default only in its axes: the left trigger of pad 1 is "1 12th axis" here and
// "1 13th axis" there.
constexpr PadLayout ANDROID_STEEL  {{0,  1,  2,  3,  4,  5,  10,   11},  {12, 11}, {5, 6}, {4, 5}};
constexpr PadLayout DESKTOP_DEFAULT{{0,  1,  2,  3,  4,  5,  7,    8},   {9,  10}, {6, 7}, {4, 5}};
constexpr PadLayout DESKTOP_STEEL  {{0,  1,  3,  4,  6,  7,  11,   12},  {9,  10}, {4, 5}, {2, 3}};
constexpr PadLayout XBOX_STEEL     {{0,  1,  2,  3,  6,  7,  11,   12},  {9,  10}, {4, 5}, {2, 3}};
// The empty groups stand for triggers and d-pad that are buttons. ControlMac reads those by its
// own button numbers while hasButtonDPad is set, so the zeros go unread.
constexpr PadLayout MAC_PS3        {{14, 13, 15, 12, 10, 11, 3,    0},   {},       {},     {3, 4}};
// The triggers are real axes here, unlike in MAC_PS3; only the d-pad is left empty. Start and Back
// share button 0, so one press answers for both.
constexpr PadLayout IOS_MFI        {{14, 13, 15, 12, 8,  9,  0,    0},   {10, 11}, {},     {2, 3}};
// clang-format on

constexpr std::string_view ANDROID_NVIDIA_NAMES[] = {"NVIDIA Corporation NVIDIA Controller"};
constexpr std::string_view ANDROID_STEEL_NAMES[] = {"Broadcom Bluetooth HID", "SteelSeries FREE",
                                                    "Amazon Fire Game Controller"};
constexpr std::string_view LINUX_STEEL_NAMES[] = {"Zeemote: SteelSeries FREE"};
constexpr std::string_view MAC_STEEL_NAMES[] = {"Unknown Zeemote: SteelSeries FREE"};
constexpr std::string_view MAC_PS3_NAMES[] = {"Sony PLAYSTATION(R)3", "SHENGHIC 2009/0708ZXW-V1Inc. PLAYSTATION(R)3",
                                              "SZMY-POWER CO.,LTD. GAMEPAD 3", "Gasia Co.,Ltd PS(R) Gamepad"};
constexpr std::string_view XBOX_NAMES[] = {"Controller (Wireless Gamepad F710)", "XEOX Gamepad SL-6556-BK",
                                           "Afterglow Gamepad for Xbox 360"};
constexpr std::string_view XBOX_STEEL_NAMES[] = {"GamePad"};

// A fragment may stand anywhere in the name, but case matters: "Gamepad" doesn't match "GamePad".
// An empty name matches none of the lists.
bool ContainsAny(std::string_view name, std::span<const std::string_view> fragments) {
    return std::ranges::any_of(fragments, [name](auto fragment) { return name.find(fragment) != name.npos; });
}

}  // namespace

std::unique_ptr<ControlBase> ControlAndroid::MakeControl(const std::string& name, int id, PadDirections directions) {
    // The first list overrides the second, so a name that matches both keeps the default layout.
    const bool isSteel = !ContainsAny(name, ANDROID_NVIDIA_NAMES) && ContainsAny(name, ANDROID_STEEL_NAMES);
    return Make<ControlAndroid>(name, id, directions, isSteel ? ANDROID_STEEL : ANDROID_DEFAULT);
}

std::unique_ptr<ControlBase> ControlLinux::MakeControl(const std::string& name, int id, PadDirections directions) {
    const bool isSteel = ContainsAny(name, LINUX_STEEL_NAMES);
    return Make<ControlLinux>(name, id, directions, isSteel ? DESKTOP_STEEL : DESKTOP_DEFAULT);
}

std::unique_ptr<ControlBase> ControlXbox::MakeControl(const std::string& name, int id, PadDirections directions) {
    // "GamePad" is short enough to turn up in many names, so a match in XBOX_NAMES rules it out
    // first.
    const bool isSteel = !ContainsAny(name, XBOX_NAMES) && ContainsAny(name, XBOX_STEEL_NAMES);
    return Make<ControlXbox>(name, id, directions, isSteel ? XBOX_STEEL : DESKTOP_DEFAULT);
}

std::unique_ptr<ControlBase> ControlMac::MakeControl(const std::string& name, int id, PadDirections directions) {
    if (ContainsAny(name, MAC_STEEL_NAMES)) return Make<ControlMac>(name, id, directions, DESKTOP_STEEL);
    // Unknown names end here with hasButtonDPad still false, so their d-pad and triggers are read
    // from the layout's axes.
    if (!ContainsAny(name, MAC_PS3_NAMES)) return Make<ControlMac>(name, id, directions, DESKTOP_DEFAULT);

    auto pad = Make<ControlMac>(name, id, directions, MAC_PS3);
    // Without the flag, the d-pad and trigger queries would read axis 0, which is all this layout
    // gives them.
    pad->hasButtonDPad = true;
    return pad;
}

std::unique_ptr<ControlBase> ControlIOS::MakeControl(const std::string& name, int id, PadDirections directions) {
    // The name doesn't affect the layout here; it is only stored, and Compare uses it.
    auto pad = Make<ControlIOS>(name, id, directions, IOS_MFI);
    pad->hasButtonDPad = true;
    return pad;
}

}  // namespace Varnel::Game
