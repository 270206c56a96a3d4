/*
 * The traversal calls a composite once on entry and again each time a child that it asked for has
 * finished. The ordered kinds step through their children by `index`, while the random one runs a
 * single child and passes its result on.
 */
#include "ai/nodes/composites.h"

#include "core/common/utils.h"

namespace Varnel::Game::Behavior {
namespace {

constexpr float HOLD_TIME_FACTOR = 4;

void ReadTime(const XmlNode& element, std::string_view attributeName, float& time) {
    if (const XmlAttribute* attribute = element.Attribute(attributeName)) TryParse(attribute->value, time);
}

}  // namespace

ReturnResult OrderedComposite::RunUntil(bool deciding, LastResult last) {
    const Children& children = childrenComponents();
    // On entry `last.result` is empty, so a composite without children finishes without a result.
    if (children.empty()) return {.result = last.result};
    // An edit of the tree may have cut the previous round short.
    if (last.isEntry) index = 0;

    if (last.result == deciding) return {.result = deciding};
    // `index` is already one past the child that has just finished. With two children it is 2 when
    // the second answers, and the opposite result is given.
    if (index >= children.size()) return {.result = !deciding};
    return {.componentNext = children[index++].get()};
}

RandomSelector::RandomSelector() { Utils::Reseed(); }

RandomSelector::RandomSelector(const XmlNode& element) : RandomSelector() {
    ReadTime(element, ATTRIBUTE_TIME_MIN, holdTime.min);
    ReadTime(element, ATTRIBUTE_TIME_MAX, holdTime.max);
}

ReturnResult RandomSelector::BehaveResult(LastResult last) {
    const Children& children = childrenComponents();
    if (Time::Now() > currentTime) {
        currentIndex = randomIndex();
        // The pick is renewed by time, not by entry, so entries within the hold run the same
        // child.
        currentTime = randomTime();
    }
    if (children.empty() || !last.isEntry) return {.result = last.result};
    // The editor may have taken the held child away.
    if (currentIndex >= children.size()) currentIndex = randomIndex();
    return {.componentNext = children[currentIndex].get()};
}

size_t RandomSelector::randomIndex() const {
    const int count = static_cast<int>(childrenComponents().size());
    return count > 0 ? Utils::RandomRange(0, count - 1) : 0;
}

float RandomSelector::randomTime() const {
    // With the default range of 0.2 to 1, a pick holds for 0.8 to 4 seconds.
    return Time::Now() + HOLD_TIME_FACTOR * Utils::RandomRange(holdTime.min, holdTime.max);
}

std::unique_ptr<BComponent> RandomSelector::CopyNode() const {
    auto copy = std::make_unique<RandomSelector>();
    copy->holdTime = holdTime;
    return copy;
}

XmlNode RandomSelector::ToXmlNode() const {
    return BComponent::ToXmlNode()
        .Set(ATTRIBUTE_TIME_MIN, fmt::format("{:.7g}", holdTime.min))
        .Set(ATTRIBUTE_TIME_MAX, fmt::format("{:.7g}", holdTime.max));
}

}  // namespace Varnel::Game::Behavior
