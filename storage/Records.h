// The players' records per level and their file "kalvora.sav", with its
// backup "kalvora.sav.old".
#ifndef KALVORA_STORAGE_RECORDS_H
#define KALVORA_STORAGE_RECORDS_H

#include <array>
#include <istream>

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
// Removes the temporary files of ended saves, then reads "kalvora.sav" into
// the lists. A file that meets a key out of order is copied aside
// ("kalvora.sav.damaged", "-2" ...) and rewritten; one that is no regular
// file of at most 1 MB, or that cannot be read, is named and left alone.
void init_sav();
// Reads records text into the lists. False when a key out of order stopped
// the reading, so the file needs rewriting.
bool read_sav(std::istream& file);

#endif  // KALVORA_STORAGE_RECORDS_H
