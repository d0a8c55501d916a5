// The players' records per level and their file "kalvora.sav", with its
// backup "kalvora.sav.old".
#ifndef KALVORA_STORAGE_RECORDS_H
#define KALVORA_STORAGE_RECORDS_H

#include <array>
#include <istream>
#include <optional>

// Indexed by level; 0 means no record.
extern std::array<int, 4> P1_TOTAL_PTS;
extern std::array<int, 4> P1_TOTAL_SEC;
extern std::array<int, 4> P1_HAS_PASSED;
extern std::array<int, 4> P2_TOTAL_PTS;
extern std::array<int, 4> P2_TOTAL_SEC;
extern std::array<int, 4> P2_HAS_PASSED;

// Writes the six lists to "kalvora.sav", unless the file at start could not
// be read; a failed write is named on standard output.
void save_sav();
// Writes the six lists to "kalvora.sav.old".
void backup_sav();
// Reads "kalvora.sav" into the lists and writes nothing: a file that is no
// regular file of at most 1 MB, or that cannot be read, is named and left
// alone; one that is damaged waits for mend_records_file.
void read_records_file();
// Removes the temporary files of ended saves; a damaged file that
// read_records_file met is copied aside ("kalvora.sav.damaged", "-2" ...)
// and rewritten from the lists, or, when no copy can be made, left alone.
void mend_records_file();
// Both, at once.
void init_sav();
// Reads records text into the lists. Nothing for a clean file; for a damaged
// one, the number of the first line not as the game writes it (the first is
// 1). A key out of order ends the reading there.
std::optional<int> read_sav(std::istream& file);

#endif  // KALVORA_STORAGE_RECORDS_H
