/*
 * Builds the warning logged when an index field refuses a write, naming the field, value, object
 * and allowed range.
 */
#include "platform/engine/Binding.h"

#include "platform/engine/GameObject.h"
#include "platform/services/DebugLog.h"

namespace sb {

void RefuseIndex(const std::string& field, int index, const char* what, int highest, const Behaviour& object) {
    Debug::Warn(field + " " + std::to_string(index) + " refused: " + object.gameObject().name() + " has " + what +
                " 0 to " + std::to_string(highest));
}

}  // namespace sb
