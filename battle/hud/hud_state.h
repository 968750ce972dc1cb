#pragma once

namespace eng {
class World;
}

namespace battle::hud {

// What the HUD's controls ask of each other every frame, in one place. Each
// answers as if the control were there in its resting state when it is not.

bool locked(eng::World& w);         // the layout lock: gui_lock 1 (locked without a controller)
double inv_clicked(eng::World& w);  // 1 while the inventory is open
double inv_frame(eng::World& w);    // the INV button's look: 1 open
double compcont_pressed(eng::World& w);  // 1 while the command panel is open
double compcont_frame(eng::World& w);    // the COMMAND button's look: 1 open
bool tap_target(eng::World& w);          // a tap-to-aim target exists
bool fire_box(eng::World& w);            // a drag-to-fire box exists
double joyrottouch(eng::World& w);       // the aim joystick is held
double joymovetouch(eng::World& w);      // the move joystick is held

// Screens over the level.
bool trade_screen(eng::World& w);    // object_tradeframe
bool slot_screen(eng::World& w);     // o_SlotBkg
bool pause_menu(eng::World& w);      // object_menu_frame
bool gate_question(eng::World& w);   // object_gateask
bool day_card(eng::World& w);        // o_dayframe
bool day_end_card(eng::World& w);    // o_dayendcont
bool tutorial_close(eng::World& w);  // o_close_tutorial, up with the first-play tutorial
bool tutorial(eng::World& w);        // o_tutorialController

}  // namespace battle::hud
