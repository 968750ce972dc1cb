#pragma once

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// The sections of the saw fan, the droid bug and the turret, medic and guard
// bots: where each stands, which way it faces and turns, whether it is
// placed and installed, and what it has left (life, rounds, darts, the guard
// bot's owner). Timers, targets, owners found and shots in flight are not
// kept; the bots' controls come back with the first bot of their kind.
void write_sawfans(eng::World& w, eng::Ini& ini);
void read_sawfans(Reader& r);
void write_droidbugs(eng::World& w, eng::Ini& ini);
void read_droidbugs(Reader& r);
void write_turretbots(eng::World& w, eng::Ini& ini);
void read_turretbots(Reader& r);
void write_medicbots(eng::World& w, eng::Ini& ini);
void read_medicbots(Reader& r);
void write_guardbots(eng::World& w, eng::Ini& ini);
void read_guardbots(Reader& r);

}  // namespace save
