#pragma once

// What shows an explosion once its areas have done their work: scorch marks
// on the ground, the mini nuke's mushroom cloud and shock ring, and the
// blade mine's flying blades.

#include "battle/rules/role_classes.h"

namespace items {

// A mark that lies still, then fades by 0.02 a frame and goes at alpha 0.
class Scorch : public battle::o_noncollclass {
 public:
  double makefade = 0;  // 1 once fading has begun

  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  virtual int frames_before_fading() const = 0;
};

class o_minedecal : public Scorch {
 protected:
  int frames_before_fading() const override { return 300; }
};
class o_twire_decal : public Scorch {
 protected:
  int frames_before_fading() const override { return 500; }
};
// The claymore's fan of scorch; it fades as the trip wire's does, so marks
// do not gather for ever.
class o_clay_decal : public Scorch {
 protected:
  int frames_before_fading() const override { return 500; }
};
class o_nukedecal : public Scorch {
 public:
  void on_create() override;

 protected:
  int frames_before_fading() const override { return 500; }
};

// A cloud or ring of the mini nuke: it swells up to a size, and once its
// countdown timer 0 has run it fades out and goes.
class GrowingShow : public battle::o_bigeffectclass {
 public:
  double makefade = 0;  // 1 once fading has begun

  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  void grow_and_fade(double growth, double largest, double fade);
};

// The mushroom cloud: throws dust round itself, swells to five times its
// size, settles on its first picture and is gone soon after.
class o_nuke_mush : public GrowingShow {
 public:
  void on_create() override;
  void on_step() override;
};

// The shock ring: widens slowly and fades from its 41st frame.
class o_nukering01 : public GrowingShow {
 public:
  void on_create() override;
  void on_step() override;
};

// A blade of the blade mine: flies at 10 px a frame along its angle, bounces
// off walls three times and kills the first zombie whose middle it reaches.
class o_blade : public eng::Instance {
 public:
  static constexpr double kSpeed = 10;

  double hitAmount = 3;  // wall bounces left

  void on_step() override;
  void on_outside_room() override { destroy(); }
  void fields(eng::FieldVisitor& v) override;

 private:
  void bounce();
};

void register_blast_shows();
void register_blast_art();

}  // namespace items
