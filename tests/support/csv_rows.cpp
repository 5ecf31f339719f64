/*
 * Splits scorebook CSV text into unquoted fields and has the Python audit judge a scorebook
 * folder. csvRows cuts the file at line ends before csvFields looks at quotes, so a row must fit
 * on one line. auditScorebook shares nothing with them.
 */
#include "tests/support/csv_rows.h"

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

#include "tests/support/game_directory.h"

namespace kav::test {

std::vector<std::string> csvFields(const std::string& row) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (c == '"') {
      // Inside quotes a doubled quote is one literal quote and stays quoted: "b ""c""" becomes b
      // "c".
      if (quoted && i + 1 < row.size() && row[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      fields.push_back(field);
      field.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  // No comma follows the last field, so an empty row still gives one empty field.
  fields.push_back(field);
  return fields;
}

std::vector<std::vector<std::string>> csvRows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(readFile(file));
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) rows.push_back(csvFields(line));
  return rows;
}

ScorebookAudit auditScorebook(const std::filesystem::path& folder) {
  ScorebookAudit audit;
  const std::string command = "python3 '" + std::string(KAV_SOURCE_DIR) + "/tests/scorebook/scorebook_audit.py' '" +
                              folder.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    audit.report = "python3 could not be started";
    return audit;
  }
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) audit.report.append(buffer, got);
  const int status = pclose(pipe);
  // A script ended by a signal, or a failed pclose, counts as disagreement.
  audit.agrees = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return audit;
}

}  // namespace kav::test
