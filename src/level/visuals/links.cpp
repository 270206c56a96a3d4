/*
 * Exposes Hit as a named operation that passes a non-empty link on to the platform to open.
 */
#include "level/visuals/links.h"

#include "platform/services/application.h"

namespace Varnel::Game {

void FxUrl::Describe(Type<FxUrl>& type) { type.Setting("url", &FxUrl::url).Operation("Hit", &FxUrl::Hit); }

void FxUrl::Hit() const {
    if (!url.empty()) Application::OpenUrl(url);
}

VARNEL_REGISTER(FxUrl);
VARNEL_REGISTER(Fx_Url);

}  // namespace Varnel::Game
