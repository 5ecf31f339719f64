// The page's run of the programs. The game directory is "/game", kept in IndexedDB (IDBFS) and
// read back whole before the first program starts; the game's data are shipped beside the
// module under "/data" and copied into it where they differ, so the programs find everything
// in their current directory as on the desktop. A career imported on the page waits in
// "kavimport/kavsaves" until the next start, where it is checked by the game's own readers
// before it replaces the save set in one all-or-nothing save.
#include "common/platform/web/i_web_programs.h"

#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "common/files/safe_save.h"
#include "common/harness/exit_codes.h"
#include "common/platform/host/i_environment.h"
#include "common/platform/host/i_files.h"
#include "common/platform/host/i_process.h"
#include "common/platform/web/i_web_backend.h"

namespace kav {

namespace {

constexpr const char* kGameDirectory = "/game";
constexpr const char* kShippedData = "/data";
constexpr const char* kImportDirectory = "kavimport/kavsaves";
constexpr const char* kCheckDirectory = "/tmp/kavcheck";
constexpr std::size_t kMaxFileBytes = 4u << 20;

// clang-format off
EM_ASYNC_JS(int, openBrowserStore, (), {
  try { FS.mkdir('/game'); } catch (e) {}
  FS.mount(IDBFS, {}, '/game');
  return await new Promise(resolve => {
    FS.syncfs(true, error => {
      if (error) console.error('the game directory could not be read from the browser: ' + error);
      resolve(error ? 1 : 0);
    });
  });
});

EM_JS(char*, addressSetting, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});

EM_JS(void, announceProgram, (const char* name), {
  Module.kavProgram = UTF8ToString(name);
  if (Module.onProgram) Module.onProgram(Module.kavProgram);
});

EM_JS(void, announceImport, (int taken, const char* why), {
  const text = taken ? 'The imported career was taken in.' : 'The imported career was not taken in: ' + UTF8ToString(why);
  console.log(text);
  if (Module.onImport) Module.onImport(taken, text);
});

EM_JS(void, announceEnd, (int code, const char* message), {
  Module.kavProgram = "";
  Module.kavExitCode = code;
  if (Module.onGameEnd) Module.onGameEnd(code, UTF8ToString(message));
});
// clang-format on

bool addressValue(const char* name, std::string& out) {
  char* value = addressSetting(name);
  if (value == nullptr) return false;
  out = value;
  std::free(value);
  return true;
}

// The harness's settings from the address: the key script's text into a file the harness reads
// (outside the kept directory), the seed and the date as they are, and the dumps of `<shot>`
// into "dumps".
void takeHarnessSettingsFromAddress() {
  std::string value;
  if (addressValue("keys", value)) {
    (void)host::makeDirectories("/tmp");
    if (host::writeWholeFile("/tmp/kavallo-keys.txt", value).ok()) {
      host::setEnvironmentValue("KAV_KEYS", "/tmp/kavallo-keys.txt");
      host::setEnvironmentValue("KAV_DUMP", "dumps");
    }
  }
  if (addressValue("seed", value)) host::setEnvironmentValue("KAV_SEED", value);
  if (addressValue("date", value)) host::setEnvironmentValue("KAV_DATE", value);
}

// The files under a directory, as paths relative to it ("kav.dat", "kavteams/eng.dat").
void filesUnder(const std::string& root, const std::string& relative, std::vector<std::string>& out) {
  std::vector<std::string> names;
  (void)host::listDirectory(relative.empty() ? root : host::pathInDirectory(root, relative), names);
  for (const std::string& name : names) {
    const std::string path = relative.empty() ? name : relative + "/" + name;
    host::FileKind kind = host::FileKind::Missing;
    if (host::lookAtFile(host::pathInDirectory(root, path), kind)) continue;  // no answer: not taken
    if (kind == host::FileKind::Directory) filesUnder(root, path, out);
    else if (kind == host::FileKind::Regular) out.push_back(path);
  }
}

// The shipped data into the game directory, each file written (and kept) only where it
// differs, so a newer page's data reach a kept career.
bool bringInGameData() {
  std::vector<std::string> files;
  filesUnder(kShippedData, "", files);
  if (files.empty()) return false;
  for (const std::string& file : files) {
    std::string shipped, kept;
    if (!host::readWholeFile(host::pathInDirectory(kShippedData, file), kMaxFileBytes, shipped).ok()) return false;
    if (host::readWholeFile(file, kMaxFileBytes, kept).ok() && kept == shipped) continue;
    const std::size_t slash = file.rfind('/');
    if (slash != std::string::npos) (void)host::makeDirectories(file.substr(0, slash));
    if (!host::writeFileDurably(file, shipped).ok()) return false;
  }
  return true;
}

// A career imported on the page, checked in a directory of its own beside the game's data and
// then taken in as one save; "" when there was none or it was taken in, else why not.
std::string takeInImportedCareer(const CareerCheck& check, bool& imported) {
  imported = false;
  std::vector<std::string> names;
  if (!host::listDirectory(kImportDirectory, names).ok() || names.empty()) return {};
  std::vector<SaveFile> files;
  std::string refusal;
  for (const std::string& name : names) {
    SaveFile f{std::string("kavsaves\\") + name, {}, false};
    if (!host::readWholeFile(host::pathInDirectory(kImportDirectory, name), kMaxFileBytes, f.bytes).ok()) {
      refusal = "kavsaves\\" + name + " of the import cannot be read";
    }
    files.push_back(std::move(f));
  }
  if (refusal.empty()) {
    // The check: the imported files alone in a save directory, the data beside them.
    const std::string checkSaves = std::string(kCheckDirectory) + "/kavsaves";
    (void)host::makeDirectories(checkSaves);
    std::vector<std::string> old;
    (void)host::listDirectory(checkSaves, old);
    for (const std::string& name : old) (void)host::removeFile(host::pathInDirectory(checkSaves, name));
    for (const SaveFile& f : files) {
      (void)host::writeWholeFile(host::pathInDirectory(checkSaves, f.name.substr(9)), f.bytes);
    }
    std::vector<std::string> data;
    filesUnder(kShippedData, "", data);
    for (const std::string& file : data) {
      const std::size_t slash = file.rfind('/');
      if (slash != std::string::npos) (void)host::makeDirectories(std::string(kCheckDirectory) + "/" + file.substr(0, slash));
      (void)host::makeSymbolicLink(std::string(kShippedData) + "/" + file, std::string(kCheckDirectory) + "/" + file);
    }
    if (host::changeDirectory(kCheckDirectory) != 0) {
      refusal = "the import cannot be checked";
    } else {
      refusal = check();
      if (host::changeDirectory(kGameDirectory) != 0) return "the game directory is lost";
    }
  }
  if (refusal.empty()) {
    // Every file of the save directory the import does not hold goes in the same save.
    std::vector<std::string> kept;
    (void)host::listDirectory("kavsaves", kept);
    for (const std::string& name : kept) {
      bool inImport = false;
      for (const SaveFile& f : files) inImport = inImport || f.name == "kavsaves\\" + name;
      if (!inImport && name != "commit.kav") files.push_back(SaveFile{"kavsaves\\" + name, {}, true});
    }
    (void)host::makeDirectories("kavsaves");
    if (FileError e = commitSaveFiles(files)) refusal = e.message();
    else imported = true;
  }
  for (const std::string& name : names) (void)host::removeFile(host::pathInDirectory(kImportDirectory, name));
  (void)host::syncDirectory(kImportDirectory);
  return refusal;
}

}  // namespace

int runWebPrograms(std::span<const WebProgram> programs, const CareerCheck& check) {
  if (openBrowserStore() != 0 || host::changeDirectory(kGameDirectory) != 0) {
    announceEnd(kExitFailure, "The browser does not keep the game's files here.");
    return kExitFailure;
  }
  if (!bringInGameData()) {
    announceEnd(kExitFailure, "The game's data could not be brought into the browser's store.");
    return kExitFailure;
  }
  bool imported = false;
  const std::string refusal = takeInImportedCareer(check, imported);
  if (!refusal.empty()) announceImport(0, refusal.c_str());
  else if (imported) announceImport(1, "");
  takeHarnessSettingsFromAddress();

  std::string next = "kavstart";
  std::vector<std::string> args{next};
  for (;;) {
    const WebProgram* program = nullptr;
    for (const WebProgram& p : programs) {
      if (p.name == next) program = &p;
    }
    if (program == nullptr) {
      std::cerr << "cannot start " << next << ": no such program\n";
      announceEnd(kExitFailure, "The game could not start its next program.");
      return kExitFailure;
    }
    announceProgram(next.c_str());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    try {
      const int code = runProgram(static_cast<int>(args.size()), argv.data(), makeWebBackend, program->body);
      announceEnd(code, code == kExitNormal ? "The game has ended." : "The game stopped.");
      return code;
    } catch (const host::ProgramHandOver& handOver) {
      next = handOver.program;
      args = handOver.args;
      if (args.empty()) args.push_back(next);
    }
  }
}

}  // namespace kav

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kav_web_screen_text() {
  static std::string text;
  text = kav::shownScreenText();
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void kav_web_set_readable(int on) { kav::setWebReadablePalette(on != 0); }

}
