#pragma once

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// Writes every soldier's eight sections with his check copies, last soldier
// first; returns how many were written (indexes 0 to n - 1).
int write_soldiers(eng::World& world, eng::Ini& ini);

// Drops the soldier sections from `first_index` on, so that a file rewritten
// for fewer soldiers keeps none of one who is gone.
void remove_soldiers_from(eng::Ini& ini, int first_index);

// Recreates the soldiers of the file, comparing every check copy; false once a
// check failed (the game is ending and nothing more is read).
bool read_soldiers(Reader& r);

}  // namespace save
