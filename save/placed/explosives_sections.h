#pragma once

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// Writers and readers of the explosive kinds' sections, one pair per kind,
// in the file's order of kinds.
void write_gas(eng::World& w, eng::Ini& ini);
void read_gas(Reader& r);
void write_c4(eng::World& w, eng::Ini& ini);
void read_c4(Reader& r);
void write_timer_c4(eng::World& w, eng::Ini& ini);
void read_timer_c4(Reader& r);
void write_domino_c4(eng::World& w, eng::Ini& ini);
void read_domino_c4(Reader& r);
void write_exp_shooter(eng::World& w, eng::Ini& ini);
void read_exp_shooter(Reader& r);
void write_stick_bomb(eng::World& w, eng::Ini& ini);
void read_stick_bomb(Reader& r);
void write_fire_rocket(eng::World& w, eng::Ini& ini);
void read_fire_rocket(Reader& r);
void write_demo_stick(eng::World& w, eng::Ini& ini);
void read_demo_stick(Reader& r);
void write_demo_detonator(eng::World& w, eng::Ini& ini);
void read_demo_detonator(Reader& r);
void write_demo_wire(eng::World& w, eng::Ini& ini);
void read_demo_wire(Reader& r);
void write_gun_powder(eng::World& w, eng::Ini& ini);
void read_gun_powder(Reader& r);

}  // namespace save
