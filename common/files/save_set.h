#pragma once
// The save set in "kavsaves": the user record "user.sav", the user's squad "userteam.dat" (a squad
// file), the master statistics copy "kav.sav" and the position file "kav.pos"; their readers and
// writers, and each program's load and save as one operation.
//
// Every load first runs `recoverSaveSet` (safe_save.h), so it sees the whole old or the whole new
// set of an interrupted save; it then reads the files in the program's order, goes on after a
// failing file with the next one, and returns the first damage (`isDamage`) to a file of the
// save set, else the first damage to a data file, else the first value held within its range. Every load starts
// from a fresh `SaveSetContents`, so a missing or short file leaves the fields it would have
// filled at their initial values (0, empty text; the World Cup's title " WORLD CUP ").
//
// Every save goes through `commitSaveFiles`: written to temporary files, flushed, renamed over the
// old files, all the files of one save together or none of them. The formats are exactly those
// the programs have always read.
//
// Every value read is held within its range (a number clamped, a text cut to its length, a squad
// whose marks break the quotas replaced by the default squad) and reported as out of range, so
// what a program writes back from it is within range. A file that cannot be read whole (missing, not a
// regular file, too large, ending too early) or that is out of line (a field that does not fit its
// kind, or anything after its last field: field_table.h) is damage: the program that found it writes nothing
// over the set, sets the file aside as "<name>.bad" and goes on only from a whole set (see
// `setAsideDamage`).
//
// The previous generation. The menu's and the tournament program's saves, which follow a load of
// the whole set, first keep the set as it stood on the disk, when all four files are there and
// each reads whole by its own reader, as "<name>.prev" beside each file, in the same
// all-or-nothing save (otherwise the previous generation stays as it was). So there is always the set
// before the last save to go back to when a file of the current one is found damaged.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/field_table.h"
#include "common/files/file_error.h"
#include "common/files/game_records.h"
#include "common/files/record_io.h"
#include "common/files/safe_save.h"

namespace kav {

inline constexpr std::string_view kUserRecordFile = "kavsaves\\user.sav";
inline constexpr std::string_view kUserTeamFile = "kavsaves\\userteam.dat";
inline constexpr std::string_view kStatsSaveFile = "kavsaves\\kav.sav";
inline constexpr std::string_view kPositionFile = "kavsaves\\kav.pos";

// The four files of the save set, in the launcher's order of probing.
inline constexpr std::array<std::string_view, 4> kSaveSetFiles = {kUserRecordFile, kUserTeamFile,
                                                                  kPositionFile, kStatsSaveFile};
inline constexpr std::string_view kPreviousSuffix = ".prev";
// How far the scorebook had got for the set saved beside it (its format is the scorebook's:
// scorebook_follow.h). It is a file of its own that goes with the set: kept as "<name>.prev" when
// the set is, put back when the previous generation is, dropped with it.
inline constexpr std::string_view kScorebookMarkFile = "kavsaves\\scorebook.mark";
inline constexpr std::string_view kDamagedSuffix = ".bad";

// The user record's resume flag: where the career stands when a program reads it.
//  0 the menu saved (before a tournament or at quit): after the tournament the menu moves on
//  1 the year stands: the launcher wrote it, or the menu has taken in the tournament just played
//  2 the tournament program saved the year's results: the menu has not yet moved on
// The launcher passes a 2 on as it is, so a career stopped between the tournament's save and the
// menu's first save still moves on at its next start; 0 it turns into 1 as ever.
inline constexpr Int16 kResumeAfterMenuSave = 0;
inline constexpr Int16 kResumeYearStands = 1;
inline constexpr Int16 kResumeAfterTournament = 2;
inline bool advancesYear(int resumeFlag) { return resumeFlag != kResumeYearStands; }

// The longest texts of the user record: the name as the launcher takes it, the date as
// "mm-dd-yyyy", the version as the title screen shows it.
inline constexpr std::size_t kMaxUserNameLength = 13;
inline constexpr std::size_t kMaxDateLength = 10;
inline constexpr std::size_t kMaxVersionLength = 10;

// ---- user record ----

struct UserRecordOptions {
  bool allLines = true;  // false: lines 1 and 2 only
  int lowestYear = 0;    // the tournament program takes years 1..4 only
};

// The user record, four lines: its fields with their kinds and ranges are its table
// (`syncUserRecord` in save_set.cpp; `userRecordFields` lists them), and the writer cuts the
// texts to the lengths the reader takes. A year, resume flag or team outside its range (or not a
// number), and year 0 beside any flag but 1, cannot be held: they are damage (Unusable).
FileError readUserRecord(RecordReader& in, UserRecord& user, UserRecordOptions options = {});
FileError loadUserRecord(UserRecord& user, UserRecordOptions options = {});
std::string writeUserRecord(const UserRecord& user);
// The user record's fields as its table describes them, in file order (field_table.h).
std::vector<FieldSpec> userRecordFields();

// ---- position file ----

struct PositionOptions {
  bool keepLeagueTable = true;  // false: the LeagueTable values are read and dropped
};

// The position file: its fields in order, with their kinds and ranges, are its table
// (`syncPosition` in save_set.cpp; `positionFields` lists them). Beyond each field's own range:
// a YearDraw whose year does not hold every team once is damage; squad marks that do not meet the
// quotas of the four categories are replaced by the default squad, and a SquadList that is not
// the chosen players each once by the list the marks give.
FileError readPosition(RecordReader& in, PositionData& position, Teams& teams, Squad& squad,
                       MasterStats& master, PositionOptions options = {});
std::string writePosition(const PositionData& position, const Teams& teams, const Squad& squad,
                          const MasterStats& master);
// The position file's fields as its table describes them, in file order (field_table.h).
std::vector<FieldSpec> positionFields();

// ---- the programs' load and save sequences ----

// Menu program start: "user.sav" whole (the user's name becomes the captainName of the user's
// team), "kavteams.dat", "userteam.dat", "kav.sav" (the user's team's captain text dropped; in a
// new career, year 0, also its CaptainRecord). Year rule: year 0 becomes 1 and "kav.pos" is not
// read even if it exists; otherwise "kav.pos" is read in full (its CaptainRecord and HolderName
// replace those of "kav.sav") and, when resumeFlag is 0, year advances by 1, 5 becoming 1.
FileError loadMenuSaveSet(SaveSetContents& set);
// The same for a set just put back from the previous generation: a resumeFlag 0 there is the
// menu's own save before a tournament or at quit, and is taken as a resume (the year stands).
FileError loadMenuSaveSet(SaveSetContents& set, bool takenAsResumed);
// Menu program save (before the tournament and at quit): "user.sav" with resumeFlag 0 and the
// user's name from the captainName of the user's team, and "kav.pos", as one save, keeping the
// previous generation. With kResumeYearStands it is the save right after the start-up has taken
// in a tournament: the year has moved on and must not move on again.
FileError saveMenuSaveSet(const SaveSetContents& set, Int16 resumeFlag = kResumeAfterMenuSave);
// The same with more files in the same all-or-nothing save: the scorebook's entries.
FileError saveMenuSaveSet(const SaveSetContents& set, Int16 resumeFlag, std::span<const SaveFile> alongside);

// Tournament program start: "user.sav" (year 1..4) read and checked whole although the run uses
// lines 1 and 2, "kavteams.dat", "kav.sav" in full, "kavmatch.dat", "userteam.dat", "kav.pos" with
// its LeagueTable values checked and dropped.
FileError loadTournamentSaveSet(SaveSetContents& set);
// Tournament program save at the end of the year: "userteam.dat", "kav.sav" and "kav.pos" as
// held (its LeagueTable counts are the year's own), and "user.sav" as the run read it with
// resumeFlag 2, as one save keeping the previous generation.
FileError saveTournamentSaveSet(const SaveSetContents& set);
// The same with more files in the same all-or-nothing save: the scorebook's entries.
FileError saveTournamentSaveSet(const SaveSetContents& set, std::span<const SaveFile> alongside);

// Launcher, new career: `copyFile` "kav.dat" to "kavsaves\kav.sav" and the squad file (its game
// name, "kavteams\westindi.dat") to "kavsaves\userteam.dat", and "user.sav" with resumeFlag 1, as
// one save. A missing source is reported by its name and nothing is written. The previous
// generation belongs to the career given up and goes with the same save.
FileError saveNewCareer(const UserRecord& user, std::string_view squadFile);
// Launcher, resumed career: "user.sav" alone, with resumeFlag 1 (2 passed on as it is).
FileError saveResumedCareer(const UserRecord& user);
// Menu program, dismissal: "user.sav" is deleted, and the previous generation with it, so that
// nothing is left to resume the career from (through the same safe path, as one save).
FileError deleteUserRecord();

// Adds to a save the removal of the previous generation (a new career's save, the dismissal),
// the scorebook's mark kept with it included.
void dropPreviousGeneration(std::vector<SaveFile>& files);
// Adds to a new career's save the removal of the scorebook's mark: how far the scorebook had
// got belongs to the career given up.
void dropScorebookMark(std::vector<SaveFile>& files);

// ---- damage ----

// Whether the error means that the file could not be read whole: missing, unreadable, not a
// regular file, too large, ending before its last field or going on after it, a field out of its
// kind, or a value that no value within range can stand for. A value held within its range is not.
bool isDamage(const FileError& e);
// Whether the files of a set just loaded agree: the World Cup year (4) is entered only once
// qualification has named the table leader, so a user record of year 4 beside a position file
// whose tableLeader is -1 is damage (Unusable) of the user record, which holds the odd value.
// The tournament program checks it before it plays the year, and the menu as it loads the set.
FileError setDisagreement(const SaveSetContents& set);

// Whether the game name is one of the four files of the save set.
bool isSaveSetFile(std::string_view gameName);

// What `setAsideDamage` did.
struct DamageReport {
  FileError damage;     // the damage found: file, field, what
  std::string keptAs;   // where the damaged file now stands ("kavsaves\user.sav.bad"); empty if missing
  bool restored = false;  // the previous generation is the save set now
  FileError failure;    // a failure while setting aside or restoring (nothing more was done)
};

// After a load found `damage` in a file of the save set: that file is renamed aside, to
// "<name>.bad" (or ".bad2" ... ".bad99" when earlier ones are there, never over one), and when a
// whole previous generation is kept, it becomes the save set, in one all-or-nothing save that
// also removes it (so a damaged generation is never tried twice). The scorebook's mark kept with
// it goes back with it (none when it kept none), so that the scorebook follows the set that
// loads (scorebook_follow.h). The caller loads again.
DamageReport setAsideDamage(const FileError& damage);

// Whether all four files of the previous generation are there as regular files; a look that gives
// no answer is returned as the error (and `whole` is false), never taken for "there is none".
FileError previousGenerationWhole(bool& whole);

// The launcher's copy: every line of the source written with CR LF (see `copyLines`), the
// destination replaced safely. The destination must be a file inside "kavsaves".
FileError copyFile(std::string_view source, std::string_view destination);

}  // namespace kav
