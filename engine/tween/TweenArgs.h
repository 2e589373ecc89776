#pragma once
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

// One named argument's value: a number, a flag, a vector, a text (an ease or loop name, a
// path name, a method name), a path's nodes, an ease, a callback or an object.
class TweenValue {
public:
    using Callback = std::function<void()>;
    using Storage = std::variant<std::monostate, float, bool, Vec3, std::string, std::vector<Vec3>, Ease,
                                 Callback, Ref<GameObject>>;

    TweenValue() = default;
    TweenValue(float v) : v_(v) {}
    TweenValue(double v) : v_(float(v)) {}
    TweenValue(int v) : v_(float(v)) {}
    template <class B>
        requires std::same_as<B, bool>
    TweenValue(B v) : v_(v) {}
    TweenValue(Vec3 v) : v_(v) {}
    TweenValue(Vec2 v) : v_(Vec3(v)) {}
    TweenValue(const char* v) : v_(std::string(v)) {}
    TweenValue(std::string v) : v_(std::move(v)) {}
    TweenValue(std::string_view v) : v_(std::string(v)) {}
    TweenValue(std::vector<Vec3> nodes) : v_(std::move(nodes)) {}
    TweenValue(Ease e) : v_(e) {}
    TweenValue(GameObject* go);
    TweenValue(GameObject& go) : TweenValue(&go) {}
    TweenValue(Ref<GameObject> go) : v_(std::move(go)) {}
    template <class F>
        requires(std::invocable<F&> && !std::convertible_to<F, std::string_view>)
    TweenValue(F f) : v_(Callback(std::move(f))) {}

    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

struct TweenArg {
    std::string name;
    TweenValue value;
};

// Named arguments, matched without regard to case ("loopType" = "looptype"):
//   {{"x", 3}, {"islocal", true}, {"time", 0.6f}, {"easetype", "linear"}, {"oncomplete", [] {...}}}
class TweenArgs {
public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<TweenArg> args) : args_(args) {}
    TweenArgs& Add(std::string name, TweenValue value) {
        args_.push_back({std::move(name), std::move(value)});
        return *this;
    }
    const TweenValue* Find(std::string_view name) const;
    const std::vector<TweenArg>& all() const { return args_; }

private:
    std::vector<TweenArg> args_;
};

}  // namespace engine
