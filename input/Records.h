// The players' records per level and their file "kalvora.sav", with its
// backup "kalvora.sav.old".
#ifndef KALVORA_INPUT_RECORDS_H
#define KALVORA_INPUT_RECORDS_H

#include <array>
#include <istream>

// Indexed by level; 0 means no record.
extern std::array<int, 4> P1_TOTAL_PTS;
extern std::array<int, 4> P1_TOTAL_SEC;
extern std::array<int, 4> P1_HAS_PASSED;
extern std::array<int, 4> P2_TOTAL_PTS;
extern std::array<int, 4> P2_TOTAL_SEC;
extern std::array<int, 4> P2_HAS_PASSED;

// Writes the six lists to "kalvora.sav".
void save_sav();
// Writes the six lists to "kalvora.sav.old".
void backup_sav();
// Reads "kalvora.sav" into the lists; rewrites it when it meets a key out of order.
void init_sav();
// Reads records text into the lists. False when a key out of order stopped
// the reading, so the file needs rewriting.
bool read_sav(std::istream& file);

#endif  // KALVORA_INPUT_RECORDS_H
