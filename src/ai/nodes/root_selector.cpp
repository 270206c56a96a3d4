/*
 * A tick resumes the path of entered nodes in `results` and calls its last node until EndsTick or
 * a stuck leaf stops it. A node that asks for a child stays on the path, and one that finishes is
 * removed, its result going to the node above through `lastRes`.
 */
#include "ai/nodes/root_selector.h"

#include <algorithm>

namespace Varnel::Game::Behavior {

ReturnResult RootSelector::BehaveResult(LastResult) {
    SetUsedUnitColor(1);
    const bool wasEdited = std::ranges::any_of(results, [](const Entry& entry) { return !entry.node; });
    if (wasEdited) results.clear();
    if (results.empty() && !childrenComponents().empty()) Enter(*childrenComponents().front(), std::nullopt);

    while (!results.empty()) {
        // This is a copy because Enter may reallocate the vector, and EndsTick reads the entry
        // after it has been popped.
        const Entry current = results.back();
        const ReturnResult answer = current.node->BehaveResult(lastRes);
        // The stuck leaf stays on the path, so the next tick calls it again.
        if (answer.isStuck) break;
        current.node->SetUsedUnitColor(1);
        if (answer.componentNext) {
            Enter(*answer.componentNext, answer.repeatsOn);
            continue;
        }

        if (answer.isAction) ++leavesRun;
        lastRes = {.isEntry = false, .result = answer.result};
        results.pop_back();
        if (EndsTick(current, answer)) break;
    }
    return {};
}

void RootSelector::Enter(BComponent& node, std::optional<bool> repeatsOn) {
    results.push_back({&node, repeatsOn, leavesRun});
    lastRes = {};
}

bool RootSelector::EndsTick(const Entry& finished, const ReturnResult& answer) const {
    const bool willRepeat = finished.repeatsOn && finished.repeatsOn == answer.result;
    if (updateAllTree) return willRepeat;
    // A round without a leaf in it would otherwise repeat for ever within this tick.
    return answer.isAction || (willRepeat && leavesRun == finished.leavesRunBefore);
}

}  // namespace Varnel::Game::Behavior
