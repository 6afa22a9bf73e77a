#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/langue/langue_file.h"

namespace game {

// The current language and its two tables: the translations of the code's texts and
// the string table handed to the UI toolkit. One instance lives for the process.
class LangueModel {
 public:
  // The preference (text) holding the chosen language code.
  static constexpr std::string_view PREFS_KEY_LANGUE = "langue_code";

  static LangueModel& inst();

  // Takes the stored code ("en_US" when none). A stored value that is not a known
  // language is not trusted to build a path: it is replaced by "en_US" for this run
  // with a Warning (the preference itself is left alone).
  LangueModel();
  LangueModel(const LangueModel&) = delete;
  LangueModel& operator=(const LangueModel&) = delete;

  const std::string& langueCode() const { return langueCode_; }

  // LoadLangueText, then LoadUIText.
  void Init();
  // Reads "Langue/<code>_code". A missing or malformed file keeps the table held so far.
  void LoadLangueText();
  // Reads "Langue/<code>_ui" and installs it as the string source of every UI package.
  // A missing or malformed file keeps the source installed so far.
  void LoadUIText();

  // The translation of a source text, or the text itself when there is none.
  std::string Translation(std::string_view original) const;

  // Stores a new code; nothing is reloaded (start-up loads the files of the stored
  // code). The same code does nothing; an unknown code is refused with a Warning.
  void ChangeLangue(std::string_view langueCode);

  const LangueTextMap& dicCodeText() const { return dicCodeText_; }
  // The UI table last installed, or null before the first successful load.
  std::shared_ptr<const UIStringTable> uiText() const { return uiText_; }

 private:
  // Also sets the toolkit's base text direction.
  void SetLangueCode(std::string_view code);

  std::string langueCode_;
  LangueTextMap dicCodeText_;
  std::shared_ptr<const UIStringTable> uiText_;
};

}  // namespace game
