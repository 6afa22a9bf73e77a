/*
 * Holds three integer-keyed tables in function-local statics and rebuilds each one from an XML
 * record list. Each Init gives Fill two functions: one reads a record's fields through a
 * RecordReader, the other computes the map key from the finished record. The reader keeps an ok
 * flag that Fill checks before storing, so one bad record is dropped while the rest still load.
 * GetData searches the same maps and returns pointers to the rows inside them.
 */
#include "framework/config/template_tables.h"

#include <charconv>
#include <string>

#include "platform/core/log.h"

namespace game {

namespace {

// A static inside a function is built on the first call, so the table is usable whatever order the
// program's globals are initialised in.
std::map<int, CharLevelTemplate>& CharLevels() {
  static std::map<int, CharLevelTemplate> data;
  return data;
}
std::map<int, StageExpTemplate>& StageExps() {
  static std::map<int, StageExpTemplate> data;
  return data;
}
std::map<int, AchievementTemplate>& Achievements() {
  static std::map<int, AchievementTemplate> data;
  return data;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Log lines quote file contents; keep them short.
std::string Shown(std::string_view s) {
  // Counted in bytes, not characters.
  constexpr size_t kMax = 40;
  if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
  // Steps back over UTF-8 continuation bytes so that no character is cut in half. With a
  // three-byte character at bytes 39 to 41, s[40] is a continuation byte and s[39] the lead byte,
  // so 39 bytes are kept.
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(s.substr(0, cut)) + "…\"";
}

// Reads the fields of one record; the first bad number marks the record as unusable.
class RecordReader {
 public:
  RecordReader(const pugi::xml_node& record, std::string_view table, int index)
      : record_(record), table_(table), index_(index) {}

  // `absent` comes back both for a missing element and for text that does not parse, but only the
  // second clears ok(). An element that is present but blank counts as a bad number, not as
  // missing.
  int Int(const char* field, int absent = 0) {
    pugi::xml_node el = Field(field);
    if (!el) return absent;
    std::string_view text = el.text().get();
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a" and "1.5". A value too large for int sets `ec`, and a leading "+" is not accepted;
    // "-3" is.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
      if (ok_)
        platform::Log::Warning("@Template record " + std::to_string(index_) + " of " + std::string(table_) +
                               " skipped: " + field + " is not a decimal integer: " + Shown(text));
      // Reading goes on after this, so the remaining fields are still visited, but further
      // problems in the same record are not logged.
      ok_ = false;
      return absent;
    }
    return value;
  }

  // Unlike Int, this trims nothing and does not touch ok(): a missing element and an empty one
  // both give an empty string.
  std::string Text(const char* field) {
    pugi::xml_node el = Field(field);
    return el ? std::string(el.text().get()) : std::string();
  }

  // Marks the record as unusable for a reason other than a bad number.
  void Reject(const std::string& why) {
    if (ok_)
      platform::Log::Warning("@Template record " + std::to_string(index_) + " of " + std::string(table_) +
                             " skipped: " + why);
    ok_ = false;
  }

  bool ok() const { return ok_; }

 private:
  // The record's first child element of that name (elements only).
  pugi::xml_node Field(const char* field) const {
    for (auto n = record_.first_child(); n; n = n.next_sibling())
      if (n.type() == pugi::node_element && std::string_view(n.name()) == field) return n;
    return {};
  }

  pugi::xml_node record_;
  // A view, so the name must outlive the reader; the Init functions pass string literals.
  std::string_view table_;
  int index_;
  bool ok_ = true;
};

// Rebuilds `map` from the record elements under `xml`: `read` makes a record from its
// fields, `key` gives its map key.
template <class Record, class Read, class Key>
void Fill(std::map<int, Record>& map, const pugi::xml_node& xml, std::string_view table, Read read, Key key) {
  // The old rows go first, so a null or empty `xml` leaves an empty table.
  map.clear();
  int index = 0;
  for (auto n = xml.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    // Counts from 1 and includes records that are then skipped, so the number in a log line is the
    // record's position in the list.
    ++index;
    RecordReader reader(n, table, index);
    Record record = read(reader);
    // Must come before key(): StageExpTemplateData::Key needs a pair in range, and a rejected
    // record may not have one.
    if (!reader.ok()) continue;
    int k = key(record);
    // try_emplace leaves an existing row alone, so the first record with a key wins.
    if (!map.try_emplace(k, std::move(record)).second)
      platform::Log::Warning("@Template record " + std::to_string(index) + " of " + std::string(table) +
                             " skipped: key " + std::to_string(k) + " repeats an earlier record");
  }
}

}  // namespace

const std::map<int, CharLevelTemplate>& CharLevelTemplateData::Data() { return CharLevels(); }

void CharLevelTemplateData::Init(const pugi::xml_node& xml) {
  Fill(
      CharLevels(), xml, "CharExp",
      [](RecordReader& r) {
        CharLevelTemplate t;
        // Also the map key: a record without this field lands under 0, and a second such record is
        // refused as a repeat.
        t.iCharLevel = r.Int("iCharLevel");
        t.iNeedExp = r.Int("iNeedExp");
        t.iGiveGold = r.Int("iGiveGold");
        return t;
      },
      [](const CharLevelTemplate& t) { return t.iCharLevel; });
}

const CharLevelTemplate* CharLevelTemplateData::GetData(int iCharLevel, std::string_view className) {
  auto it = CharLevels().find(iCharLevel);
  if (it != CharLevels().end()) return &it->second;
  if (!className.empty())
    platform::Log::Error("CharLevelTemplate is null, Id = iCharLevel=" + std::to_string(iCharLevel) + " @ " +
                         std::string(className));
  return nullptr;
}

const std::map<int, StageExpTemplate>& StageExpTemplateData::Data() { return StageExps(); }

void StageExpTemplateData::Init(const pugi::xml_node& xml) {
  Fill(
      StageExps(), xml, "StageExp_table",
      [](RecordReader& r) {
        StageExpTemplate t;
        t.iGameType = r.Int("iGameType");
        t.iStageLevel = r.Int("iStageLevel");
        t.iGiveExp = r.Int("iGiveExp");
        // ok() is tested first because a bad number has already been logged and left a 0 in its
        // field. Rejecting here keeps keys distinct: game 1 with stage level 100 would give 200,
        // the key of game 2, stage level 0.
        if (r.ok() && !ValidKey(t.iGameType, t.iStageLevel))
          r.Reject("iGameType " + std::to_string(t.iGameType) + " or iStageLevel " + std::to_string(t.iStageLevel) +
                   " out of range");
        return t;
      },
      [](const StageExpTemplate& t) { return Key(t.iGameType, t.iStageLevel); });
}

bool StageExpTemplateData::ValidKey(int iGameType, int iStageLevel) {
  // kMaxGameType is 21474835, so the largest key is 2147483500 + 99 = 2147483599, which still fits
  // an int.
  return iStageLevel >= 0 && iStageLevel <= 99 && iGameType >= 0 && iGameType <= kMaxGameType;
}

const StageExpTemplate* StageExpTemplateData::GetData(int iGameType, int iStageLevel, std::string_view className) {
  // Without this check a bad pair could find another row: (1, 250) gives 350, the key of (3, 50).
  if (ValidKey(iGameType, iStageLevel)) {
    auto it = StageExps().find(Key(iGameType, iStageLevel));
    if (it != StageExps().end()) return &it->second;
  }
  // Here className only decides whether a miss is logged; its text is not part of the line.
  if (!className.empty())
    platform::Log::Error("StageExpTemplate is null, Id = iGameType=" + std::to_string(iGameType) + " , " +
                         std::to_string(iStageLevel));
  return nullptr;
}

const std::map<int, AchievementTemplate>& AchievementTemplateData::Data() { return Achievements(); }

void AchievementTemplateData::Init(const pugi::xml_node& xml) {
  Fill(
      Achievements(), xml, "AchievementTemplate_table",
      [](RecordReader& r) {
        AchievementTemplate t;
        t.iAchieveID = r.Int("iAchieveID");
        t.szName = r.Text("szName");
        t.szDesc = r.Text("szDesc");
        // The default is -1 because 0 is already a real value, AchievementSort::All.
        t.nAchieveType = r.Int("nAchieveType", -1);
        t.nCheckType = r.Int("nCheckType");
        t.nCheckId = r.Int("nCheckId");
        t.nCheckId2 = r.Int("nCheckId2");
        t.nRewardGolden = r.Int("nRewardGolden");
        t.nRewardAchieve = r.Int("nRewardAchieve");
        t.nLinkPage = r.Int("nLinkPage");
        return t;
      },
      [](const AchievementTemplate& t) { return t.iAchieveID; });
}

const AchievementTemplate* AchievementTemplateData::GetData(int index) {
  auto it = Achievements().find(index);
  if (it != Achievements().end()) return &it->second;
  // There is no className switch here, so each miss is logged.
  platform::Log::Error("AchievementTemplate is null, Id = " + std::to_string(index));
  return nullptr;
}

// Counts the rows kept, so a skipped record lowers it; it equals the highest id only while the ids
// run from 1 without gaps.
int AchievementTemplateData::GetAchievementCount() { return static_cast<int>(Achievements().size()); }

}  // namespace game
