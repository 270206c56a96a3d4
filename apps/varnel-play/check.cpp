#include "check.h"

#include <fmt/format.h>

#include <set>

#include "platform/scene/checker.h"
#include "platform/scene/component.h"
#include "platform/scene/project.h"
#include "platform/scene/world.h"
#include "platform/storage/package.h"
#include "progress_check.h"

namespace Varnel::Play {
namespace {

class ContentCheck final : public Checker {
public:
    void CheckScenes() {
        for (const std::string& name : SceneLibrary::SceneNames()) {
            CheckTree("scene " + name, [&]() -> const SceneObject& {
                sceneRoot = &library.SceneTree(name);
                progress.Note(name, *sceneRoot);
                return *sceneRoot;
            });
        }
        sceneRoot = nullptr;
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
        for (const TypeInfo* type : Types::All()) {
            if (type->isPlaceable && !used.contains(type)) unused.push_back(type->name);
        }
        if (!unused.empty()) Log::Write(level, fmt::format("No scene or template uses {}", fmt::join(unused, ", ")));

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
    std::set<const TypeInfo*> used;
    std::set<std::string> reported;
    ProgressCheck progress;
};

}  // namespace

void CheckContent() {
    const bool isStrict = Package::Current().ReadXml("project.xml").Get("strict", false);
    ContentCheck check;
    check.CheckScenes();
    check.CheckTemplates();
    check.CheckCompleteness(isStrict ? Log::Level::error : Log::Level::warning);
}

}  // namespace Varnel::Play
