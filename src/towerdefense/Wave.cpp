/*
 * Turns a wave into a record of enemy name, count and rate, and reads such a record back over an
 * existing wave.
 */
#include "towerdefense/Wave.h"

#include "platform/engine/ValueConvert.h"

namespace sb {

Value ToValue(const Wave& wave) {
    Value::Record record;
    record.With("enemy", wave.enemy.name).With("count", wave.count).With("rate", wave.rate);
    return Value(std::move(record));
}

bool FromValue(const Value& v, Wave& wave) {
    const Value::Record* record = v.AsRecord();
    if (!record) return false;
    // Edits go to a copy, so a record with one unknown name or unfit value leaves the wave
    // untouched; fields the record omits keep their old values.
    Wave changed = wave;
    for (size_t i = 0; i < record->names.size() && i < record->values.size(); ++i) {
        const std::string& name = record->names[i];
        const Value& field = record->values[i];
        const bool fits = name == "enemy"   ? sb::FromValue(field, changed.enemy)
                          : name == "count" ? sb::FromValue(field, changed.count)
                          : name == "rate"  ? sb::FromValue(field, changed.rate)
                                            : false;
        if (!fits) return false;
    }
    wave = changed;
    return true;
}

}  // namespace sb
