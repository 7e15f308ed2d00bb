// A plain record (an item on sale, a colour stop) crossing the type registry: the record
// names its members once, in a `static void Bind(RecordFields<Name>&)` beside `using Self =
// Name;`, with the same `r.SB_FIELD(time)` a component uses.  It then reads and writes as a
// Value record {member: value, ...}, and a component field holding one, or a list of them,
// is bound like any other (`t.SB_FIELD(stops)`); content writes such a list as a JSON list
// of objects.  A record is read whole: every key must be a member and every member given,
// so a misspelt key can never leave a member at its default unnoticed.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/ValueConvert.h"

namespace sb {

namespace RecordText {
// "{ time, color }", for messages.
std::string Shape(const std::vector<std::string>& members);
std::string NotARecord(const std::vector<std::string>& members);
std::string NotAList(const std::vector<std::string>& members);
std::string UnknownKey(const std::vector<std::string>& members, const std::string& key);
std::string MissingKey(const std::vector<std::string>& members, const std::string& key);
std::string KeyDoesNotFit(const std::string& key, const Value& got);
std::string KeyOutOfRange(const std::string& key, const NumberRange& range, const Value& got);
}  // namespace RecordText

template <typename R>
class RecordFields {
public:
    // The record's members as `R::Bind` names them, made once.
    static const RecordFields& Of() {
        static const RecordFields fields = [] {
            RecordFields made;
            R::Bind(made);
            return made;
        }();
        return fields;
    }

    template <typename M>
    RecordFields& Field(std::string name, M R::*member) {
        names_.push_back(std::move(name));
        members_.push_back({[member](const R& r) { return ToValue(r.*member); },
                            [member](const Value& v, R& r) { return FromValue(v, r.*member); }, {}});
        return *this;
    }

    // The numbers the member just named takes: `r.SB_FIELD(count).Range(0, 1000)`.
    RecordFields& Range(double lowest, double highest) {
        members_.back().range = NumberRange{lowest, highest};
        return *this;
    }

    Value Write(const R& record) const {
        Value::Record out;
        for (size_t i = 0; i < members_.size(); ++i) out.With(names_[i], members_[i].get(record));
        return Value(std::move(out));
    }

    // Empty when `v` is a record of exactly these members, each fitting, and `out` takes it;
    // otherwise what is wrong, and `out` is as it was.
    std::string Read(const Value& v, R& out) const {
        const Value::Record* record = v.AsRecord();
        if (!record) return RecordText::NotARecord(names_);
        for (const std::string& key : record->names)
            if (IndexOf(key) == members_.size()) return RecordText::UnknownKey(names_, key);
        R read{};
        for (size_t i = 0; i < members_.size(); ++i) {
            const Value* given = record->Find(names_[i]);
            if (!given) return RecordText::MissingKey(names_, names_[i]);
            if (!members_[i].range.Holds(*given)) return RecordText::KeyOutOfRange(names_[i], members_[i].range, *given);
            if (!members_[i].set(*given, read)) return RecordText::KeyDoesNotFit(names_[i], *given);
        }
        out = std::move(read);
        return {};
    }

    // Why a list of these records does not fit: the first record at fault and what it lacks.
    FieldProblem ExplainList(const Value& v) const {
        const Value::List* list = v.AsList();
        if (!list) return {-1, RecordText::NotAList(names_)};
        R scratch{};
        for (size_t i = 0; i < list->size(); ++i)
            if (std::string what = Read((*list)[i], scratch); !what.empty()) return {static_cast<int>(i), what};
        return {};
    }

    FieldProblem Explain(const Value& v) const {
        R scratch{};
        return {-1, Read(v, scratch)};
    }

private:
    struct Member {
        std::function<Value(const R&)> get;
        std::function<bool(const Value&, R&)> set;
        NumberRange range;
    };

    size_t IndexOf(const std::string& key) const {
        size_t i = 0;
        while (i < names_.size() && names_[i] != key) ++i;
        return i;
    }

    std::vector<std::string> names_;
    std::vector<Member> members_;
};

template <BoundRecord R>
Value ToValue(const R& record) {
    return RecordFields<R>::Of().Write(record);
}

template <BoundRecord R>
bool FromValue(const Value& v, R& out) {
    return RecordFields<R>::Of().Read(v, out).empty();
}

template <typename M>
struct IsRecordList : std::false_type {};
template <BoundRecord R>
struct IsRecordList<std::vector<R>> : std::true_type {};

// What a field of type M says about a value it refused, when it can say more than "it does
// not fit": records and lists of records name the record and key at fault.
template <typename M>
std::function<FieldProblem(const Value&)> ExplainRefusal() {
    if constexpr (BoundRecord<M>)
        return [](const Value& v) { return RecordFields<M>::Of().Explain(v); };
    else if constexpr (IsRecordList<M>::value)
        return [](const Value& v) { return RecordFields<typename M::value_type>::Of().ExplainList(v); };
    else
        return {};
}

}  // namespace sb
