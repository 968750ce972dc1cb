/*
 * Forwards each request through a table of function pointers that the owning subsystems fill in,
 * testing the pointer first so that an empty slot is skipped.
 */
#include "battle/rules/outer_services.h"

namespace battle {

OuterServices& outer_services() {
  // Built on the first call, whichever caller comes first.
  static OuterServices services;
  return services;
}

void save_game(eng::World& w) {
  if (auto f = outer_services().save_game) f(w);
}

void load_game(eng::World& w) {
  if (auto f = outer_services().load_game) f(w);
}

bool mark_new_day(eng::World& w) {
  auto f = outer_services().mark_new_day;
  // With nothing installed the answer is false, just as when the owner returns false.
  return f && f(w);
}

void start_next_day(eng::World& w, double next_day) {
  if (auto f = outer_services().start_next_day) f(w, next_day);
}

void open_pause_menu(eng::World& w) {
  if (auto f = outer_services().open_pause_menu) f(w);
}

void run_placement_timer(object_sol_idle& soldier) {
  if (auto f = outer_services().placement_timer) f(soldier);
}

void sec_options_destroy(eng::World& w) {
  if (auto f = outer_services().sec_options_destroy) f(w);
}

}  // namespace battle
