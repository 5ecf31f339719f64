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

}  // namespace kav::test
