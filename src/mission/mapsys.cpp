/*
 * Shows or hides the big map object through two separate calls, so repeating either one asks for
 * the same state again. With no map set, both log an error and change nothing.
 */
#include "mission/mapsys.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sawari {

void mapsys::OpenBigmap() {
    if (GameObject* map = bigmap.get()) {
        map->SetActive(true);
    } else {
        Debug::LogErrorOnce(this, "mapsys: bigmap is not set");
    }
}

void mapsys::CloseBigmap() {
    if (GameObject* map = bigmap.get()) {
        map->SetActive(false);
    } else {
        Debug::LogErrorOnce(this, "mapsys: bigmap is not set");
    }
}

void mapsys::RegisterFields(ComponentRegistry& r) {
    r.Register<mapsys>("mapsys").Reference("bigmap", &mapsys::bigmap, "GameObject");
}

}  // namespace sawari
