#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/singleton.h"
#include "platform/storage/document.h"

namespace Varnel::Game {

/// The translation table. Languages go by their English names.
struct Languages {
    struct Translation {
        static void Describe(Document<Translation>& doc);

        std::optional<std::string> lang;
        std::optional<std::string> value;
    };
    struct Keyword {
        static void Describe(Document<Keyword>& doc);

        std::string id;
        std::vector<Translation> translations;
    };

    static void Describe(Document<Languages>& doc);

    std::vector<Keyword> keywords;
};

/// Keeps data/text/Languages.xml for the whole run.
class LanguageManager : public SingleDontDestroy<LanguageManager> {
public:
    /// The keyword's text in the system language; none without one, or without a manager.
    static std::optional<std::string> Translate(std::string_view id);

    /// The first keyword with that id decides.
    std::optional<std::string> FindText(std::string_view id, std::string_view language) const;

private:
    void OnCreate() override;

    Languages langs;
};

}  // namespace Varnel::Game
