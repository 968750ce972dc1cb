#pragma once

namespace eng {
class World;
class Ini;
}  // namespace eng

namespace save {

class Reader;

// The turrets' sections: each rotating turret as its body and its head
// (paired again by the position both keep), each fixed turret as one record.
// The homing heads and the five fixed turrets share one section prefix, each
// kind with keys of its own.
void write_turbody(eng::World& w, eng::Ini& ini);
void read_turbody(Reader& r);
void write_turhead(eng::World& w, eng::Ini& ini);
void read_turhead(Reader& r);
void write_spturbody(eng::World& w, eng::Ini& ini);
void read_spturbody(Reader& r);
void write_spturhead(eng::World& w, eng::Ini& ini);
void read_spturhead(Reader& r);
void write_arrturbody(eng::World& w, eng::Ini& ini);
void read_arrturbody(Reader& r);
void write_arrturhead(eng::World& w, eng::Ini& ini);
void read_arrturhead(Reader& r);
void write_hoturbody(eng::World& w, eng::Ini& ini);
void read_hoturbody(Reader& r);
void write_hoturhead(eng::World& w, eng::Ini& ini);
void read_hoturhead(Reader& r);
void write_miniturrent(eng::World& w, eng::Ini& ini);
void read_miniturrent(Reader& r);
void write_lazerturrent(eng::World& w, eng::Ini& ini);
void read_lazerturrent(Reader& r);
void write_fireturrent(eng::World& w, eng::Ini& ini);
void read_fireturrent(Reader& r);
void write_poisionturrent(eng::World& w, eng::Ini& ini);
void read_poisionturrent(Reader& r);
void write_smartturrent(eng::World& w, eng::Ini& ini);
void read_smartturrent(Reader& r);

}  // namespace save
