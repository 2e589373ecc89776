#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace app {

// An object and everything under it, as the driver's `tree` shows it:
//   {"name":"Canvas","active":true,"components":["Canvas"],"children":[
//     {"name":"Status","active":true,"components":["Text"],"text":"Not tapped"}]}
// A disabled behaviour is listed as "Button (disabled)".
nlohmann::ordered_json TreeJson(const engine::GameObject& object);

// A component's class name without its namespaces: "Button", "VersesPanel".
std::string ShortTypeName(const engine::Component& component);

}  // namespace app
