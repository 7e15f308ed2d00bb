// Describing a type to the registry: `SB_TYPE(Name, Base)` in the class and
// `SB_REGISTER(Name)` in its .cpp; an optional `static void Bind(TypeBuilder<Name>&)`
// lists fields and operations by naming the members: `t.SB_FIELD(speed).SB_OP(Fire)`
// (`Field("name", &T::member)` where the game's name differs from the member's); a field
// holding a plain record, or a list of them, is bound the same way (RecordFields.h).
// Describing is not registering: each layer's Register function names its types
// (`TypeRegistry::Register<Name, Other>()`), so what the program knows by name is listed in one
// place per layer and called in order as it starts.
#pragma once

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <type_traits>

#include "platform/engine/RecordFields.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/UniqueNames.h"
#include "platform/engine/ValueConvert.h"

namespace sb {

// Says that a write of `index` to `field` of `object` was refused: it has `what` 0 to highest.
void RefuseIndex(const std::string& field, int index, const char* what, int highest, const Behaviour& object);

// Whether an operation bound by a function hands back a result worth printing.
enum class OpResult { None, Returned };

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo f;
        f.get = [member](Behaviour& b) { return ToValue(static_cast<T&>(b).*member); };
        f.set = [member](Behaviour& b, const Value& v) {
            return FromValue(v, static_cast<T&>(b).*member);
        };
        f.explain = ExplainRefusal<M>();
        return AddField(std::move(name), std::move(f));
    }

    // An int field that indexes `what` of the object: a write outside 0..last(object) is
    // refused with a warning naming the field, the value and the range, so no console line
    // or level file can point it past what it indexes.
    template <typename Last>
    TypeBuilder& IndexField(std::string name, int T::*member, const char* what, Last last) {
        FieldInfo f;
        f.get = [member](Behaviour& b) { return ToValue(static_cast<T&>(b).*member); };
        f.set = [member, what, last, field = info_.name + "." + name](Behaviour& b, const Value& v) {
            T& self = static_cast<T&>(b);
            int index = 0;
            if (!FromValue(v, index)) return false;
            const int highest = last(self);
            if (index < 0 || index > highest) {
                RefuseIndex(field, index, what, highest, b);
                return false;
            }
            self.*member = index;
            return true;
        };
        return AddField(std::move(name), std::move(f));
    }

    // A field computed by accessors (a shared value, a named material property).
    template <typename Get, typename Set>
    TypeBuilder& Property(std::string name, Get get, Set set) {
        FieldInfo f;
        f.get = [get](Behaviour& b) { return ToValue(get(static_cast<T&>(b))); };
        f.set = [set](Behaviour& b, const Value& v) { return set(static_cast<T&>(b), v); };
        return AddField(std::move(name), std::move(f));
    }

    // The numbers the field just bound takes: `.SB_FIELD(fillAmount).Range(0, 1)`.  A write
    // outside is refused (the console and content files say the range).
    TypeBuilder& Range(double lowest, double highest) {
        FieldInfo& f = info_.OwnField(lastField_);
        const NumberRange range{lowest, highest};
        f.set = [range, set = std::move(f.set)](Behaviour& b, const Value& v) { return range.Holds(v) && set(b, v); };
        f.explain = [range, explain = std::move(f.explain)](const Value& v) {
            if (!range.Holds(v)) return FieldProblem{-1, "expected " + range.Text()};
            return explain ? explain(v) : FieldProblem{};
        };
        return *this;
    }

    // The most elements the list field just bound holds (and each list inside it).
    TypeBuilder& Items(std::size_t most) {
        FieldInfo& f = info_.OwnField(lastField_);
        f.maxItems = most;
        f.set = [most, set = std::move(f.set)](Behaviour& b, const Value& v) {
            return (!v.AsList() || v.AsList()->size() <= most) && set(b, v);
        };
        return *this;
    }

    // The numbers argument `index` (from 0) of the operation just bound takes.
    TypeBuilder& ArgRange(std::size_t index, double lowest, double highest) {
        OperationInfo& op = info_.OwnOperation(lastOperation_, lastArity_);
        const NumberRange range{lowest, highest};
        op.ranges.at(index) = range;
        op.call = [index, range, call = std::move(op.call)](Behaviour& b,
                                                            const std::vector<Value>& args) -> std::optional<Value> {
            if (index < args.size() && !range.Holds(args[index])) return std::nullopt;
            return call(b, args);
        };
        return *this;
    }

    // A method as an operation; what it returns is the operation's result.  Overloads share
    // a name when they take different numbers of arguments.
    template <typename R, typename... Args>
    TypeBuilder& Op(std::string name, R (T::*method)(Args...)) {
        return AddCall<R, Args...>(std::move(name), [method](T& self, auto&&... args) { return (self.*method)(args...); });
    }
    template <typename R, typename... Args>
    TypeBuilder& Op(std::string name, R (T::*method)(Args...) const) {
        return AddCall<R, Args...>(std::move(name), [method](T& self, auto&&... args) { return (self.*method)(args...); });
    }

    // An operation whose arguments need more than a conversion (a component to look into, a
    // kind named by a word): `call` gets them as they came and returns the result, or
    // nothing when they do not fit.
    TypeBuilder& Op(std::string name, int arity,
                    std::function<std::optional<Value>(T&, const std::vector<Value>&)> call,
                    OpResult result = OpResult::Returned) {
        OperationInfo op;
        op.arity = arity;
        op.returns = result == OpResult::Returned;
        op.call = [call = std::move(call)](Behaviour& b, const std::vector<Value>& args) {
            return call(static_cast<T&>(b), args);
        };
        return AddOperation(std::move(name), std::move(op));
    }

private:
    template <typename R, typename... Args, typename Invoke>
    TypeBuilder& AddCall(std::string name, Invoke invoke) {
        OperationInfo op;
        op.arity = sizeof...(Args);
        op.returns = !std::is_void_v<R>;
        op.call = [invoke](Behaviour& b, const std::vector<Value>& args) {
            return CallWith<R, Args...>(static_cast<T&>(b), invoke, args, std::index_sequence_for<Args...>{});
        };
        return AddOperation(std::move(name), std::move(op));
    }

    TypeBuilder& AddOperation(std::string name, OperationInfo op) {
        op.ranges.resize(static_cast<std::size_t>(std::max(op.arity, 0)));
        lastOperation_ = name;
        lastArity_ = op.arity;
        info_.AddOperation(std::move(name), std::move(op));
        return *this;
    }

    TypeBuilder& AddField(std::string name, FieldInfo f) {
        lastField_ = name;
        info_.AddField(std::move(name), std::move(f));
        return *this;
    }

    // Missing arguments take their type's default (buttons and delayed calls pass none).
    template <typename R, typename... Args, typename Invoke, size_t... I>
    static std::optional<Value> CallWith(T& self, const Invoke& invoke, const std::vector<Value>& args,
                                         std::index_sequence<I...>) {
        std::tuple<std::decay_t<Args>...> converted;
        const bool fits = ((I >= args.size() || FromValue(args[I], std::get<I>(converted))) && ...);
        if (!fits) return std::nullopt;
        if constexpr (std::is_void_v<R>) {
            invoke(self, std::get<I>(converted)...);
            return Value();
        } else {
            return ToValue(invoke(self, std::get<I>(converted)...));
        }
    }

    TypeInfo& info_;
    std::string lastField_;
    std::string lastOperation_;
    int lastArity_ = 0;
};

template <typename T>
std::uint32_t OverriddenHooks() {
    std::uint32_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) hooks |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(const Collision&)>)
        hooks |= kHookCollisionEnter;
    using TriggerHook = void (Behaviour::*)(Behaviour&);
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>) hooks |= kHookTriggerEnter;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) hooks |= kHookTriggerStay;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) hooks |= kHookTriggerExit;
    return hooks;
}

template <typename T>
TypeInfo MakeTypeInfo(const char* name) {
    TypeInfo info;
    info.name = name;
    if constexpr (!std::is_same_v<typename T::Base, void>) info.base = &T::Base::StaticType();
    info.hooks = OverriddenHooks<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
    if constexpr (requires(TypeBuilder<T>& b) { T::Bind(b); }) {
        TypeBuilder<T> builder(info);
        T::Bind(builder);
    }
    return info;
}

}  // namespace sb

#define SB_TYPE(Name, BaseType)                                                    \
public:                                                                            \
    using Base = BaseType;                                                         \
    using Self = Name;                                                             \
    static const ::sb::TypeInfo& StaticType();                                     \
    const ::sb::TypeInfo& Type() const override { return StaticType(); }           \
                                                                                   \
private:

#define SB_REGISTER(Name)                                                         \
    const ::sb::TypeInfo& Name::StaticType() {                                    \
        static const ::sb::TypeInfo info = [] {                                   \
            auto made = ::sb::MakeTypeInfo<Name>(#Name);                          \
            made.origin = ::sb::UniqueNames::Where(__FILE__, __LINE__);           \
            return made;                                                          \
        }();                                                                      \
        return info;                                                              \
    }

// A field or operation bound under its member's own name, inside a type's Bind.
#define SB_FIELD(member) Field(#member, &Self::member)
#define SB_OP(member) Op(#member, &Self::member)
