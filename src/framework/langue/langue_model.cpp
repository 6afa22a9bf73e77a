/*
 * Holds the active language code and the tables loaded for it. Construction picks the code from
 * the preferences; Init then loads both files for that code. Each load parses into a local table
 * and installs it only on success, so a failure leaves the earlier texts in use. Code texts are
 * looked up through Translation, while UI texts reach the toolkit through a callback that carries
 * its own share of the table. Changing the language updates the code, the text direction and the
 * preference, but not the tables.
 */
#include "framework/langue/langue_model.h"

#include "framework/langue/langue_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"

namespace game {

namespace {

constexpr std::string_view kLangueDir = "Langue/";

std::shared_ptr<platform::TextAsset> LoadText(const std::string& path) {
  return platform::Resources::Instance().Load<platform::TextAsset>(path);
}

}  // namespace

// The instance is built on the first call, and that is when the stored preference is read.
LangueModel& LangueModel::inst() {
  static LangueModel model;
  return model;
}

LangueModel::LangueModel() {
  std::string stored = platform::Prefs::GetString(PREFS_KEY_LANGUE, LangueCode::en_US);
  if (!LangueCode::IsKnown(stored)) {
    platform::Log::Warning("@Langue stored langue code is not a known language, using en_US: " + stored);
    stored = std::string(LangueCode::en_US);
  }
  SetLangueCode(stored);
}

// Does no check of its own: both callers pass only known codes, which matters because the code
// becomes part of the resource paths.
void LangueModel::SetLangueCode(std::string_view code) {
  langueCode_ = std::string(code);
  gui::UIConfig::rightToLeft = LangueTool::IsRTL(langueCode_);
}

void LangueModel::Init() {
  LoadLangueText();
  LoadUIText();
}

void LangueModel::LoadLangueText() {
  // For en_US this gives "Langue/en_US_code"; the UI file differs only in its "_ui" ending.
  const std::string path = std::string(kLangueDir) + langueCode_ + "_code";
  auto asset = LoadText(path);
  if (!asset) {
    platform::Log::Error("un find langue code text @" + langueCode_);
    return;
  }
  auto table = ParseLangueCodeText(asset->text, path);
  if (!table) {
    platform::Log::Error("bad langue code text, previous texts kept @" + langueCode_);
    return;
  }
  // Replaces the whole map, so no entry of an earlier language remains.
  dicCodeText_ = std::move(*table);
}

void LangueModel::LoadUIText() {
  const std::string path = std::string(kLangueDir) + langueCode_ + "_ui";
  auto asset = LoadText(path);
  if (!asset) {
    platform::Log::Error("un find langue ui text @" + langueCode_);
    return;
  }
  auto table = ParseUIStringTable(asset->text, path);
  if (!table) {
    platform::Log::Error("bad langue ui text, previous texts kept @" + langueCode_);
    return;
  }
  // The table is const from here on and shared by this model and the callback below. A later load
  // builds a new table instead of altering this one.
  auto installed = std::make_shared<const UIStringTable>(std::move(*table));
  uiText_ = installed;
  // The source owns its table, so it stays valid whatever happens to this model.
  gui::UIPackage::SetStringSource(
      [installed](std::string_view package, std::string_view key, std::string_view designed) {
        if (const std::string* text = installed->Find(package, key)) return *text;
        // A text without a translation appears as it was designed.
        return std::string(designed);
      });
}

std::string LangueModel::Translation(std::string_view original) const {
  auto it = dicCodeText_.find(original);
  return it == dicCodeText_.end() ? std::string(original) : it->second;
}

void LangueModel::ChangeLangue(std::string_view langueCode) {
  // Returns before the preference is written, so choosing the current language has no effect at
  // all.
  if (langueCode == langueCode_) return;
  if (!LangueCode::IsKnown(langueCode)) {
    platform::Log::Warning("@Langue refused to change to an unknown langue code: " + std::string(langueCode));
    return;
  }
  // The text direction switches at once, while both tables keep the old language until they are
  // loaded again.
  SetLangueCode(langueCode);
  platform::Prefs::SetString(PREFS_KEY_LANGUE, langueCode_);
}

}  // namespace game
