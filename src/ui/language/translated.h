#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Varnel::Game {

/// Translates its object's UiText and TextMesh at the first frame. Without a translation they keep their text.
class LangText : public Component {
public:
    static void Describe(Type<LangText>& type);

    std::string id;

private:
    void OnFirstFrame() override;
};

/// Gives its object's UiImage the picture for the system language, if it has one.
class LanguageImgUI : public Component {
public:
    struct LangImg {
        static void Describe(Type<LangImg>& type);

        std::string lang;
        Sprite img;
    };

    static void Describe(Type<LanguageImgUI>& type);

private:
    void OnFirstFrame() override;

    std::vector<LangImg> units;
};

}  // namespace Varnel::Game
