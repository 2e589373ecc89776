#pragma once
#include <string_view>

namespace game::links {

// Fixed in the build.
inline constexpr std::string_view StorePage = "market://details?id=com.sorvenna.dressup";
inline constexpr std::string_view StoreDetailsPrefix = "market://details?id=";
inline constexpr std::string_view PrivacyPolicyPage = "https://sorvenna.example/privacy";
inline constexpr std::string_view DeveloperPage = "market://dev?id=Sorvenna";

}  // namespace game::links
