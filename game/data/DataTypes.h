#pragma once

namespace game {

// The data files' tables and their update from the data bucket.
void RegisterDataTypes();

}  // namespace game
