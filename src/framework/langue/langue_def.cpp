#include "framework/langue/langue_def.h"

#include "platform/core/log.h"

namespace game {

const std::array<LangueCode::Named, 16>& LangueCode::All() {
  static const std::array<Named, 16> all{{
      {en_US, "English"},
      {zh_CN, "简体中文"},
      {zh_TW, "繁體中文"},
      {pt, "Português"},
      {ru, "русский язык"},
      {ja, "日本語"},
      {es, "Español"},
      {ko, "한국어"},
      {id, "Indonesia"},
      {de, "Deutsche"},
      {ms, "Melayu"},
      {th, "ไทย"},
      {vi, "Tiếng việt"},
      {ar, "العربية"},
      {it, "Italiano"},
      {fr, "Le français"},
  }};
  return all;
}

bool LangueCode::IsKnown(std::string_view code) {
  for (const auto& n : All())
    if (n.code == code) return true;
  return false;
}

std::string LangueDef::GetLangueName(std::string_view langueCode) {
  for (const auto& n : LangueCode::All())
    if (n.code == langueCode) return std::string(n.nativeName);
  platform::Log::Error("@LangueDefine un handle langue name: " + std::string(langueCode));
  return {};
}

}  // namespace game
