/*
 * Turns short tables of pipes into the JSON text that the level loader reads, so that rules tests
 * run through the real parser. PipeListText feeds LevelRecord, and Level parses that record into
 * data ready for a board. AnswerRecord builds the matching answer text, and Wrap joins the two
 * records into one file's content. Lists travel as strings inside JSON, so each layer escapes the
 * one within it.
 */
#pragma once
// Small boards written in the packaged level format, for the rules tests.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/plumber/rules/plumber_level.h"

namespace game::plumber::testfix {

// One entry of the pipe list. Two entries may share an index, which puts two pipes in one cell, as
// a crossing needs.
struct P {
  int index;
  PipeType type;
  PipeColor color;
  int rot;
};

inline constexpr PipeType S = PipeType::STRAIGHT, K = PipeType::KNEED, T = PipeType::TMODE, SRC = PipeType::START,
                          SNK = PipeType::END;
inline constexpr PipeColor W = PipeColor::WHITE, R = PipeColor::RED, B = PipeColor::BLUE, G = PipeColor::GREEN,
                           PU = PipeColor::PURPLE, Y = PipeColor::YELLOW, C = PipeColor::CYAN;

inline std::string PipeListText(const std::vector<P>& pipes) {
  std::string s = "[";
  for (size_t i = 0; i < pipes.size(); ++i) {
    const P& p = pipes[i];
    if (i) s += ",";
    s += "{\"index\":" + std::to_string(p.index) + ",\"pipetype\":" + std::to_string(static_cast<int>(p.type)) +
         ",\"pipecolor\":" + std::to_string(static_cast<int>(p.color)) + ",\"defaultRotation\":" + std::to_string(p.rot) +
         "}";
  }
  return s + "]";
}

// The level record text, "mapLength" as the editor writes it (a string).
inline std::string LevelRecord(int length, const std::vector<P>& pipes) {
  nlohmann::ordered_json j;
  j["mapLength"] = std::to_string(length);
  j["level"] = "1";
  j["mode"] = "1";
  // The list goes in as text, not as a JSON array, so a reader has to parse it a second time.
  j["pipeList"] = PipeListText(pipes);
  return j.dump();
}

// Each inner vector is one path of position and rotation pairs: {{0, 270}, {1, 90}} becomes one
// "nodes" list with two entries.
inline std::string AnswerRecord(const std::vector<std::vector<std::pair<int, int>>>& paths) {
  std::string s = "[";
  for (size_t i = 0; i < paths.size(); ++i) {
    if (i) s += ",";
    s += "{\"nodes\":[";
    for (size_t k = 0; k < paths[i].size(); ++k) {
      if (k) s += ",";
      s += "{\"position\":" + std::to_string(paths[i][k].first) + ",\"rotation\":" + std::to_string(paths[i][k].second) + "}";
    }
    s += "]}";
  }
  s += "]";
  nlohmann::ordered_json j;
  j["pathList"] = s;
  return j.dump();
}

inline std::string Wrap(const std::string& level, const std::string& answer) {
  nlohmann::ordered_json j;
  j["levelData"] = level;
  j["answerData"] = answer;
  return j.dump();
}

// A record the parser rejects yields default level data, so the failure shows up in the test's own
// expectations and an empty optional is never dereferenced.
inline PlumberLevelData Level(int length, const std::vector<P>& pipes, int mode = 1, int level = 1) {
  auto d = PlumberLoadTool::ParseLevelDataFromJson(LevelRecord(length, pipes), mode, level);
  return d ? *d : PlumberLevelData{};
}

}  // namespace game::plumber::testfix
