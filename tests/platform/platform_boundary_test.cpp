// Only the platform room talks to the operating system, to SDL or to the browser: the game's
// rooms and programs reach files, processes, the environment and the clock through common/platform/host, and the
// host part builds on no room of the game. A call that slips past it is named by file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace kav {
namespace {

namespace fs = std::filesystem;

struct Banned {
  const char* what;
  std::regex pattern;
};

const std::vector<Banned>& bannedInGameCode() {
  static const std::vector<Banned> banned = {
      {"a header of the operating system",
       std::regex(R"(#\s*include\s*<(unistd\.h|fcntl\.h|dirent\.h|sys/\w+\.h|stdlib\.h|time\.h|filesystem|fstream|ctime|chrono|thread)>)")},
      {"SDL", std::regex(R"(#\s*include\s*[<"]SDL)")},
      {"the browser", std::regex(R"(#\s*include\s*<emscripten|\bEM_(ASYNC_)?JS\b|\bEM_ASM)")},
      {"a file stream or the file system library", std::regex(R"(\b(std::filesystem|[io]?fstream)\b)")},
      {"a C file", std::regex(R"(\b(fopen|freopen|fdopen)\s*\(|\bFILE\s*\*)")},
      {"a system call",
       std::regex(R"(\b(rename|unlink|rmdir|mkdir|opendir|readdir|fsync|execv\w*|fork|popen|getenv|setenv|unsetenv|putenv|localtime_r|localtime|gmtime|clock_gettime|nanosleep|usleep)\s*\()")},
      {"a system call", std::regex(R"((::|std::)(open|read|write|close|stat|lstat|fstat|remove|time|system)\s*\()")},
      {"the running program's file", std::regex(R"(/proc/self)")},
  };
  return banned;
}

// The code of a line: what stands before a // comment (a // inside a text is rare enough in
// this code to be taken as a comment too).
std::string codeOf(const std::string& line) {
  const std::size_t comment = line.find("//");
  return comment == std::string::npos ? line : line.substr(0, comment);
}

std::vector<fs::path> sourcesUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const fs::path& p = entry.path();
    if (entry.is_regular_file() && (p.extension() == ".cpp" || p.extension() == ".h")) files.push_back(p);
  }
  return files;
}

bool inPlatformRoom(const fs::path& file) {
  const fs::path platform = fs::path(KAV_SOURCE_DIR) / "common" / "platform";
  const std::string relative = fs::relative(file, platform).generic_string();
  return relative.rfind("..", 0) != 0;
}

TEST(PlatformBoundaryTest, GameCodeCallsTheOperatingSystemOnlyThroughTheHost) {
  std::vector<std::string> found;
  int filesRead = 0;
  for (const char* room : {"common", "launcher", "career_menu", "tournament", "match", "player_home", "web"}) {
    for (const fs::path& file : sourcesUnder(fs::path(KAV_SOURCE_DIR) / room)) {
      if (inPlatformRoom(file)) continue;
      std::ifstream in(file);
      ASSERT_TRUE(in) << file;
      ++filesRead;
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = codeOf(line);
        for (const Banned& banned : bannedInGameCode()) {
          if (std::regex_search(code, banned.pattern)) {
            found.push_back(fs::relative(file, KAV_SOURCE_DIR).string() + ":" + std::to_string(number) +
                            ": " + banned.what + ": " + line);
          }
        }
      }
    }
  }
  EXPECT_GT(filesRead, 50) << "the game's sources were not found under " << KAV_SOURCE_DIR;
  for (const std::string& f : found) ADD_FAILURE() << f;
}

TEST(PlatformBoundaryTest, TheHostBuildsOnNoRoomOfTheGame) {
  const fs::path host = fs::path(KAV_SOURCE_DIR) / "common" / "platform" / "host";
  const std::regex gameInclude(R"(#\s*include\s*"(?!common/platform/host/)[^"]*")");
  std::vector<fs::path> files = sourcesUnder(host);
  EXPECT_FALSE(files.empty()) << host;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (std::regex_search(codeOf(line), gameInclude)) {
        ADD_FAILURE() << file.filename().string() << ":" << number << ": " << line;
      }
    }
  }
}

}  // namespace
}  // namespace kav
