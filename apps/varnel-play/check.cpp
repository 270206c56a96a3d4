#include "check.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <utility>

#include "platform/base/text.h"
#include "platform/scene/checker.h"
#include "platform/scene/component.h"
#include "platform/scene/project.h"
#include "platform/scene/world.h"
#include "platform/storage/package.h"
#include "progress_check.h"

namespace Varnel::Play {
namespace {

/// The scenes that no menu leads to, and the components that may live in them alone.
struct DeveloperRoom {
    std::set<std::string, std::less<>> scenes;
    std::set<std::string, std::less<>> components;
};

std::set<std::string, std::less<>> NamesIn(std::string_view list) {
    std::set<std::string, std::less<>> names;
    for (const std::string_view name : Split(list, ",")) names.emplace(name);
    return names;
}

class ContentCheck final : public Checker {
public:
    explicit ContentCheck(DeveloperRoom room) : developerRoom(std::move(room)) {}

    void CheckScenes() {
        for (const std::string& name : SceneLibrary::SceneNames()) {
            isDeveloperTree = developerRoom.scenes.contains(name);
            CheckTree("scene " + name, [&]() -> const SceneObject& {
                sceneRoot = &library.SceneTree(name);
                // Nothing that lies only where players never go can be earned.
                if (!isDeveloperTree) progress.Note(name, *sceneRoot);
                return *sceneRoot;
            });
        }
        sceneRoot = nullptr;
        isDeveloperTree = false;
    }

    /// A template that others nest may lean on them, so it is checked as part of those.
    void CheckTemplates() {
        const std::vector<std::string> names = SceneLibrary::TemplateNames();
        for (const std::string& name : names) DiscoverNesting(name);
        for (const std::string& name : names) {
            if (library.IsNested(name)) continue;
            CheckTree("template " + name, [&]() -> const SceneObject& { return *library.TemplateNamed(name); });
        }
    }

    /// What only a finished game has to meet.
    void CheckCompleteness(Log::Level level) const {
        const std::string& firstScene = Project::Current().firstScene;
        if (!Scene::Exists(firstScene)) Log::Write(level, fmt::format("The first scene, {}, is missing", firstScene));

        std::vector<std::string_view> unused;
        std::vector<std::string_view> hidden;
        for (const TypeInfo* type : Types::All()) {
            if (!type->isPlaceable || usedInPlay.contains(type)) continue;
            if (!used.contains(type)) {
                unused.push_back(type->name);
            } else if (!developerRoom.components.contains(type->name)) {
                hidden.push_back(type->name);
            }
        }
        if (!unused.empty()) Log::Write(level, fmt::format("No scene or template uses {}", fmt::join(unused, ", ")));
        if (!hidden.empty()) {
            Log::Write(level, fmt::format("Only scenes that players never reach use {}", fmt::join(hidden, ", ")));
        }

        for (const std::string& shortfall : progress.Shortfalls()) Log::Write(level, shortfall);
    }

    void Fail(const Component& component, std::string_view problem) override {
        Report(fmt::format("{}:{}: {}", component.Object().Path(), component.Description().name, problem));
    }

    const SceneObject* SceneRoot() const override { return sceneRoot; }

private:
    void DiscoverNesting(const std::string& name) {
        try {
            library.TemplateNamed(name);
        } catch (const DataError&) {
            // It is reported when the template, or one that nests it, is checked.
        }
    }

    template <class Build>
    void CheckTree(std::string name, Build build) {
        treeName = std::move(name);
        try {
            for (const Ref<Component>& component : build().template GetAllInTree<Component>()) Check(*component);
        } catch (const DataError& error) {
            Report(error.what());
        }
    }

    void Check(const Component& component) {
        used.insert(&component.Description());
        if (!isDeveloperTree) usedInPlay.insert(&component.Description());
        try {
            component.OnCheck(*this);
        } catch (const std::exception& error) {
            Fail(component, error.what());
        }
    }

    /// A fault of a template shows in every tree that holds it; once is enough.
    void Report(const std::string& fault) {
        if (reported.insert(fault).second) Log::Error("{}: {}", treeName, fault);
    }

    SceneLibrary& library = World::Current().Library();
    std::string treeName;
    const SceneObject* sceneRoot = nullptr;
    DeveloperRoom developerRoom;
    bool isDeveloperTree = false;
    std::set<const TypeInfo*> used;
    /// By a scene that players reach, or by a template, which may be made in any scene.
    std::set<const TypeInfo*> usedInPlay;
    std::set<std::string> reported;
    ProgressCheck progress;
};

}  // namespace

void CheckContent() {
    const XmlNode project = Package::Current().ReadXml("project.xml");
    const bool isStrict = project.Get("strict", false);
    ContentCheck check({.scenes = NamesIn(project.Get<std::string>("developerScenes")),
                        .components = NamesIn(project.Get<std::string>("developerComponents"))});
    check.CheckScenes();
    check.CheckTemplates();
    check.CheckCompleteness(isStrict ? Log::Level::error : Log::Level::warning);
}

}  // namespace Varnel::Play
