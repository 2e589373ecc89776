#pragma once
#include <string_view>

namespace game::links {

// Fixed in the build.
inline constexpr std::string_view StorePage = "market://details?id=com.sorvenna.dressup";
inline constexpr std::string_view StoreDetailsPrefix = "market://details?id=";
inline constexpr std::string_view PrivacyPolicyPage = "https://sorvenna.example/privacy";
inline constexpr std::string_view DeveloperPage = "market://dev?id=Sorvenna";
// The title menu's privacy page and the store page of the maker's other product.
inline constexpr std::string_view TitlePrivacyPage = "https://sorvenna.example/privacy/title-menu";
inline constexpr std::string_view OtherProductPage = "market://details?id=com.sorvenna.cakestudio";

}  // namespace game::links
