/*
 * Gives world text without mark-up, by the same stripping as Text.
 */
#include "engine/ui/TextMesh.h"

#include "engine/ui/Text.h"

namespace engine {

std::string TextMesh::PlainText() const {
    return Text::StripMarkup(text);
}

}  // namespace engine
