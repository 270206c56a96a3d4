/*
 * Fits an object's text and picture to the system language once, at its first frame, so a later
 * change of language is not picked up. Texts are looked up by id through LanguageManager, pictures
 * in the component's own list.
 */
#include "ui/language/translated.h"

#include <algorithm>

#include "platform/services/application.h"
#include "platform/ui/widgets.h"
#include "ui/language/language_manager.h"

namespace Varnel::Game {

VARNEL_REGISTER(LangText);
VARNEL_REGISTER(LanguageImgUI);

void LangText::Describe(Type<LangText>& type) { type.Setting("id", &LangText::id); }

void LangText::OnFirstFrame() {
    const std::optional<std::string> text = LanguageManager::Translate(id);
    if (!text) return;
    if (const auto label = Get<UiText>()) label->text = *text;
    if (const auto mesh = Get<TextMesh>()) mesh->text = *text;
}

void LanguageImgUI::LangImg::Describe(Type<LangImg>& type) {
    type.Setting("lang", &LangImg::lang).Setting("img", &LangImg::img);
}

void LanguageImgUI::Describe(Type<LanguageImgUI>& type) { type.Setting("units", &LanguageImgUI::units); }

void LanguageImgUI::OnFirstFrame() {
    const auto image = Get<UiImage>();
    // The lang must equal the language name exactly. Among duplicates the first entry wins, and
    // without a match the sprite stays as it was.
    const auto unit = std::ranges::find(units, Application::Language(), &LangImg::lang);
    if (image && unit != units.end()) image->sprite = unit->img;
}

}  // namespace Varnel::Game
