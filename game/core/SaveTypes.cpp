#include "engine/platform/Settings.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/core/EncryptorDecryptor.h"
#include "game/core/SaveAndLoadManager.h"

namespace game {

void RegisterSaveTypes() {
    engine::TypeRegistry::Instance().Register<SaveAndLoadManager>("SaveAndLoadManager");
    // A table the save cannot use stops the start, before anything is read or written with it.
    engine::Settings::AddRule(EncryptorDecryptor::kKeySetting, EncryptorDecryptor::KeyProblem);
}

}  // namespace game
