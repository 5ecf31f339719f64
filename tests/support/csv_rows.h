#pragma once
// The rows of a CSV file of the scorebook read back for the tests: each row's fields with their
// quotes taken off and doubled quotes made single (the scorebook quotes no comma and no line end
// inside a field), the header row left out.
#include <filesystem>
#include <string>
#include <vector>

namespace kav::test {

std::vector<std::string> csvFields(const std::string& row);
std::vector<std::vector<std::string>> csvRows(const std::filesystem::path& file);

// What an analyst's reader makes of a folder of the scorebook: tests/scorebook/scorebook_audit.py
// run over it with python3 (its own csv and json readers, none of the game's code). `agrees` is
// false when any of its figures disagree; `report` holds what it printed.
struct ScorebookAudit {
  bool agrees = false;
  std::string report;
};
ScorebookAudit auditScorebook(const std::filesystem::path& folder);

}  // namespace kav::test
