/*
 * Loads controllers by name into a cache and updates the enabled components through a list of raw
 * pointers, in which `slot` tells a component its own place.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animated.h"
#include "platform/animation/controller.h"
#include "platform/storage/package.h"

namespace Varnel {

AnimationSystem::AnimationSystem() = default;
AnimationSystem::~AnimationSystem() = default;

const Controller& AnimationSystem::Load(std::string_view name) {
    auto& [file, controller] = *controllers.try_emplace(fmt::format("animators/{}.xml", name)).first;
    // A failed read leaves the entry null, so the next call reads the file again.
    if (!controller) {
        const XmlNode root = Package::Current().ReadXml(file);
        controller = std::make_unique<Controller>(Controller::Read(std::string(name), root));
    }
    return *controller;
}

void AnimationSystem::Add(Animated& animated) {
    animated.slot = running.size();
    running.push_back(&animated);
}

void AnimationSystem::Remove(Animated& animated) { running[animated.slot] = nullptr; }

void AnimationSystem::Update() {
    // What is enabled meanwhile waits for the next frame.
    for (size_t slot = 0, count = running.size(); slot < count; ++slot) {
        // Goes by index, as an update may enable components and so reallocate the list.
        if (Animated* animated = running[slot]) Guarded(*animated, [animated] { animated->Update(); });
    }
    CloseGaps();
}

void AnimationSystem::CloseGaps() {
    if (std::erase(running, nullptr) == 0) return;
    // Remove finds its entry by slot: once a gap at 1 is closed, the component from 2 must know
    // that it is at 1.
    for (size_t slot = 0; slot < running.size(); ++slot) running[slot]->slot = slot;
}

}  // namespace Varnel
