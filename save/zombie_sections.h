#pragma once

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// Every zombie, last first, and after them every fallen soldier waiting to
// rise, as the zombie he will become: the day still counts him as one to
// kill, so a load must bring him back as one. The reader returns how many
// zombies it made.
void write_zombies(eng::World& world, eng::Ini& ini);
int read_zombies(Reader& r);

// Every citizen, last first.
void write_citizens(eng::World& world, eng::Ini& ini);
void read_citizens(Reader& r);

}  // namespace save
