#pragma once
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenArgs.h"

namespace engine {

class GameObject;

// The named-argument tween front, used where scenes configure a tween by names:
//   NamedTween::MoveTo(*grid, {{"y", 0}, {"islocal", true}, {"time", 1}, {"easetype", "spring"},
//                              {"looptype", "none"}});
//   NamedTween::MoveTo(*obj, {{"path", TweenPath::Nodes("Diamond_Path")}, {"time", 0.6f},
//                             {"easetype", "linear"}});      // or {"path", "Diamond_Path"}
//   NamedTween::ScaleTo(*arrow, {{"x", 1.1f}, {"y", 1.1f}, {"time", 0.5f},
//                                {"easetype", "easeOutElastic"}, {"looptype", "pingPong"}});
//   NamedTween::RotateTo(*btn, {{"z", -5}, {"speed", 45}, {"easetype", "linear"}, {"looptype", "pingPong"}});
//
// Arguments: "position" / "scale" / "rotation" (a vector), or "x", "y", "z" alone (the other
// axes keep their values); "islocal" (default false for moves and rotations); "time" (default
// 1 s) or "speed" (units or degrees per second); "delay"; "easetype" (a name such as "linear",
// "spring", "easeOutBounce", "easeInOutExpo", or an Ease); "looptype" ("none", "loop",
// "pingPong"); "path" (nodes, or a path's name); "oncomplete" (a callback, or a method name
// called on "oncompletetarget", default the moved object); "ignoretimescale"; the By calls
// take "amount" (or "x", "y", "z") added to the start value.
// Default ease: exponential ease-out. An unknown ease name logs a warning naming it and uses
// the default. Stop / pause / resume act on this front's tweens only. Each call returns the
// tween's handle (empty when the arguments name nothing to do, after a logged error).
struct NamedTween {
    static Tween MoveTo(GameObject& go, const TweenArgs& args);
    static Tween MoveBy(GameObject& go, const TweenArgs& args);
    static Tween ScaleTo(GameObject& go, const TweenArgs& args);
    static Tween ScaleBy(GameObject& go, const TweenArgs& args);
    static Tween RotateTo(GameObject& go, const TweenArgs& args);
    static Tween RotateBy(GameObject& go, const TweenArgs& args);  // degrees added to z

    static int Stop(GameObject& go);  // without completing
    static int StopAll();
    static int Pause(GameObject& go);
    static int PauseAll();
    static int Resume(GameObject& go);
    static int ResumeAll();
    static int Count(GameObject& go);  // running or paused on it

    // An ease by its name in this front ("linear", "spring", "easeInQuad" ...), case aside;
    // an unknown name logs a warning and gives OutExpo.
    static Ease EaseByName(std::string_view name);
};

}  // namespace engine
